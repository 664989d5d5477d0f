// The cloud `enemy`: one object kind for all 46 enemy kinds. It takes its kind and HP raise from
// the values its creator set, walks the clouds' path, resolves its hits and, whatever removes
// it, runs its removal once. What a kind does beyond its numbers is its row of hooks
// (clouds/cloud_hooks.hpp), run from these handlers.
#pragma once

#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_kinds.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;

class enemy final : public Object {
 public:
  // The cloud's timers, by the state whose end or completion they bring.
  enum Alarm : int {
    slowed = 0,           // the ice slow
    stunned = 1,          // stuns and the ice spell's window
    poisoned = 2,         // cannon and sheep poisons, the ice spell's slow
    quaked = 3,           // the earth spell's stun
    charging = 6,         // a charge cast or the demonic link in preparation
    demon_spark = 8,      // the Blood Demon's own spark
    cast_point = 9,       // the God of Cloud's cast point goes
    tower_poisoned = 10,  // dark tower poison
    sensei_waits = 11,    // the Dojo Sensei sets off at last
  };

  explicit enemy(World& w);

  void on_create() override;
  // The HP cap and the damage over time, then the kind's `every_frame` hook.
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  // The cloud removal: the "+" gold text, the drop roll and the on-death effects of the kind.
  void on_destroy() override;

  // The kind's row for `mobtype2`, or null when it names no kind.
  const CloudKind* row() const { return cloud_kind(mobtype2); }

  // The cloud record. Other objects read and write these directly. What every cloud's frame
  // reads (the HP cap, the damage over time and the boss's trigger) comes first, together.
  double mobtype2 = 1;         // the enemy kind
  double hitpoints = 0;        // may fall to 0 or below without removal
  double max_hitpoints = 0;    // HP when made: the cap of heals and the full health bar
  double bossatk = 0;          // 1 while a boss skill runs
  double poison = 0, poison2 = 0, poison3 = 0;
  double elpoison1 = 0;
  double elpoisontype = 0;
  double dmg = 0;              // gate damage at contact
  double e1speed = 0;          // base path speed, pixels per frame
  double enemyelement = 0;     // element number 0..6
  double enemyelementdef = 1;  // factor on tower damage
  double defense = 0;          // flat defence against the cannon
  double goldgain = 2;         // kill gold
  double superarmor = 0, maxsuperarmor = 0;
  double bosssummon = 0;       // the baby counter a summoning Giant Baby fills, 0..3
  double typhoontime = 0;      // frames of typhoon charge, two per frame
  double gunattack = 0;        // the active Destroyer gun, or the demonic link's order
  double ancienttype = 0;      // the Great Ancestor's second totem, 0 speed or 1 poison
  double bdemonhit = 0, luciferhit = 0, draculahit = 0;  // demonic link windows
  double soullose = 0;         // 1 once the Grim Reaper has captured the soul
  double miss = 0;             // 1: hits on this cloud miss
  double missoff = 0;          // 1: the tower hit being resolved cannot miss
  double mcolor = 0;           // status tint: 0 none, 1 slowed, 2 poisoned
  double dtower8 = 0;
  double espellstatus = 0, wspellstatus = 0, gspellstatus = 0;
  double icharge = 0, dcharge = 0, fcharge = 0, echarge = 0, lcharge = 0;
  double dir = 1;              // facing: 1 and 2 unmirrored, 3 and 4 mirrored
  double currenthitpoint = 0;  // HP before the hit being resolved
  double elementdmg = 0, elementdmg2 = 0;

  // The look of this cloud's damage numbers, found when first asked (see showdmgobj::Look).
  const showdmgobj::Look& number_look();

 private:
  void apply_row(const CloudKind& k, GameState& state);
  void roll_charge();
  void join_the_road(const CloudKind& kind);
  void touch_gate(Object& gate);
  void hit_by_cannon(Object& shot);
  void on_death_effects(const CloudKind& k, GameState& state);

  PictureId body_ = kNone;
  PictureId bar_back_ = kNone;
  PictureId bar_fill_ = kNone;
  PictureId armour_fill_ = kNone;
  // The pictures of the kind drawn last, found by name once for its row (a cloud may change
  // kind); a name not in the catalogue is looked for again.
  const CloudKind* drawn_row_ = nullptr;
  PictureId kind_picture_ = kNone;
  PictureId overlay_picture_ = kNone;
  showdmgobj::Look number_look_;
};

}  // namespace fg
