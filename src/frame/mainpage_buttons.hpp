// The main page's room buttons, each leading on through the fade-out, and the faces drawn under
// the page's buttons and its calendar bar (the buttons themselves are hidden tap regions that
// show half transparent when tapped).
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

class GameState;

// One room button: its kind, where it leads and whether it leads there now.
struct RoomButtonRow {
  const char* kind;
  std::string_view room;
  bool (*opens)(const GameState&);
  const char* face;  // the picture with its word, drawn under the hidden button
};

class MainRoomButton : public Object {
 public:
  enum Alarm : int { leave = 0 };
  MainRoomButton(World& w, const RoomButtonRow& row);
  void on_release() override;
  void on_alarm(int index) override;
  bool opens() const;
  const RoomButtonRow& row() const { return row_; }

 private:
  const RoomButtonRow& row_;
};

extern const RoomButtonRow kBattleButton;
extern const RoomButtonRow kSpinButton;
extern const RoomButtonRow kWikiButton;
extern const RoomButtonRow kFarmButton;

// The battle button: also chooses a campaign day (not a vortex run) on every tap.
class mainbigselectbtn final : public MainRoomButton {
 public:
  explicit mainbigselectbtn(World& w) : MainRoomButton(w, kBattleButton) {}
  void on_release() override;
};

class mainspinbtnobj final : public MainRoomButton {
 public:
  explicit mainspinbtnobj(World& w) : MainRoomButton(w, kSpinButton) {}
};

class mainwikibtnobj final : public MainRoomButton {
 public:
  explicit mainwikibtnobj(World& w) : MainRoomButton(w, kWikiButton) {}
};

class mainfarmbtnobj final : public MainRoomButton {
 public:
  explicit mainfarmbtnobj(World& w) : MainRoomButton(w, kFarmButton) {}
};

// Draws, under everything of the page, the calendar bar with its unlocked part and its world
// marks, the prev and next arrows, and each room button's face (dimmed while it leads nowhere).
class mainpagefaces final : public Object {
 public:
  explicit mainpagefaces(World& w);
  void on_draw(Canvas& canvas) override;

 private:
  void draw_calendar(Canvas& canvas) const;
  void draw_face(Canvas& canvas, std::string_view kind, const char* face, double alpha,
                 double xscale = 1) const;
};

}  // namespace fg
