// How a cloud draws itself: what is drawn in which order, where, mirrored or not, and how wide
// its bars are.
#include <string>
#include <vector>

#include "cloud_fixture.hpp"
#include "clouds/alien_objects.hpp"
#include "clouds/demon_objects.hpp"
#include "clouds/totems.hpp"

namespace fg {
namespace {

using testing::CloudField;

// Every picture call of one drawing, in order.
struct Drawn {
  // Catalogue name of the picture, or "?" when the drawing passed kNone, so a missing picture
  // shows up in a comparison instead of crashing the lookup.
  std::string picture;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;  // stretched pictures: width and height
  Colour blend = colours::white;
  double alpha = 1;
  bool stretched = false;
  int frame = 0;
};

// Keeps picture calls only: rectangles, circles, lines and texts are swallowed, so a matching name
// list says nothing about them.
class PictureLog final : public Canvas {
 public:
  // Holds a pointer, not a reference, so that a log can be assigned again (`log = draw(core)`).
  // The catalogue must outlive the log; the tests pass the fixture's own.
  explicit PictureLog(const Catalog& catalog) : catalog_(&catalog) {}
  void begin_frame(const View&, Colour) override {}
  void end_frame() override {}
  void picture(PictureId pic, int frame, double x, double y, double xscale, double yscale, double,
               Colour blend, double alpha) override {
    // The fields follow the order of Drawn. The unnamed argument, the rotation, is dropped, so no
    // test here can see it.
    calls.push_back({name(pic), x, y, xscale, yscale, blend, alpha, false, frame});
  }
  void picture_stretched(PictureId pic, int frame, double x, double y, double width, double height,
                         Colour blend, double alpha) override {
    // Width and height land in xscale and yscale, so for a bar's fill xscale is a length in units
    // (20 when full), not a factor.
    calls.push_back({name(pic), x, y, width, height, blend, alpha, true, frame});
  }
  void rectangle(double, double, double, double, Colour, double, bool) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, Colour, double, double) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Drawn& d : calls) out.push_back(d.picture);
    return out;
  }
  std::vector<Drawn> calls;

 private:
  std::string name(PictureId pic) const {
    return pic == kNone ? "?" : std::string(catalog_->picture_def(pic).name);
  }
  const Catalog* catalog_;
};

class CloudDrawing : public CloudField {
 protected:
  // Calls on_draw directly without running a frame, so the cloud stays exactly where and how the
  // test set it. A new log is made for each call, which lets the tests count positions from 0.
  PictureLog draw(enemy& e) {
    PictureLog log(t.catalog);
    e.on_draw(log);
    return log;
  }
};

using Names = std::vector<std::string>;

TEST_F(CloudDrawing, APlainCloudDrawsItsBodyThenItsHpBar) {
  enemy& e = make(1, 300, 200);
  e.hitpoints = 5;
  // The fraction is dropped when the frame is drawn: 3.6 shows frame 3, not 4.
  e.image_index = 3.6;
  const PictureLog log = draw(e);
  EXPECT_EQ(log.names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar"}));
  const Drawn& body = log.calls[0];
  EXPECT_EQ(body.x, 300);
  EXPECT_EQ(body.y, 200);
  EXPECT_EQ(body.xscale, 1);
  EXPECT_EQ(body.frame, 3);
  EXPECT_EQ(body.blend, colours::white);
  const Drawn& back = log.calls[1];
  // The backing sits at +1, -39 from the cloud. The fill starts at -9, -42, that is 10 further
  // left and 3 higher.
  EXPECT_EQ(back.x, 301);
  EXPECT_EQ(back.y, 161);
  const Drawn& fill = log.calls[2];
  EXPECT_TRUE(fill.stretched);
  EXPECT_EQ(fill.x, 291);
  EXPECT_EQ(fill.y, 158);
  EXPECT_DOUBLE_EQ(fill.xscale, 10);  // half of 20 at half its HP
  EXPECT_EQ(fill.yscale, 6);
  EXPECT_EQ(e.image_speed, 0.7);
}

TEST_F(CloudDrawing, TintsLieOverTheBodyAndGodBlessOverTheStatus) {
  // mcolor picks the status tint (1 blue, 2 the colour 32768), gspell adds the yellow one. The
  // last case sets both to fix their order: status first, yellow on top.
  struct Case { double mcolor; double gspell; std::vector<Colour> tints; std::vector<double> alphas; };
  for (const Case& c : {Case{1, 0, {colours::blue}, {0.25}}, Case{2, 0, {32768}, {0.25}},
                        Case{0, 1, {colours::yellow}, {0.5}},
                        Case{1, 1, {colours::blue, colours::yellow}, {0.25, 0.5}}}) {
    SCOPED_TRACE(::testing::Message() << "mcolor " << c.mcolor << " gspell " << c.gspell);
    enemy& ghost = make(12);
    ghost.image_alpha = 0.1;
    ghost.mcolor = c.mcolor;
    ghost.gspellstatus = c.gspell;
    const PictureLog log = draw(ghost);
    // One body, the tints, then the bar's backing and fill. This kind adds no picture of its own,
    // which is why the last call below is the bar's fill.
    ASSERT_EQ(log.calls.size(), 1 + c.tints.size() + 2);
    EXPECT_EQ(log.calls[0].alpha, 0.1);  // the body at the cloud's own opacity
    for (std::size_t i = 0; i < c.tints.size(); ++i) {
      EXPECT_EQ(log.calls[1 + i].picture, "cloud1");
      EXPECT_EQ(log.calls[1 + i].blend, c.tints[i]);
      EXPECT_EQ(log.calls[1 + i].alpha, c.alphas[i]);  // fixed, whatever the cloud's opacity
    }
    EXPECT_EQ(log.calls.back().picture, "spr_healthbar");
  }
}

TEST_F(CloudDrawing, FacingMirrorsTheBodyAndTintsButNotTheBarsOrTheKindBadge) {
  // Facings 1 and 2 keep the body as it is, 3 and 4 negate its horizontal scale. The Giant Baby is
  // used because its 1.2 shows that size survives mirroring.
  struct Case { double dir; double xscale; };
  for (const Case& c : {Case{1, 1.2}, Case{2, 1.2}, Case{3, -1.2}, Case{4, -1.2}}) {
    SCOPED_TRACE(c.dir);
    enemy& giant = make(5);
    giant.dir = c.dir;
    giant.mcolor = 1;
    // Turns on the armour bar, so that both kinds of bar are in the list for a mirrored cloud.
    giant.bossatk = 1;
    const PictureLog log = draw(giant);
    EXPECT_EQ(log.names(), (Names{"cloud1", "cloud1", "spr_healthbarback", "spr_healthbar",
                                  "spr_healthbarback", "spr_superarmorbar"}));
    EXPECT_EQ(log.calls[0].xscale, c.xscale);
    EXPECT_EQ(log.calls[0].yscale, 1.2);
    EXPECT_EQ(log.calls[1].xscale, c.xscale);
    EXPECT_EQ(log.calls[2].xscale, 1);
    EXPECT_EQ(log.calls[3].xscale, 20);  // the bars keep their size
  }
  enemy& ninja = make(8);
  ninja.dir = 3;
  const PictureLog log = draw(ninja);
  EXPECT_EQ(log.names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "cloud4ninja"}));
  EXPECT_EQ(log.calls[0].xscale, -1);
  EXPECT_EQ(log.calls[3].xscale, 1);  // the badge's name reads right on a mirrored leg
  // Facing 0 hides the body and the badge, but the HP bar is still drawn.
  ninja.dir = 0;
  EXPECT_EQ(draw(ninja).names(), (Names{"spr_healthbarback", "spr_healthbar"}));
}

// Every kind's badge carries the kind's name: whichever way the cloud faces, the badge stands
// where the body does, at the body's scale, and is drawn the right way round.
TEST_F(CloudDrawing, EveryKindsBadgeReadsTheSameWhicheverWayTheCloudFaces) {
  for (const CloudKind& k : kCloudKinds) {
    if (k.picture.empty()) continue;
    SCOPED_TRACE(k.name);
    for (double dir : {1.0, 2.0, 3.0, 4.0}) {
      enemy& cloud = make(k.kind, 300, 200);
      cloud.dir = dir;
      const PictureLog log = draw(cloud);
      int badges = 0;
      for (const Drawn& d : log.calls) {
        // The badge is looked up by name, as its index depends on the kind: some kinds draw
        // further bars after it.
        if (d.picture != k.picture) continue;
        ++badges;
        // Compared with the cloud's own place, not with 300, 200, because a kind may stand
        // elsewhere than where it was made: the God of Cloud made at 850, 45 is drawn at 300, 240.
        EXPECT_EQ(d.x, cloud.x);
        EXPECT_EQ(d.y, cloud.y);
        EXPECT_EQ(d.xscale, cloud.image_xscale);
        // Not implied by the line above: if the cloud's own image_xscale were negative, both sides
        // would agree and the badge would still read backwards.
        EXPECT_GT(d.xscale, 0);
        EXPECT_EQ(d.yscale, cloud.image_yscale);
      }
      EXPECT_EQ(badges, 1) << "dir " << dir;
      ASSERT_FALSE(log.calls.empty());
      // The body is the first call. Checking it here proves that the cloud really was mirrored
      // while its badge was not.
      EXPECT_EQ(log.calls[0].xscale, dir >= 3 ? -cloud.image_xscale : cloud.image_xscale) << "dir " << dir;
      cloud.destroy();
    }
  }
}

TEST_F(CloudDrawing, HpBarNeedsALifeToMeasureAndAVisibleCloud) {
  enemy& empty = make(1);
  // The fill's width is 20 x HP / maximum, so a maximum of 0 leaves nothing to divide by and the
  // whole bar is left out.
  empty.max_hitpoints = 0;
  EXPECT_EQ(draw(empty).names(), (Names{"cloud1"}));
  enemy& clear = make(1);
  // A wholly clear cloud still issues its body call, at opacity 0; only the bar is skipped.
  clear.image_alpha = 0;
  EXPECT_EQ(draw(clear).names(), (Names{"cloud1"}));
  // Poisoned to 0 or below: the backing stays, the fill has nothing to show.
  enemy& poisoned = make(1);
  poisoned.hitpoints = -2;
  EXPECT_EQ(draw(poisoned).names(), (Names{"cloud1", "spr_healthbarback"}));
  enemy& core = make(30);
  // The Alien Core normally draws two HP bars. A maximum of 0 must suppress both and leave its
  // picture.
  core.max_hitpoints = 0;
  EXPECT_EQ(draw(core).names(), (Names{"cloud1", "aliencorespr"}));
}

TEST_F(CloudDrawing, ArmourBarOfBossesDuringTheirSkillAndOfChargingKindsOnceCharged) {
  enemy& boss = make(20);  // 10 points
  EXPECT_EQ(draw(boss).names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "moonriderspr"}));
  boss.bossatk = 1;
  // 4 of the boss's 10 points give a fill of 20 x 4 / 10 = 8. Without bossatk, as in the draw
  // before, the armour bar is absent even at full armour.
  boss.superarmor = 4;
  PictureLog log = draw(boss);
  ASSERT_EQ(log.names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "moonriderspr",
                                "spr_healthbarback", "spr_superarmorbar"}));
  EXPECT_EQ(log.calls[4].x, boss.x + 1);
  EXPECT_EQ(log.calls[4].y, boss.y - 35);
  EXPECT_EQ(log.calls[5].x, boss.x - 9);
  EXPECT_EQ(log.calls[5].y, boss.y - 38);
  EXPECT_DOUBLE_EQ(log.calls[5].xscale, 8);

  // Answers the charge roll made while the cloud is created, so it must be pushed before make(): 1
  // fails the roll, 0 further down meets it.
  t.random.push(1);
  enemy& calm = make(38);
  // For this kind bossatk is not enough: the bar depends on having been charged. The 4 calls are
  // body, backing, fill and badge.
  calm.bossatk = 1;
  EXPECT_EQ(draw(calm).names().size(), 4u);  // never charged: no bar
  t.random.push(0);
  enemy& broken = make(38);
  // With the armour gone the backing stays and the fill is dropped, as with an HP bar at 0 or
  // below.
  broken.superarmor = 0;  // its charge broken
  EXPECT_EQ(draw(broken).names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "tankspr",
                                          "spr_healthbarback"}));
  broken.superarmor = 3;
  // 20 x 3 / 5 = 12, so a full charge of this kind is 5 points.
  EXPECT_DOUBLE_EQ(draw(broken).calls.back().xscale, 12);
}

TEST_F(CloudDrawing, AlienCoreAndGodOfCloudDrawASecondBarAndAnimateSlower) {
  enemy& core = make(30, 300, 200);
  // Half of the core's 5000 HP, which gives the second bar a width of 20 x 2500 / 5000 = 10.
  core.hitpoints = 2500;
  PictureLog log = draw(core);
  ASSERT_EQ(log.names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "aliencorespr",
                                "spr_healthbarback", "spr_healthbar"}));
  EXPECT_EQ(log.calls[4].y, 200 - 30);
  EXPECT_EQ(log.calls[5].y, 200 - 33);
  EXPECT_DOUBLE_EQ(log.calls[5].xscale, 10);
  EXPECT_EQ(core.image_speed, 0.5);

  // Made at the default spawn point, yet drawn at 300, 240: this kind takes its own place, and the
  // second bar is measured from there.
  enemy& god = make(50);
  god.dir = 3;
  log = draw(god);
  ASSERT_EQ(log.names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "godobj",
                                "spr_healthbarback", "spr_healthbar"}));
  EXPECT_EQ(log.calls[0].xscale, -1);
  EXPECT_EQ(log.calls[3].x, 300);
  EXPECT_EQ(log.calls[3].y, 240);
  EXPECT_EQ(log.calls[3].xscale, 1);  // never mirrored
  EXPECT_EQ(log.calls[4].y, 240 - 100);
  EXPECT_EQ(god.image_speed, 0.5);
}

TEST_F(CloudDrawing, NaughtyFacesKeepTheirSides) {
  enemy& naughty = make(4, 300, 200);
  // Mirrored and half clear at once: the faces must ignore both, staying 30 units to either side
  // at scale 1 and full opacity.
  naughty.dir = 3;
  naughty.image_alpha = 0.5;
  const PictureLog log = draw(naughty);
  ASSERT_EQ(log.names(), (Names{"cloud1", "spr_healthbarback", "spr_healthbar", "naughtyface", "naughtyface"}));
  EXPECT_EQ(log.calls[3].x, 270);
  EXPECT_EQ(log.calls[4].x, 330);
  for (int i : {3, 4}) {
    EXPECT_EQ(log.calls[static_cast<std::size_t>(i)].xscale, 1);
    EXPECT_EQ(log.calls[static_cast<std::size_t>(i)].alpha, 1);
  }
}

TEST_F(CloudDrawing, EveryKindDrawsItsPictureOverItsBody) {
  for (const CloudKind& k : kCloudKinds) {
    SCOPED_TRACE(k.kind);
    enemy& e = make(k.kind);
    // An opacity other than 1 shows that the badge takes the cloud's own opacity, while a fixed 1
    // would fail below.
    e.image_alpha = 0.8;
    const PictureLog log = draw(e);
    EXPECT_EQ(log.calls.front().picture, "cloud1");
    // Kinds without a picture of their own count as found from the start, so only the body and the
    // "?" check apply to them.
    bool found = k.picture.empty();
    for (const Drawn& d : log.calls) {
      EXPECT_NE(d.picture, "?");  // every picture drawn is in the catalogue
      if (d.picture == k.picture) {
        found = true;
        EXPECT_EQ(d.alpha, 0.8);
        EXPECT_EQ(d.blend, colours::white);
      }
    }
    EXPECT_TRUE(found);
  }
}

// A cloud whose kind changes draws the pictures of its new kind from then on.
TEST_F(CloudDrawing, ACloudThatChangesKindDrawsItsNewKindsPictures) {
  enemy& e = make(6, 300, 200);
  const auto drawn = [&] {
    Names kind_part = draw(e).names();
    // Exactly three calls come first only while the cloud is untinted, visible and has HP left; a
    // tint or an empty bar would shift the cut.
    kind_part.erase(kind_part.begin(), kind_part.begin() + 3);  // the body and the HP bar
    return kind_part;
  };
  EXPECT_EQ(drawn(), (Names{"cloud2headband"}));
  // Drawn a second time without a change: whatever the first draw leaves in the cloud must not
  // alter the next one.
  EXPECT_EQ(drawn(), (Names{"cloud2headband"}));
  e.mobtype2 = 7;
  EXPECT_EQ(drawn(), (Names{"cloud3assassin"}));
  e.mobtype2 = 4;
  EXPECT_EQ(drawn(), (Names{"naughtyface", "naughtyface"}));
  // Back to the first kind, so a result kept from kind 4 or 7 would show here.
  e.mobtype2 = 6;
  EXPECT_EQ(drawn(), (Names{"cloud2headband"}));
}

// The field objects of the later worlds draw only what they must: a totem its bar while it is
// not wholly clear, a healing split faint and black over its bar, the offensive core the Alien
// Core's picture dark over its bar, a companion its picture and its boss's HP.
TEST_F(CloudDrawing, FieldObjectsOfTheLaterWorldsDrawOnlyTheirBarsAndPictures) {
  // The fixture's draw() takes an enemy; these objects are not clouds, so they go through the base
  // class's on_draw.
  auto draw_object = [&](Object& o) {
    PictureLog log(t.catalog);
    o.on_draw(log);
    return log;
  };
  auto& totem = t->create<ancientpower>(300, 300, 3);
  totem.hitpoints = 25;
  PictureLog log = draw_object(totem);
  EXPECT_EQ(log.names(), (Names{"spr_healthbarback", "spr_healthbar"}));
  // Offsets -2, -39 for the backing and -12, -42 for the fill: the bar lies 3 units further left
  // than a cloud's.
  EXPECT_EQ(log.calls[0].x, 298);
  EXPECT_EQ(log.calls[0].y, 261);
  EXPECT_EQ(log.calls[1].x, 288);
  EXPECT_EQ(log.calls[1].y, 258);
  EXPECT_EQ(log.calls[1].xscale, 5);  // 20 x 25 / 100
  totem.image_alpha = 0;
  EXPECT_EQ(draw_object(totem).names(), Names{});

  auto& healing = t->create<split>(100, 100);
  healing.heal = 1;
  log = draw_object(healing);
  EXPECT_EQ(log.names(), (Names{"spr_healthbarback", "spr_healthbar", "split"}));
  EXPECT_EQ(log.calls[2].blend, colours::black);
  EXPECT_EQ(log.calls[2].alpha, 0.3);

  auto& core = t->create<aliencoreobj>(400, 600);
  log = draw_object(core);
  EXPECT_EQ(log.names(), (Names{"aliencorespr", "spr_healthbarback", "spr_healthbar"}));
  EXPECT_EQ(log.calls[0].blend, colours::black);
  EXPECT_EQ(log.calls[0].alpha, 0.7);

  enemy& demon = make(45, 400, 200);
  demon.hitpoints = demon.max_hitpoints / 4;
  // Nothing in the test creates this companion: making the boss of kind 45 does, and the
  // dereference relies on it.
  Object& dracula = *t->first("draculaobj");
  log = draw_object(dracula);
  EXPECT_EQ(log.names(), (Names{"draculaspr", "spr_healthbarback", "spr_healthbar"}));
  // The bar shows the boss's HP, not the companion's: a quarter of the maximum gives 20 / 4 = 5.
  EXPECT_DOUBLE_EQ(log.calls[2].xscale, 5);
  demon.destroy();
  // The boss's removal clears its companions, so the `dracula` reference must not be used any more
  // and a new one is made to be drawn without a boss.
  t->create<draculaobj>(0, 0);
  EXPECT_EQ(draw_object(*t->first("draculaobj")).names(), Names{"draculaspr"});  // no boss, no bar
}

}  // namespace
}  // namespace fg
