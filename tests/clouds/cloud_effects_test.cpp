// The short-lived effects: damage numbers, rising texts, the cast point and its sparks, the giddy
// star, the screen shake, gore and blood pools.
#include <array>
#include <cmath>

#include "cloud_fixture.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/gore.hpp"
#include "clouds/hit_frame.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace fg {
namespace {

using testing::CloudField;

class CloudEffects : public CloudField {
 protected:
  RecordingCanvas& frame() {
    canvas = RecordingCanvas();
    t->draw(canvas);
    return canvas;
  }
  RecordingCanvas canvas;
};

TEST_F(CloudEffects, ShakeShrinksFromFiveByHalfADegreeAndIsLevelInTheTenthFrame) {
  t->create<shakingscreenobj>(0, 0);
  for (int frame = 1; frame <= 9; ++frame) {
    SCOPED_TRACE(frame);
    t.random.push(1e9);  // the top of the range: the angle is the amplitude itself
    t.steps(1);
    EXPECT_NEAR(t->view().angle, 5 - 0.5 * (frame - 1), 1e-9);
  }
  t.random.push(0);  // the bottom: minus the amplitude, 0.5 in the tenth frame
  t.steps(1);
  EXPECT_EQ(t->view().angle, 0);
  EXPECT_EQ(count("shakingscreenobj"), 0);
}

TEST_F(CloudEffects, DamageNumberStepShowsTheHpLost) {
  struct Case { double before; double after; int colour; const char* text; Colour shown; };
  for (const Case& c : {Case{40, 28, 0, "12", colours::white}, Case{40, 27.54, 1, "12.5", colours::red},
                        Case{40, 39.5, 2, "0.5", colours::cyan}, Case{40, 37, 3, "3", colours::maroon},
                        Case{40, 30, 4, "10", colours::black}, Case{40, 30, 5, "10", colours::yellow},
                        Case{40, 30, 6, "10", colours::green}}) {
    SCOPED_TRACE(c.text);
    t->each("showdmgobj", [](Object& o) { o.destroy(); });
    enemy& e = make(1, 300, 200);
    e.currenthitpoint = c.before;
    e.hitpoints = c.after;
    record_hit(e, c.colour);
    EXPECT_EQ(state.unsaved.dmgelement, c.colour);
    auto* number = t->first_as<showdmgobj>("showdmgobj");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->x, 300);
    EXPECT_EQ(number->y, 180);
    EXPECT_EQ(number->text(), c.text);
    const RecordingCanvas& drawn = frame();
    bool seen = false;
    for (const DrawnText& d : drawn.texts()) {
      if (d.text == c.text && d.colour == c.shown) seen = true;
    }
    EXPECT_TRUE(seen);
  }
}

TEST_F(CloudEffects, DamageNumberRisesThirtyUnitsAndFadesOverFiftyFrames) {
  enemy& e = make(1, 300, 200);
  e.currenthitpoint = 10;
  e.hitpoints = 3;
  record_hit(e, 0);
  e.path_end();
  t.steps(25);
  const RecordingCanvas& half = frame();
  ASSERT_TRUE(half.has_text("7"));
  for (const DrawnText& d : half.texts()) {
    if (d.text != "7") continue;
    EXPECT_NEAR(d.y, 180 - 15, 1e-9);
    EXPECT_NEAR(d.alpha, 0.5, 1e-9);
  }
  t.steps(25);
  EXPECT_EQ(count("showdmgobj"), 1);
  t.steps(1);
  EXPECT_EQ(count("showdmgobj"), 0);
}

// A cloud keeps its numbers' font between hits; fonts added to the catalogue since (a row of
// the same name replaces the font it names) are seen at the next hit.
TEST_F(CloudEffects, ACloudsNextNumberTakesTheFontTheCatalogueNamesThen) {
  enemy& e = make(1, 300, 200);
  const auto font_of = [&](const char* text) {
    for (const DrawnText& d : frame().texts()) {
      if (d.text == text) return d.font;
    }
    ADD_FAILURE() << "no number " << text;
    return FontId{-1};
  };
  e.currenthitpoint = 10;
  e.hitpoints = 4;
  record_hit(e, 0);
  const FontId first = t->catalog().font("bigtxt");
  EXPECT_EQ(font_of("6"), first);
  e.currenthitpoint = 4;
  e.hitpoints = 2;
  record_hit(e, 0);
  EXPECT_EQ(font_of("2"), first);

  t->catalog().add_fonts(std::array{FontDef{.name = "bigtxt", .size_px = 40}});
  const FontId later = t->catalog().font("bigtxt");
  ASSERT_NE(later, first);
  e.currenthitpoint = 2;
  e.hitpoints = -1;
  record_hit(e, 0);
  EXPECT_EQ(font_of("3"), later);
  EXPECT_EQ(font_of("6"), first);  // a number keeps the font it was made with
}

TEST_F(CloudEffects, NumbersAndGoldTextsShowOnlyWhileACloudExists) {
  enemy& e = make(1, 300, 200);
  e.currenthitpoint = 10;
  e.hitpoints = 4;
  record_hit(e, 0);
  t->create<showgold2obj>(300, 200, 3);
  e.destroy();  // the last cloud: its "+" text too
  EXPECT_EQ(count("showgold1obj"), 1);
  EXPECT_FALSE(frame().has_text("6"));
  EXPECT_FALSE(canvas.has_text("+"));
  make(1, 100, 100);
  EXPECT_TRUE(frame().has_text("6"));
  EXPECT_TRUE(canvas.has_text("+2"));
  EXPECT_TRUE(canvas.has_text("+3"));

  // A hit that took nothing draws no number.
  enemy& blocked = make(1);
  blocked.currenthitpoint = blocked.hitpoints;
  record_hit(blocked, 0);
  EXPECT_EQ(count("showdmgobj"), 2);
  state.unsaved.showdmgon = 0;
  record_hit(blocked, 0);
  EXPECT_EQ(count("showdmgobj"), 2);
}

TEST_F(CloudEffects, RisingTextsRiseAUnitAFrameForTwentyFrames) {
  state.damage = 12;
  state.legendsheep = 3;
  state.spellcost(6) = 150;
  make(1);
  struct Case { Object* text; const char* shown; };
  const Case cases[] = {
      {&t->create<showcriobj>(200, 100), "-24"},
      {&t->create<showcriobj2>(200, 100), "-36"},
      {&t->create<showdamageobj>(200, 100), "-42"},
      {&t->create<showmissobj>(200, 100), "MISS"},
  };
  t.steps(5);
  for (const Case& c : cases) {
    EXPECT_EQ(c.text->y, 95);
    EXPECT_TRUE(frame().has_text(c.shown)) << c.shown;
  }
  // The meteor's text follows the spell's price while it rises.
  state.spellcost(6) = 250;
  EXPECT_TRUE(frame().has_text("-54"));
  t.steps(14);
  EXPECT_EQ(count("showmissobj"), 1);
  t.steps(1);
  EXPECT_EQ(count("showmissobj"), 0);
  EXPECT_EQ(count("showcriobj"), 0);
}

TEST_F(CloudEffects, MissTextIsNotShownOnTheDojoMaster) {
  show_miss(make(1, 100, 100));
  EXPECT_EQ(count("showmissobj"), 1);
  EXPECT_EQ(t->first("showmissobj")->y, 100);
  show_miss(make(9));
  EXPECT_EQ(count("showmissobj"), 1);
}

TEST_F(CloudEffects, CastPointPullsSparksAndBurstsAtItsTwentiethFrame) {
  t->create<effectspawn>(400, 240);
  t->create<effectspawn>(100, 100);
  t.random.push(700);  // the first spark's place
  t.random.push(240);
  t.random.push(0);    // and speed 15
  t.steps(1);
  ASSERT_EQ(count("specialfx"), 2);
  const Object* spark = t->first("specialfx");
  EXPECT_DOUBLE_EQ(spark->x, 700 - 15);  // made in the step, it moves in the same frame
  EXPECT_DOUBLE_EQ(spark->speed(), 15);
  EXPECT_DOUBLE_EQ(spark->direction(), 180);  // at the first cast point
  t.steps(30);
  EXPECT_EQ(count("effectspawn"), 2);  // it never removes itself
  // Sparks that reach it go.
  t->each("specialfx", [](Object& o) { o.destroy(); });
  t.random.push(0);
  const ObjectId near = t->create<specialfx>(402, 240).id();
  t.steps(1);
  EXPECT_EQ(t->find(near), nullptr);
}

TEST_F(CloudEffects, GiddyStarSparksOneFrameInFive) {
  t->create<giddystarobj>(200, 100);
  t.random.push(1);  // no spark this frame
  t.steps(1);
  EXPECT_EQ(t->effects().count(), 0);
  t.random.push(0);
  t.steps(1);
  EXPECT_GT(t->effects().count(), 0);
}

TEST_F(CloudEffects, GorePiecesFlyOffAndPoolsFadeHoldingTheirLastFrame) {
  t.random.push(90);     // straight up
  t.random.push(0.02);   // gravity 0.03
  t.random.push(7);      // frame 7
  gore1& piece = t->create<gore1>(400, 240);
  EXPECT_DOUBLE_EQ(piece.speed(), 2);
  EXPECT_DOUBLE_EQ(piece.gravity, 0.03);
  EXPECT_EQ(piece.image_index, 7);
  t.steps(3);
  EXPECT_EQ(piece.image_index, 7);
  EXPECT_LT(piece.y, 240);

  blood_pool& pool = t->create<blood_pool>(400, 240);
  t.steps(30);
  EXPECT_EQ(pool.image_index, 14);
  EXPECT_EQ(pool.image_speed, 0);
  t.steps(19);
  EXPECT_NEAR(pool.image_alpha, 0.02, 1e-9);
  const ObjectId id = pool.id();
  t.steps(1);
  EXPECT_EQ(t->find(id), nullptr);
}

}  // namespace
}  // namespace fg
