// The battle's short-lived effect objects: the floating damage number, the six rising texts, the
// cast point with its sparks, the giddy star over a stunned cloud and the screen shake.
#pragma once

#include <array>
#include <string>

#include "platform/object.hpp"

namespace fg {

// Colours of a damage number by its colour code: 0 cannon and sheep, 1..6 the tower's element.
inline constexpr std::array<Colour, 7> kDamageColours{
    colours::white, colours::red, colours::cyan, colours::maroon,
    colours::black, colours::yellow, colours::green};

// The HP a hit took, rising 30 units while it fades out over 50 frames. It is made with the HP
// lost and copies the colour code `dmgelement` when made.
class showdmgobj final : public Object {
 public:
  static constexpr int kRiseFrames = 50;
  // Its font and the clouds' kind, found by name. A cloud hit every few frames keeps them for
  // its numbers; they hold while the catalogue has as many fonts as when they were found.
  struct Look {
    FontId font = 0;
    KindId clouds = kNone;
    int fonts = -1;  // the catalogue's font count when found
    static Look of(World& w);
    bool current(World& w) const;
  };
  showdmgobj(World& w, double newhitpoint);  // finds its look when made
  showdmgobj(World& w, double newhitpoint, const Look& look);
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  std::string text() const;  // a whole number without decimals, any other with one

  double newhitpoint;
  double dmgcolor = 0;
  double yup = 0;  // 0 .. 1 as it rises

 private:
  int risen_frames_ = 0;
  // Found once: the number is drawn every frame of its rise.
  Look look_;
  std::string shown_;               // text() of `shown_for_`
  double shown_for_ = 0;
  bool shown_made_ = false;
};

// What the six rising texts share: they rise one unit a frame and go after 20 frames.
class RisingText : public Object {
 public:
  static constexpr int kLifeFrames = 20;
  RisingText(World& w, const char* kind, Colour colour);
  void on_create() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  virtual std::string text() const = 0;

 protected:
  virtual bool shown() const { return true; }
  bool any_cloud() const;

 private:
  Colour colour_;
};

// The legend meteor's hit: its nominal damage, read at every drawing.
class showdamageobj final : public RisingText {
 public:
  explicit showdamageobj(World& w) : RisingText(w, "showdamageobj", colours::red) {}
  std::string text() const override;
};

// A critical cannon hit: twice the cannon damage.
class showcriobj final : public RisingText {
 public:
  explicit showcriobj(World& w) : RisingText(w, "showcriobj", colours::red) {}
  std::string text() const override;
};

// The cannon's legend bonus: the damage times the legend level.
class showcriobj2 final : public RisingText {
 public:
  explicit showcriobj2(World& w) : RisingText(w, "showcriobj2", colours::red) {}
  std::string text() const override;
};

class showmissobj final : public RisingText {
 public:
  explicit showmissobj(World& w) : RisingText(w, "showmissobj", colours::red) {}
  std::string text() const override { return "MISS"; }
};

// The gold of a removed cloud: the first cloud's `goldgain`, shown while a cloud exists.
class showgold1obj final : public RisingText {
 public:
  explicit showgold1obj(World& w) : RisingText(w, "showgold1obj", colours::orange) {}
  std::string text() const override;

 private:
  bool shown() const override { return any_cloud(); }
};

// The gold a gold tower or the gold aura paid, shown while a cloud exists.
class showgold2obj final : public RisingText {
 public:
  showgold2obj(World& w, double goldtowergain)
      : RisingText(w, "showgold2obj", colours::orange), goldtowergain(goldtowergain) {}
  std::string text() const override;
  double goldtowergain;

 private:
  bool shown() const override { return any_cloud(); }
};

// The cast point: it pulls a spark from a random point of the screen every frame and bursts
// into a white firework 20 frames after it is made. Whoever made it removes it.
class effectspawn final : public Object {
 public:
  static constexpr int kBurstFrames = 20;
  explicit effectspawn(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// A spark flying at the first cast point, leaving small white sparks.
class specialfx final : public Object {
 public:
  explicit specialfx(World& w);
  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }

 private:
  void reach(Object&) { destroy(); }
};

// Yellow sparks over a cloud stunned by the earthquake; the cloud that made it removes it.
class giddystarobj final : public Object {
 public:
  explicit giddystarobj(World& w);
  void on_step() override;
};

// Tilts the view by a random angle within an amplitude that starts at 5 degrees and shrinks by
// half a degree a frame; the view is level again when it goes.
class shakingscreenobj final : public Object {
 public:
  explicit shakingscreenobj(World& w) : Object(w, "shakingscreenobj") {}
  void on_create() override { amt = 5; }
  void on_step() override;
  void on_destroy() override;
  double amt = 5;
};

}  // namespace fg
