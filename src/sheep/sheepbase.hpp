// The nine sheep bases `sheepbase`, `sheepbase22` .. `sheepbase99`: one kind with its base
// number. A base loads its sheep from the save, is hired for gold between rounds, cycles its
// sheep's element on a tap, and in a round its sheep gains exp and shoots the nearest cloud.
// Also the info marker `info1obj` that stands on the info toggle of every hired sheep.
#pragma once

#include <string>
#include <string_view>

#include "platform/object.hpp"

namespace fg {

struct SheepBaseRow;

class sheepbase final : public Object {
 public:
  enum Alarm : int {
    reload = 0,  // the end of a reload
    hire = 1,    // set to 1 by Yes to the hire question
  };
  static constexpr double kEmptyScale = 0.7;
  static constexpr double kHiredScale = 0.9;

  sheepbase(World& w, int base);
  int base() const { return base_; }

  void on_create() override;  // the set-up from the save
  void on_alarm(int index) override;
  void on_step() override;     // the exp tests, then the attack
  void on_release() override;  // the tap

  // Where this base's info toggle stands, and so its marker: beside the sheep.
  double toggle_x() const;
  double toggle_y() const;

  // The sheep info panel's texts of this base: the element texts by its element value and
  // level (an empty base keeps them as they were), and the talent line.
  void rebuild_element_texts();
  void rebuild_talent_text();

  double firing = 0;  // 1 while the sheep reloads
  // The sheep info panel's texts; the base rebuilds the element texts on a tap. The damage
  // figure of a sheep without texts is 0.
  static constexpr std::string_view kNoDamage = "0";
  std::string etype, dmg{kNoDamage}, ability, talent_txt;

 private:
  int element() const;  // the element value, checked: 0 for anything that is not 0..7
  void take_tint();
  void take_look();     // picture and scale: an empty base or a hired sheep
  void show_own_circle();
  void put_marker();
  void run_hire();
  void cycle_element();
  void gain_and_attack();
  void fire(const Object& target, double reload_frames);

  const SheepBaseRow& row_;
  int base_;
  double reload_carry_ = 0;  // the fraction of a frame owed by the last reload
  KindId clouds_ = kNone;    // `enemy`, found once for the aim of every frame
};

// The info marker: shown only between rounds; the toggle under it takes the taps.
class info1obj final : public Object {
 public:
  explicit info1obj(World& w);
  void on_create() override;
  void on_step() override;

 private:
  KindId wave_controller_ = kNone;  // a round runs while one stands; found once
};

// A bottom-bar panel button is shown exactly while its panel is open.
bool panel_button_shown(const World& world, std::string_view kind);

}  // namespace fg
