// The overlap tests of masks decide most ellipse pairs quickly, by products with reciprocals
// kept with each mask, and leave the pairs near the edge to the plain test. Every answer must be
// the plain test's own: these pairs of every shape, scale and distance, many of them placed
// right at the edge where the plain test's answer turns, are held against it.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

constexpr std::array<PictureDef, 8> kMasks{{
    {.name = "round", .width = 30, .height = 30, .origin_x = 15, .origin_y = 15, .mask = Mask::ellipse},
    {.name = "wide", .width = 40, .height = 30, .origin_x = 20, .origin_y = 15, .mask = Mask::ellipse},
    {.name = "big", .width = 96, .height = 96, .origin_x = 48, .origin_y = 48, .mask = Mask::ellipse},
    {.name = "needle", .width = 200, .height = 3, .origin_x = 100, .origin_y = 1, .mask = Mask::ellipse},
    {.name = "dot", .width = 1, .height = 1, .origin_x = 0, .origin_y = 0, .mask = Mask::ellipse},
    {.name = "odd", .width = 33, .height = 21, .origin_x = 5, .origin_y = 17, .mask = Mask::ellipse},
    {.name = "tile", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4, .mask = Mask::box},
    {.name = "slab", .width = 150, .height = 10, .origin_x = 75, .origin_y = 5, .mask = Mask::box},
}};

class part : public Object {
 public:
  part(World& w, const char* picture) : Object(w, "part") { set_picture(picture); }
};

struct MaskPairs : ::testing::Test {
  MaskPairs() {
    t.catalog.add_pictures(kMasks);
    RoomDef room;
    room.name = "r";
    t->add_room(room);
    t->start("r");
  }
  // Both answers for a and b as they stand, either way round.
  void expect_same(const Object& a, const Object& b) {
    const MaskShape& p = current_mask(a);
    const MaskShape q = current_mask(b);
    ASSERT_EQ(masks_overlap(p, q), masks_overlap_plain(p, q))
        << a.x << "," << a.y << " " << a.image_xscale << "x" << a.image_yscale << " against " << b.x << "," << b.y
        << " " << b.image_xscale << "x" << b.image_yscale;
    ASSERT_EQ(masks_overlap(q, p), masks_overlap_plain(q, p));
    ++pairs;
    met += masks_overlap_plain(p, q) ? 1 : 0;
  }
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  long pairs = 0, met = 0;
};

// Scales of every kind: plain, mirrored, uneven, and so small or large that the halves fall
// outside the reciprocals' range (the plain test alone decides those).
constexpr std::array<double, 9> kScales{1, -1, 1.5, 0.7, 1.0 / 3, -2.25, 1e-7, 3e6, 0.1};

TEST_F(MaskPairs, EveryShapeAtEveryDistanceAnswersAsThePlainTest) {
  std::mt19937_64 rng(33);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const PictureDef& da : kMasks) {
    for (const PictureDef& db : kMasks) {
      part& a = t->create<part>(400, 240, da.name.data());
      part& b = t->create<part>(400, 240, db.name.data());
      for (int i = 0; i < 3000; ++i) {
        a.image_xscale = kScales[rng() % kScales.size()];
        a.image_yscale = i % 2 ? a.image_xscale : kScales[rng() % kScales.size()];
        b.image_xscale = kScales[rng() % kScales.size()];
        b.image_yscale = i % 3 ? b.image_xscale : kScales[rng() % kScales.size()];
        // Anywhere from well inside to just past where the two boxes touch.
        const Box ba = a.bbox(), bb = b.bbox();
        const double reach_x = (ba.right - ba.left + bb.right - bb.left) / 2;
        const double reach_y = (ba.bottom - ba.top + bb.bottom - bb.top) / 2;
        a.x = 400 + unit(rng);
        a.y = 240 + unit(rng);
        b.x = a.x + (unit(rng) * 2.4 - 1.2) * reach_x;
        b.y = a.y + (unit(rng) * 2.4 - 1.2) * reach_y;
        expect_same(a, b);
      }
      a.destroy();
      b.destroy();
    }
  }
  // The draws meet and miss alike often enough to say something.
  EXPECT_GT(met, pairs / 5);
  EXPECT_LT(met, pairs * 4 / 5);
}

TEST_F(MaskPairs, PairsRightAtTheEdgeAnswerAsThePlainTest) {
  std::mt19937_64 rng(34);
  std::uniform_real_distribution<double> unit(0, 1);
  long edges = 0;
  for (const PictureDef& da : kMasks) {
    for (const PictureDef& db : kMasks) {
      if (da.mask == Mask::box && db.mask == Mask::box) continue;
      part& a = t->create<part>(400, 240, da.name.data());
      part& b = t->create<part>(400, 240, db.name.data());
      for (int i = 0; i < 200; ++i) {
        a.image_xscale = kScales[rng() % 6];
        a.image_yscale = i % 2 ? a.image_xscale : kScales[rng() % 6];
        b.image_xscale = kScales[rng() % 6];
        b.image_yscale = i % 3 ? b.image_xscale : kScales[rng() % 6];
        // Along a direction (an axis one time in four, where touches come out exact), the
        // distance at which the plain test turns, found by halving, then the few values on
        // either side of it.
        const double turn = i % 4 == 0 ? (i / 4 % 4) * 1.5707963267948966 : unit(rng) * 6.283185307179586;
        const double cx = std::round(std::cos(turn) * 1e6) / 1e6, cy = std::round(std::sin(turn) * 1e6) / 1e6;
        a.x = 400;
        a.y = 240;
        const auto place = [&](double d) {
          b.x = a.x + cx * d;
          b.y = a.y + cy * d;
        };
        double in = 0, out = 400;
        place(out);
        if (masks_overlap_plain(current_mask(a), current_mask(b))) continue;
        for (int k = 0; k < 60; ++k) {
          const double mid = (in + out) / 2;
          place(mid);
          (masks_overlap_plain(current_mask(a), current_mask(b)) ? in : out) = mid;
        }
        double d = in;
        for (int k = 0; k < 8; ++k) d = std::nextafter(d, 0.0);
        for (int k = 0; k < 16; ++k, d = std::nextafter(d, 1e9)) {
          place(d);
          expect_same(a, b);
        }
        ++edges;
      }
      a.destroy();
      b.destroy();
    }
  }
  EXPECT_GT(edges, 10000);
}

// An object's mask is kept from one ask to the next, and its reciprocals from one making to the
// next while the halves and the shape stay the same: whatever it went through, the mask it
// gives must be the one made afresh where it stands, to the bit.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
void expect_same_mask(const MaskShape& kept, const MaskShape& fresh) {
  const Box& k = kept.box;
  const Box& f = fresh.box;
  ASSERT_TRUE(same_bits(k.left, f.left) && same_bits(k.top, f.top) && same_bits(k.right, f.right) &&
              same_bits(k.bottom, f.bottom));
  ASSERT_EQ(kept.ellipse, fresh.ellipse);
  if (f.empty()) return;  // an empty mask has no more to it
  const std::array<std::pair<double, double>, 9> values{{{kept.half_w, fresh.half_w},
                                                        {kept.half_h, fresh.half_h},
                                                        {kept.centre_x, fresh.centre_x},
                                                        {kept.centre_y, fresh.centre_y},
                                                        {kept.mid_x, fresh.mid_x},
                                                        {kept.mid_y, fresh.mid_y},
                                                        {kept.area, fresh.area},
                                                        {kept.inv_w, fresh.inv_w},
                                                        {kept.inv_h, fresh.inv_h}}};
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_TRUE(same_bits(values[i].first, values[i].second) ||
                (std::isnan(values[i].first) && std::isnan(values[i].second)))
        << "value " << i << ": " << values[i].first << " kept, " << values[i].second << " made afresh";
  }
}

TEST_F(MaskPairs, AKeptMaskIsTheOneMadeAfresh) {
  std::mt19937_64 rng(36);
  std::uniform_real_distribution<double> unit(0, 1);
  part& a = t->create<part>(400, 240, "round");
  // "tile" scaled by 3.75 has the box of "round" as it is: the halves stay, the shape changes.
  constexpr std::array<const char*, 4> kTwins{"round", "tile", "wide", "big"};
  constexpr std::array<double, 5> kOdd{std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, 1e300, -0.0, 0.0};
  for (int i = 0; i < 20000; ++i) {
    switch (rng() % 16) {
      case 0:  // another look, now and then the twin of the last
        a.set_picture(rng() % 2 ? kTwins[rng() % kTwins.size()] : kMasks[rng() % kMasks.size()].name);
        a.image_xscale = a.image_yscale = a.sprite_index == t.catalog.picture("tile") ? 3.75 : 1;
        break;
      case 1:
        a.image_xscale = kScales[rng() % kScales.size()];
        a.image_yscale = rng() % 2 ? a.image_xscale : kScales[rng() % kScales.size()];
        break;
      case 2:
        (rng() % 2 ? a.image_xscale : a.x) = kOdd[rng() % kOdd.size()];
        break;
      case 3:
        a.sprite_index = kNone;
        break;
      default:  // a small step, or a jump anywhere in or out of the room
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || rng() % 8 == 0) {
          a.x = unit(rng) * 1200 - 200;
          a.y = unit(rng) * 900 - 200;
        }
        a.x += unit(rng) * 6 - 3;
        a.y += unit(rng) * 6 - 3;
        break;
    }
    if (a.sprite_index == kNone && rng() % 4 == 0) a.set_picture("wide");
    expect_same_mask(current_mask(a), mask_of(a, a.x, a.y));
    expect_same_mask(current_mask(a), mask_of(a, a.x, a.y));  // asked again, as kept
  }
}

// The grid's queries test several members at once, each pair by the quick tests and the plain
// test where they are unsure: what a query finds must be what the plain test finds, pair by
// pair, whether the partners are all ellipses, all boxes or both, and whatever the asker's shape.
// Each asker stands right where the plain test turns for one member (found by halving, then
// nudged a few units of the last digit either way), among enough members for the grid.
class member : public Object {
 public:
  member(World& w, KindName kind, const char* picture) : Object(w, std::move(kind)) { set_picture(picture); }
};

class asker : public Object {
 public:
  explicit asker(World& w) : Object(w, "asker") {
    for (std::size_t k = 0; k < kPartners.size(); ++k) {
      add_overlap(kPartners[k], [this, k](Object& other) { met[k].push_back(&other); });
    }
  }
  static constexpr std::array<const char*, 3> kPartners{"ellipses", "boxes", "both"};
  std::array<std::vector<const Object*>, 3> met;
};

// Moves `mover` (the asker or the member) from where the other stands along (cx, cy) to where the
// plain test's answer for the two turns (found by halving), then `closer` units of the last
// digit nearer and `further` further.
void stand_at_turn(const Object& asker, const Object& member, Object& mover, double cx, double cy, int closer,
                   int further) {
  const Object& still = &mover == &asker ? member : asker;
  const auto place = [&](double d) {
    mover.x = still.x + cx * d;
    mover.y = still.y + cy * d;
  };
  double in = 0, out = 400;
  for (int k = 0; k < 60; ++k) {
    const double mid = (in + out) / 2;
    place(mid);
    (masks_overlap_plain(current_mask(asker), current_mask(member)) ? in : out) = mid;
  }
  double d = in;
  for (int k = closer; k > 0; --k) d = std::nextafter(d, 0.0);
  for (int k = further; k > 0; --k) d = std::nextafter(d, 1e9);
  place(d);
}

// Run with the processor's widest lanes and with the narrower ones every processor has.
struct GridLanes : MaskPairs, ::testing::WithParamInterface<bool> {
  GridLanes() : was(mask_detail::use_wide_lanes(GetParam())) {}
  ~GridLanes() override { mask_detail::use_wide_lanes(was); }
  // Whether each asker met, of each kind, the members a walk of them all with the plain test
  // finds, in creation order; how many.
  static long expect_plain_finds(const std::vector<asker*>& askers, const std::array<std::vector<member*>, 3>& members,
                                 int round) {
    long found = 0;
    for (const asker* a : askers) {
      for (std::size_t k = 0; k < members.size(); ++k) {
        std::vector<const Object*> expect;
        for (const member* m : members[k]) {
          if (masks_overlap_plain(current_mask(*a), current_mask(*m))) expect.push_back(m);
        }
        EXPECT_EQ(a->met[k], expect) << "round " << round << ", partners " << asker::kPartners[k] << ", at " << a->x
                                     << "," << a->y;
        if (a->met[k] != expect) return found;
        found += static_cast<long>(expect.size());
      }
    }
    return found;
  }
  bool was;
};
INSTANTIATE_TEST_SUITE_P(WideAndNarrow, GridLanes, ::testing::Bool());

TEST_P(GridLanes, TheGridFindsWhatThePlainTestFindsPairByPair) {
  std::mt19937_64 rng(35);
  std::uniform_real_distribution<double> unit(0, 1);
  std::array<std::vector<member*>, 3> members;
  for (int i = 0; i < 3 * 30; ++i) {
    const std::size_t k = static_cast<std::size_t>(i % 3);
    const PictureDef& def = k == 0 ? kMasks[static_cast<std::size_t>(i / 3 % 6)]
                            : k == 1 ? kMasks[6 + static_cast<std::size_t>(i / 3 % 2)]
                                     : kMasks[static_cast<std::size_t>(i / 3 % kMasks.size())];
    member& m = t->create<member>(50 + unit(rng) * 700, 40 + unit(rng) * 400, asker::kPartners[k], def.name.data());
    m.image_xscale = kScales[rng() % 6];
    m.image_yscale = i % 2 ? m.image_xscale : kScales[rng() % 6];
    members[k].push_back(&m);
  }
  std::vector<asker*> askers;
  for (int i = 0; i < 24; ++i) askers.push_back(&t->create<asker>(0, 0));
  long found = 0, edges = 0;
  for (int round = 0; round < 40; ++round) {
    for (std::size_t i = 0; i < askers.size(); ++i) {
      asker& a = *askers[i];
      a.set_picture(kMasks[(i + static_cast<std::size_t>(round)) % kMasks.size()].name);
      // One in six of every scale, so small or large that the quick tests leave it all to the
      // plain test.
      const std::size_t scales = i % 6 == 5 ? kScales.size() : 6;
      a.image_xscale = kScales[rng() % scales];
      a.image_yscale = i % 2 ? a.image_xscale : kScales[rng() % scales];
      for (auto& m : a.met) m.clear();
      // Towards one member, along an axis one time in four, to where the plain test turns.
      const member& m = *members[rng() % 3][rng() % 30];
      const double turn = i % 4 == 0 ? (rng() % 4) * 1.5707963267948966 : unit(rng) * 6.283185307179586;
      const double cx = std::round(std::cos(turn) * 1e6) / 1e6, cy = std::round(std::sin(turn) * 1e6) / 1e6;
      const int closer = static_cast<int>(rng() % 8);
      stand_at_turn(a, m, a, cx, cy, closer, static_cast<int>(rng() % 8));
      ++edges;
    }
    t.steps(1);
    found += expect_plain_finds(askers, members, round);
    if (HasFailure()) return;
  }
  EXPECT_EQ(edges, 40 * 24);
  EXPECT_GT(found, 40 * 24);  // the member each asker stands by is found about half the time
}

// A query searches the pairs the plain test would search several at once, a lane per pair: a
// crowd of members stands around each asker, each placed right where the plain test turns for it
// (or a few units of the last digit either side), so one query searches up to a dozen, in fours
// and a rest. Shapes of every kind and scale, mirrored and uneven; with them members and askers
// whose halves fall outside the reciprocals' range, whose place is -0, NaN or infinite, or
// that stand far from the room. Every find must be the plain test's, member by member.
TEST_P(GridLanes, TheGridsSearchesOfManyPairsAnswerAsThePlainTest) {
  std::mt19937_64 rng(36);
  std::uniform_real_distribution<double> unit(0, 1);
  constexpr std::array<double, 8> kOdd{-0.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(), std::nan(""), 2e6, -5e5};
  constexpr int kCrowd = 13;
  long found = 0, placed = 0;
  for (int round = 0; round < 120; ++round) {
    part& a = t->create<part>(400, 240, kMasks[rng() % 6].name.data());
    const std::size_t scales = round % 5 == 4 ? kScales.size() : 6;
    a.image_xscale = kScales[rng() % scales];
    a.image_yscale = round % 3 ? a.image_xscale : kScales[rng() % scales];
    a.x = 400 + unit(rng);
    a.y = 240 + unit(rng);
    std::vector<Object*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
      // Ellipses mostly (the searched pairs), a box now and then.
      part& m = t->create<part>(0, 0, kMasks[i % 9 == 8 ? 6 + rng() % 2 : rng() % 6].name.data());
      m.image_xscale = kScales[rng() % scales];
      m.image_yscale = i % 2 ? m.image_xscale : kScales[rng() % scales];
      const double turn = i % 4 == 0 ? (rng() % 4) * 1.5707963267948966 : unit(rng) * 6.283185307179586;
      const double cx = std::cos(turn), cy = std::sin(turn);
      const int closer = static_cast<int>(rng() % 6);
      stand_at_turn(a, m, m, cx, cy, closer, static_cast<int>(rng() % 6));
      if (i == kCrowd - 1 && round % 4 == 3) (round % 8 == 3 ? m.x : m.y) = kOdd[rng() % kOdd.size()];
      crowd.push_back(&m);
      ++placed;
    }
    if (round % 10 == 9) a.x = kOdd[rng() % kOdd.size()];
    SpatialGrid grid;
    grid.build(crowd, std::numeric_limits<long>::max(), round, 800, 480);
    std::vector<const Object*> met, expect;
    for (const int entry : grid.query(current_mask(a))) met.push_back(&grid.member(entry));
    for (const Object* m : crowd) {
      if (masks_overlap_plain(current_mask(a), current_mask(*m))) expect.push_back(m);
    }
    ASSERT_EQ(met, expect) << "round " << round;
    found += static_cast<long>(expect.size());
    a.destroy();
    for (Object* m : crowd) m->destroy();
    t.steps(1);
  }
  EXPECT_EQ(placed, 120 * kCrowd);
  EXPECT_GT(found, placed / 4);  // about half the crowd touches
  EXPECT_LT(found, placed * 3 / 4);
}

// Members where the grid's arithmetic turns: on the edges of its cells (16 wide, 64 tall) and a
// unit of the last digit either side, in a crowd on one cell, outside the room, far off, at no
// place, and too wide for a cell. Askers of every shape stand among them: each finds what a
// walk of all the members with the plain test finds, in creation order, with either lanes.
TEST_P(GridLanes, TheGridFindsWhatAPlainWalkFindsAtItsEdgesAndOutside) {
  std::mt19937_64 rng(37);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto edge = [&](double size, int cells) {
    const double at = size * static_cast<double>(rng() % static_cast<unsigned>(cells + 1));
    switch (rng() % 3) {
      case 0: return std::nextafter(at, -1e9);
      case 1: return std::nextafter(at, 1e9);
      default: return at;
    }
  };
  constexpr std::array<double, 6> kFar{-1e17, 1e17, -HUGE_VAL, HUGE_VAL, -300, 1100};
  std::array<std::vector<member*>, 3> members;
  for (int i = 0; i < 3 * 60; ++i) {
    const std::size_t k = static_cast<std::size_t>(i % 3);
    const std::size_t shapes = k == 0 ? 6 : k == 1 ? 2 : kMasks.size();
    const PictureDef& def = kMasks[(k == 1 ? 6 : 0) + rng() % shapes];
    double x = 0, y = 0;
    switch (i / 3 % 6) {
      case 0: case 1:  // a corner or a side on a cell's edge
        x = edge(16, 50) - (rng() % 2 ? def.origin_x : 0);
        y = edge(64, 8) - (rng() % 2 ? def.origin_y : 0);
        break;
      case 2:  // a crowd in one cell
        x = 200 + unit(rng) * 16;
        y = 128 + unit(rng) * 64;
        break;
      case 3:  // out of the room, near or far, or at no place
        x = rng() % 4 ? kFar[rng() % kFar.size()] : std::nan("");
        y = rng() % 2 ? unit(rng) * 480 : kFar[rng() % kFar.size()];
        break;
      default:
        x = unit(rng) * 800;
        y = unit(rng) * 480;
        break;
    }
    member& m = t->create<member>(x, y, asker::kPartners[k], def.name.data());
    m.image_xscale = i % 7 == 0 ? 4 : kScales[rng() % 6];  // some too wide for a cell
    m.image_yscale = i % 2 ? m.image_xscale : kScales[rng() % 6];
    members[k].push_back(&m);
  }
  std::vector<asker*> askers;
  for (int i = 0; i < 30; ++i) askers.push_back(&t->create<asker>(0, 0));
  long found = 0;
  for (int round = 0; round < 30; ++round) {
    for (std::size_t i = 0; i < askers.size(); ++i) {
      asker& a = *askers[i];
      a.set_picture(kMasks[(i + static_cast<std::size_t>(round)) % kMasks.size()].name);
      a.image_xscale = kScales[rng() % 6] * (i % 5 == 0 ? 3 : 1);
      a.image_yscale = i % 2 ? a.image_xscale : kScales[rng() % 6];
      const bool outside = i % 10 == 9;
      a.x = outside ? kFar[rng() % kFar.size()] : i % 3 == 0 ? edge(16, 50) : unit(rng) * 800;
      a.y = outside ? unit(rng) * 480 : i % 3 == 1 ? edge(64, 8) : unit(rng) * 480;
      for (auto& m : a.met) m.clear();
    }
    t.steps(1);
    found += expect_plain_finds(askers, members, round);
    if (HasFailure()) return;
  }
  EXPECT_GT(found, 30 * 30);
}

}  // namespace
}  // namespace fg
