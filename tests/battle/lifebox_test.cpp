// The gate after its set-up: the frame-stepped defeat to the fail page with its saves, the
// Angel regeneration, the back key's question and its panel closing, and the outside tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/cannon_upgrade.hpp"
#include "battle_room.hpp"
#include "frame/fades.hpp"
#include "frame/game_state.hpp"
#include "frame/panels.hpp"
#include "sheep/clover_panel.hpp"
#include "sheep/info_panel.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

class standin final : public Object {
 public:
  standin(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

class Gate : public BattleRoom {
 protected:
  Gate() { enter(); }
  void tap_centre(std::string_view kind) {
    const Box b = t->first(kind)->bbox();
    t.tap((b.left + b.right) / 2 - t->view().left, (b.top + b.bottom) / 2 - t->view().top);
  }
  void open_panel(const PanelRow& panel) {
    t->create<standin>(0, 0, std::string(panel.backdrop.kind));
    for (const PanelPart& part : panel.parts) t->create<standin>(0, 0, std::string(part.kind));
    for (std::string_view opener : panel.openers) t->create<standin>(0, 0, std::string(opener));
    state.unsaved.btnactivate = 1;
  }
};

TEST_F(Gate, ADefeatStoresTheFullGateAndReachesTheFailPageFortyFramesLater) {
  state.gold = 345;
  state.mainlife = 0;
  gate().alarm[lifebox::defeat] = 1;
  t.steps(1);  // the frame in which timer 0 runs
  EXPECT_EQ(gate().gameover, 1);
  EXPECT_FALSE(gate().visible);
  EXPECT_EQ(state.mainlife, 20);
  EXPECT_EQ(stored("mainlife"), 20);
  EXPECT_EQ(stored("gold"), 345);
  EXPECT_EQ(t->count("effectspawn"), 1);
  EXPECT_TRUE(t->exists("shakingscreenobj"));
  EXPECT_EQ(stored("level"), std::nullopt);  // nothing else is written

  // Clouds still walk into the hidden gate: a further fall only writes the two keys again,
  // and still as a full gate.
  t.steps(5);
  state.mainlife = -4;
  state.gold = 360;
  gate().alarm[lifebox::defeat] = 1;
  t.steps(1);
  EXPECT_EQ(stored("mainlife"), 20);
  EXPECT_EQ(stored("gold"), 360);
  EXPECT_EQ(t->count("effectspawn"), 1);

  // A spell's cast point that is still pending is left alone by the second step.
  Object& spell_cast = t->create<standin>(0, 0, "effectspawn");
  t.steps(13);  // 19 frames after the first step
  EXPECT_FALSE(t->exists("darkonobj"));
  t.steps(1);
  EXPECT_TRUE(t->exists("darkonobj"));
  EXPECT_EQ(t->count("effectspawn"), 1);
  EXPECT_TRUE(spell_cast.alive());
  t.steps(19);
  EXPECT_EQ(t->room_name(), "stage1");
  t.steps(1);  // 40 frames after the first step
  EXPECT_EQ(t->room_name(), "failpageroom");
  EXPECT_EQ(stored("level"), std::nullopt);
}

TEST_F(Gate, TheSecondStepMakesNoSecondFadeOut) {
  state.mainlife = 0;
  t->create<darkonobj>(0, 0);
  gate().alarm[lifebox::defeat] = 1;
  t.steps(21);
  EXPECT_EQ(t->count("darkonobj"), 1);
}

TEST_F(Gate, TheAngelEssenceRegeneratesUntilATickFindsTheGateFull) {
  state.esslistlv(13) = 1;  // 1.0 a tick
  state.mainlife = 17.5;
  gate().alarm[lifebox::regenerate] = 1;
  t.steps(1);
  EXPECT_EQ(state.mainlife, 18.5);
  t.steps(30);
  EXPECT_EQ(state.mainlife, 19.5);
  t.steps(30);
  EXPECT_EQ(state.mainlife, 20);  // cut to the maximum
  t.steps(30);                    // this tick finds it full: the regeneration is over
  EXPECT_EQ(gate().alarm[lifebox::regenerate], 0);
  state.mainlife = 12;  // a later hit, while the essence still runs
  t.steps(90);
  EXPECT_EQ(state.mainlife, 12);
}

TEST_F(Gate, TheBackKeyAsksToLeaveAndYesGoesToTheMainPageWithoutSaving) {
  t->view().top = 120;
  state.gold = 999;  // earned in the round, not saved
  key_back();
  ASSERT_EQ(t->count("dialogobj"), 1);
  EXPECT_EQ(state.unsaved.yesnofunction, 666);
  EXPECT_EQ(state.unsaved.dinfotext, "#Are you sure you want to #back to Menu?");
  EXPECT_TRUE(t->exists("viewmoveup"));
  t.steps(60);
  EXPECT_EQ(t->view().top, 0);
  // A second press while the question stands neither answers nor closes it.
  key_back();
  EXPECT_EQ(t->count("dialogobj"), 1);
  tap_centre("yesobj");
  EXPECT_EQ(t->room_name(), "stage1");
  t.steps(1);
  EXPECT_EQ(t->room_name(), "mainpage");
  EXPECT_EQ(stored("gold"), std::nullopt);
}

TEST_F(Gate, TheBackKeyClosesPanelsWhenItMayNotAsk) {
  const PanelRow& cannon = kCannonPanel;
  const PanelRow& info = kSheepInfoPanel;
  // The cannon upgrade panel during its tutorial stays open and nothing is asked.
  state.tutorialupgrade = 3;
  open_panel(cannon);
  key_back();
  EXPECT_TRUE(t->exists("upgrade1"));
  EXPECT_FALSE(t->exists("dialogobj"));
  // Past its tutorial the same key closes it, and only the next press asks.
  state.tutorialupgrade = 5;
  open_panel(info);
  key_back();
  EXPECT_FALSE(t->exists("upgrade1"));
  EXPECT_FALSE(t->exists("infoui"));
  EXPECT_FALSE(t->exists("dialogobj"));
  EXPECT_EQ(state.unsaved.btnactivate, 0);
  key_back();
  EXPECT_TRUE(t->exists("dialogobj"));
}

TEST_F(Gate, TheBackKeyDoesNothingDuringATimedActionOrAnIntroTutorial) {
  const PanelRow& clover = kCloverPanel;
  open_panel(clover);
  state.unsaved.upgrading = 1;
  key_back();
  EXPECT_TRUE(t->exists("elementui1"));
  EXPECT_FALSE(t->exists("dialogobj"));

  t->first("elementui1")->destroy();
  state.unsaved.upgrading = 0;
  state.unsaved.btnactivate = 0;
  for (const char* overlay : {"tutorialintroobj", "tutorialupgradeobj"}) {
    SCOPED_TRACE(overlay);
    Object& o = t->create<standin>(0, 0, overlay);
    key_back();
    EXPECT_FALSE(t->exists("dialogobj"));
    o.destroy();
  }
}

TEST_F(Gate, KeySeventySevenOpensTheSettingsWhileNothingHoldsTheScreen) {
  auto key_m = [&] {
    t->push_event({InputEvent::Type::key, 0, 0, kKeyM});
    t.steps(1);
  };
  state.unsaved.btnactivate = 1;
  key_m();
  EXPECT_FALSE(t->exists("settingdialogobi"));
  state.unsaved.btnactivate = 0;
  t->create<standin>(0, 0, "dialogobj");
  key_m();
  EXPECT_FALSE(t->exists("settingdialogobi"));
  t->first("dialogobj")->destroy();
  t->push_event({InputEvent::Type::key, 0, 0, kKeyM + 1});
  t.steps(1);
  EXPECT_FALSE(t->exists("settingdialogobi"));
  key_m();
  EXPECT_EQ(t->count("settingdialogobi"), 1);
  key_m();
  EXPECT_EQ(t->count("settingdialogobi"), 1);
}

TEST_F(Gate, AReleaseOutsideTheSheepPanelClosesIt) {
  const PanelRow& info = kSheepInfoPanel;
  open_panel(info);
  t.tap(600, 100);
  EXPECT_TRUE(t->exists("infoui"));
  t.tap(680, 100);
  EXPECT_FALSE(t->exists("infoui"));
  EXPECT_EQ(state.unsaved.btnactivate, 0);
}

// Keeps the stretched pictures of a frame: the gate's HP bar is one.
class StretchCanvas final : public Canvas {
 public:
  struct Stretched {
    PictureId picture;
    double x, y, width, height;
  };
  void begin_frame(const View&, Colour) override {}
  void end_frame() override {}
  void picture(PictureId, int, double, double, double, double, double, Colour, double) override {}
  void picture_stretched(PictureId pic, int, double x, double y, double width, double height,
                         Colour, double) override {
    drawn.push_back({pic, x, y, width, height});
  }
  void rectangle(double, double, double, double, Colour, double, bool) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, Colour, double, double) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}
  std::vector<Stretched> drawn;
};

TEST_F(Gate, TheGateDrawsItsBarByItsHpWhileItStands) {
  const PictureId bar = t.catalog.picture("spr_healthbar");
  ASSERT_NE(bar, kNone);
  struct Case { double mainlife; double width; };
  for (const Case c : {Case{20, 20}, Case{10, 10}, Case{30, 30}}) {  // not clamped above full
    SCOPED_TRACE(c.mainlife);
    state.mainlife = c.mainlife;
    StretchCanvas canvas;
    t->draw(canvas);
    const auto it = std::ranges::find(canvas.drawn, bar, &StretchCanvas::Stretched::picture);
    ASSERT_NE(it, canvas.drawn.end());
    EXPECT_EQ(it->x, gate().x - 9);
    EXPECT_EQ(it->y, gate().y - 52);
    EXPECT_EQ(it->width, c.width);
    EXPECT_EQ(it->height, 6);
  }
  // A fallen gate draws neither itself nor its bar.
  gate().visible = false;
  StretchCanvas canvas;
  t->draw(canvas);
  EXPECT_EQ(std::ranges::count(canvas.drawn, bar, &StretchCanvas::Stretched::picture), 0);
}

}  // namespace
}  // namespace fg
