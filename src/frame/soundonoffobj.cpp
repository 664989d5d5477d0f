// The sound switch: the stored choice applied after the room has started, and the tap.
#include "frame/soundonoffobj.hpp"

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/music.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

constexpr KeyGroup kSoundSaver{key("sound")};

void set_master(World& world, const GameState& s) { world.audio().set_master(s.sound == 0 ? 0 : 1); }

}  // namespace

void switch_sound(World& world) {
  GameState& s = game_state(world);
  s.sound = s.sound == 1 ? 0 : 1;
  set_master(world, s);
  save(kSoundSaver, world.store(), s);
}

soundonoffobj::soundonoffobj(World& w) : Object(w, "soundonoffobj") { set_picture("soundonoffobj"); }

void soundonoffobj::on_create() { alarm[apply] = kApplyFrames; }

void soundonoffobj::on_alarm(int index) {
  if (index != apply) return;
  World& w = world();
  if (w.room_name() == "mainpage") {
    w.audio().stop_all();
    w.audio().play(w.catalog().sound(kMainStartSound), true);
  }
  GameState& s = game_state(w);
  load(loaders::kSoundonoffobj, w.store(), s, w.clock().now());
  // An edited save may hold any number: all but 0 means on, and the next tap turns it off.
  s.sound = s.sound == 0 ? 0 : 1;
  set_master(w, s);
  show_state();
}

void soundonoffobj::on_release() {
  switch_sound(world());
  show_state();
}

void soundonoffobj::show_state() { image_alpha = game_state(world()).sound == 0 ? kOffAlpha : 1; }

}  // namespace fg
