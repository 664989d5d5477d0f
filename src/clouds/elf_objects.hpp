// Elf Alfheimr's field objects: the Druid's healing wave and the Treant's protector (areas that
// help every cloud standing in them), the Huntress's night sabre, and the Moon Rider's eclipse
// with its moon blades.
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

class enemy;

// The healing wave and the protector are twins: 300 frames of sparks and puffs in their colour,
// and what they do to the clouds standing in them.
struct AreaRow {
  std::string_view kind;
  Colour colour;
  void (*on_cloud)(enemy& cloud);  // every frame, for every cloud standing in it
};
class HelpingArea : public Object {
 public:
  enum Alarm : int { life = 0 };
  static constexpr double kLifeFrames = 300;
  static constexpr double kSparkOneIn = 6;
  static constexpr double kPuffOneIn = 101;
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

 protected:
  HelpingArea(World& w, const AreaRow& row);

 private:
  void touch(Object& cloud);
  const AreaRow& row_;
};

// The Druid's: a cloud in it gains 0.1 HP a frame while below its maximum.
class healingeffect final : public HelpingArea {
 public:
  explicit healingeffect(World& w);
};
// The Treant's: a cloud in it has defence 10 and element defense 0.1; its end takes the defence
// of every cloud to 0, while the element defense stays.
class defenseeffect final : public HelpingArea {
 public:
  explicit defenseeffect(World& w);
  void on_destroy() override;
};

// What the sabre and the blades share: they bounce off the field border at 8 a frame, take
// their damage from the gate they touch, go on a cannon shot, and leave a cyan ring.
class Crescent : public Object {
 public:
  static constexpr double kBounceSpeed = 8;
  void on_step() override;
  void on_destroy() override;

 protected:
  Crescent(World& w, const char* kind);
  virtual double gate_damage() const = 0;
  virtual bool harms_gate() const { return true; }
  virtual void shot(Object& bullet) { destroy(); }

 private:
  void at_gate(Object& gate);
};

// The night sabre: flies at 8 a frame from the Huntress, takes 5 from the gate, and goes after
// 1000 frames.
class elfcrescent final : public Crescent {
 public:
  enum Alarm : int { life = 0 };
  static constexpr double kLifeFrames = 1000;
  explicit elfcrescent(World& w) : Crescent(w, "elfcrescent") {}
  void on_create() override;
  void on_alarm(int index) override;

 private:
  double gate_damage() const override { return 5; }
};

// A moon blade: it charges while no eclipse stands, then flies at the gate at 15 a frame and
// takes 3 from it. The tenth on the field is yellow, and shooting it breaks every blade; one in
// six others is red and takes 20 more.
class elfcrescent2 final : public Crescent {
 public:
  enum Alarm : int { fly = 0 };
  static constexpr double kFlySpeed = 15;
  static constexpr double kRedExtra = 20;
  static constexpr int kYellowCount = 10;
  explicit elfcrescent2(World& w) : Crescent(w, "elfcrescent2") {}
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

  double time1 = 0;  // charge a frame, a real below 0.005

 private:
  double gate_damage() const override;
  // Only a charged blade: one made on the gate stands there charging, in sight and in reach.
  bool harms_gate() const override { return image_alpha >= 1; }
  void shot(Object& bullet) override;
};

// The eclipse: covers the view, fading in to just above half; while it stands no blade charges.
class eclipseobj final : public Object {
 public:
  static constexpr double kFadeStep = 0.005;
  static constexpr double kFullAlpha = 0.5;
  explicit eclipseobj(World& w);
  void on_create() override;
  void on_step() override;
};

}  // namespace fg
