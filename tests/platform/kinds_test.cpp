// The registry of kinds, the world's checks of kind names, its whole-kind operations, and two
// frame rules a kind relies on: the draw order and when an object made while overlaps are
// handled takes part in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/recording_canvas.hpp"
#include "platform/kinds.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

class plain final : public Object {
 public:
  explicit plain(World& w) : Object(w, "plain") {}
};
class numbered final : public Object {
 public:
  numbered(World& w, int n) : Object(w, member("numbered", n)), number(n) {}
  int number;
};

constexpr std::array<KindDef, 3> kRows{{
    {"plain", &made<plain>},
    {"controller"},  // made only by its own code
    {"comingsoon", nullptr, KindState::later},
}};
constexpr std::array<FamilyDef, 1> kFamilies{{
    {.family = "numbered", .before = "numbered", .after = "", .first = 1, .last = 3, .make = &made_member<numbered>},
}};

struct Registered : ::testing::Test {
  Registered() {
    t->kinds().add(kRows);
    t->kinds().add(kFamilies);
    t->kinds().check_names([this](std::string_view name) { unknown.emplace_back(name); });
  }
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  std::vector<std::string> unknown;
};

TEST_F(Registered, KindsFamiliesAndLaterKindsAreKnownAndOnlyBuiltKindsWithMakersAreMade) {
  const KindRegistry& k = t->kinds();
  for (const char* name : {"plain", "controller", "comingsoon", "numbered", "numbered1", "numbered3"}) {
    EXPECT_TRUE(k.known(name)) << name;
  }
  EXPECT_FALSE(k.known("numbered4"));
  EXPECT_FALSE(k.known("plian"));
  EXPECT_TRUE(k.is_family("numbered"));
  EXPECT_EQ(k.family_of("numbered2"), "numbered");
  EXPECT_FALSE(k.built("comingsoon"));
  EXPECT_EQ(k.later_names(), std::vector<std::string>{"comingsoon"});

  Object* p = t->make_by_name("plain", 10, 20);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->kind(), "plain");
  EXPECT_DOUBLE_EQ(p->x, 10);
  auto* n = dynamic_cast<numbered*>(t->make_by_name("numbered2", 0, 0));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->number, 2);
  EXPECT_EQ(n->kind(), "numbered2");
  // A kind left for later, or made only by its own code, is made by name as nothing at all.
  const int before = t->object_count();
  EXPECT_EQ(t->make_by_name("comingsoon", 0, 0), nullptr);
  EXPECT_EQ(t->make_by_name("controller", 0, 0), nullptr);
  EXPECT_EQ(t->make_by_name("numbered", 0, 0), nullptr);  // a family is not a kind
  EXPECT_EQ(t->object_count(), before);
  EXPECT_TRUE(unknown.empty());
  EXPECT_TRUE(k.problems().empty());
}

TEST_F(Registered, EveryUseOfAnUnknownNameIsReported) {
  Object& p = t->create<plain>(0, 0);
  struct Use { const char* what; std::function<void()> use; };
  const std::vector<Use> uses{
      {"exists", [&] { (void)t->exists("plian"); }},
      {"count", [&] { (void)t->count("plian"); }},
      {"first", [&] { (void)t->first("plian"); }},
      {"each", [&] { t->each("plian", [](Object&) {}); }},
      {"all", [&] { (void)t->all("plian"); }},
      {"nearest", [&] { (void)t->nearest("plian", 0, 0); }},
      {"gap", [&] { (void)t->gap_to_nearest(p, "plian"); }},
      {"overlap", [&] { (void)t->would_overlap(p, 0, 0, "plian"); }},
      {"destroy_all", [&] { t->destroy_all("plian"); }},
      {"hide_all", [&] { t->hide_all("plian"); }},
      {"is", [&] { (void)p.is("plian"); }},
      {"make_by_name", [&] { (void)t->make_by_name("plian", 0, 0); }},
      {"create", [&] { t->create<StandIn>(0, 0, "plian"); }},
  };
  for (const Use& u : uses) {
    unknown.clear();
    u.use();
    EXPECT_EQ(unknown, std::vector<std::string>{"plian"}) << u.what;
  }
  // Known names, and later kinds no object exists of, pass quietly.
  unknown.clear();
  EXPECT_EQ(t->count("comingsoon"), 0);
  EXPECT_EQ(t->count("numbered"), 0);
  EXPECT_TRUE(p.is("plain"));
  EXPECT_TRUE(unknown.empty());
}

TEST(KindRegistry, ABuiltRowReplacesALaterOneAndTablesThatDisagreeAreProblems) {
  KindRegistry k;
  k.add(KindDef{"thing", nullptr, KindState::later});
  k.add(KindDef{"thing", &made<plain>, KindState::built, "things"});  // its code knows its family
  EXPECT_EQ(k.family_of("thing"), "things");
  EXPECT_TRUE(k.makes("thing"));
  k.add(KindDef{"thing", nullptr, KindState::later});  // a stale later row changes nothing
  EXPECT_TRUE(k.makes("thing"));
  EXPECT_TRUE(k.problems().empty());

  k.add(KindDef{"thing"});
  k.add(KindDef{"fam"});
  k.add(KindDef{"member1", nullptr, KindState::built, "fam"});
  k.add(KindDef{"other1", nullptr, KindState::later, "fama"});
  k.add(KindDef{"other1", nullptr, KindState::later, "famb"});
  EXPECT_EQ(k.problems(), (std::vector<std::string>{"\"thing\" is registered twice", "\"fam\" is a family and a kind",
                                                    "\"other1\" is registered in two families"}));
}

TEST(KindRegistry, AFamilyIsBuiltOnceAnyMemberIs) {
  KindRegistry k;
  k.add_member("a1", "fam", 1, nullptr, KindState::later);
  EXPECT_FALSE(k.built("fam"));
  k.add_member("a2", "fam", 2);
  EXPECT_TRUE(k.built("fam"));
  EXPECT_EQ(k.names(), (std::vector<std::string>{"a1", "a2", "fam"}));
}

TEST_F(Registered, DestroyAllAndHideAllTakeAKindOrAFamily) {
  int destroyed = 0;
  class counted final : public Object {
   public:
    counted(World& w, int n, int& d) : Object(w, member("numbered", n)), d_(d) {}
    void on_destroy() override {
      ++d_;
      // An object made while the kind is being destroyed lives on.
      if (d_ == 1) world().create<counted>(0, 0, 3, d_);
    }
    int& d_;
  };
  for (int n : {1, 2, 1}) t->create<counted>(0, 0, n, destroyed);
  Object& keep = t->create<plain>(0, 0);
  t->hide_all("numbered1");
  EXPECT_EQ(t->count("numbered"), 3);
  int shown = 0;
  t->each("numbered", [&](Object& o) { shown += o.visible ? 1 : 0; });
  EXPECT_EQ(shown, 1);
  t->destroy_all("numbered");
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(t->count("numbered"), 1);
  EXPECT_EQ(t->count("numbered3"), 1);
  EXPECT_TRUE(keep.alive() && keep.visible);
}

// Draws record the order they ran in.
class drawn final : public Object {
 public:
  drawn(World& w, double d, std::vector<ObjectId>& order) : Object(w, "drawn"), order_(order) { depth = d; }
  void on_draw(Canvas&) override { order_.push_back(id()); }
  std::vector<ObjectId>& order_;
};

TEST(FrameRules, DeeperObjectsDrawFirstAndEqualDepthsDrawInCreationOrder) {
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  RoomDef room;
  room.name = "r";
  t->add_room(room);
  t->start("r");
  std::vector<ObjectId> order;
  std::vector<std::pair<ObjectId, double>> made;  // id and depth
  // Enough objects that an unstable sort would show, some destroyed so the survivors' places
  // in the store move, and one hidden.
  for (int i = 0; i < 60; ++i) {
    const drawn& o = t->create<drawn>(0, 0, (i * 7) % 5 - 2, order);
    made.emplace_back(o.id(), o.depth);
  }
  for (std::size_t i = 0; i < made.size(); i += 9) t->find(made[i].first)->destroy();
  t->find(made[4].first)->visible = false;
  t.steps(1);
  RecordingCanvas canvas;
  t->draw(canvas);

  std::vector<ObjectId> expected;
  for (int d = 2; d >= -2; --d) {
    for (const auto& [id, depth] : made) {
      const Object* o = t->find(id);
      if (o != nullptr && o->visible && depth == d) expected.push_back(id);
    }
  }
  ASSERT_EQ(expected.size(), 52u);
  EXPECT_EQ(order, expected);
}

// Makes a partner where it stands the first time it touches one.
class maker final : public Object {
 public:
  maker(World& w, std::vector<std::string>& log) : Object(w, "maker"), log_(log) {
    set_picture("box");
    on_overlap("target", &maker::touched);
  }
  void touched(Object& other) {
    log_.push_back("f" + std::to_string(world().frame()) + " maker-target" + std::to_string(other.creation_seq()));
    if (!made_one) {
      made_one = true;
      world().create<maker>(x, y, log_).made_one = true;
      newest_target = world().create<target>(x, y).creation_seq();
    }
  }
  class target final : public Object {
   public:
    explicit target(World& w) : Object(w, "target") { set_picture("box"); }
  };
  bool made_one = false;
  long newest_target = -1;
  std::vector<std::string>& log_;
};

TEST(FrameRules, AnObjectMadeWhileOverlapsAreHandledTakesPartFromTheNextFrame) {
  // One partner walks the list; thirty make the world use its grid of partners.
  for (int partners : {1, 30}) {
    SCOPED_TRACE(partners);
    testing::TestWorld t{testing::TestWorld::Kinds::any};
    constexpr std::array<PictureDef, 1> kBox{{{.name = "box", .width = 20, .height = 20, .origin_x = 10, .origin_y = 10}}};
    t.catalog.add_pictures(kBox);
    RoomDef room;
    room.name = "r";
    t->add_room(room);
    t->start("r");
    std::vector<std::string> log;
    for (int i = 0; i < partners; ++i) t->create<maker::target>(100, 100);
    maker& first = t->create<maker>(100, 100, log);
    t->create<maker>(100, 100, log).made_one = true;  // an older maker that runs after it
    t.steps(1);
    // This frame: both older makers touched the old partners only, and the maker made in it
    // did not run its handler.
    EXPECT_EQ(log.size(), static_cast<std::size_t>(2 * partners));
    for (const std::string& line : log) EXPECT_EQ(line.rfind("f1 ", 0), 0u) << line;
    const std::string newest = "maker-target" + std::to_string(first.newest_target);
    for (const std::string& line : log) EXPECT_EQ(line.find(newest), std::string::npos) << line;
    log.clear();
    t.steps(1);
    // Next frame: all three makers touch every partner, the new one included.
    EXPECT_EQ(log.size(), static_cast<std::size_t>(3 * (partners + 1)));
    EXPECT_EQ(std::count(log.begin(), log.end(), "f2 " + newest), 3);
  }
}

}  // namespace
}  // namespace fg
