// The Fusion Facility: fusion, its material icons and the facility level.
#include "crystals/fusion.hpp"

#include <string>

#include "crystals/crystal_kinds.hpp"
#include "crystals/crystal_slot.hpp"
#include "farm/farmcontrol.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace crystals {

FuseOutcome fuse(GameState& state, int kind) {
  if (kind < 1 || kind > kCrystalKinds) return FuseOutcome::none_selected;
  double& debris = state.crystalm(0);
  double& family = state.crystalm(family_of(kind));
  const double d = fusion_debris(kind), a = fusion_family(kind);
  // Both or neither: a fusion takes its materials only when both stocks hold the price.
  if (!can_pay(debris, d) || !can_pay(family, a)) return FuseOutcome::short_of_materials;
  pay(debris, d);
  pay(family, a);
  state.crystal(kind) += 1;
  return FuseOutcome::fused;
}

LevelOutcome raise_level(GameState& state) {
  double& level = state.crystaltownlv;
  // A level above 15 read from a save counts as 15 (so does NaN, which is not below it).
  if (!(level < kTopLevel)) return LevelOutcome::at_top;
  if (!pay(state.gold, level_price(level))) return LevelOutcome::short_of_gold;
  level += 1;
  return LevelOutcome::raised;
}

}  // namespace crystals

crystalbackobj::crystalbackobj(World& w) : Object(w, "crystalbackobj") {
  set_picture("crystalbackobj");
  depth = crystals::kBackdropDepth;
}

void crystalbackobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  draw_crystal_art(world(), canvas);
}

fusebtnobj::fusebtnobj(World& w) : Object(w, "fusebtnobj") {
  set_picture("fusebtnobj");
  depth = crystals::kButtonDepth;
}

void fusebtnobj::on_create() { game_state(world()).unsaved.crystaltype = 0; }

void fusebtnobj::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  // The texts are rebuilt next frame, after this tap's fusion.
  request_farm_refresh(w, farmcontrol::tower_texts);
  const int k = crystals::selected_kind(s);
  switch (crystals::fuse(s, k)) {
    case crystals::FuseOutcome::fused:
      // Only the first kind's fusion tells the player where crystals are equipped.
      if (k == 1) show_finfo(w, std::string(crystals::kKindOneHint));
      break;
    case crystals::FuseOutcome::short_of_materials: show_finfo(w, std::string(crystals::kShortOfMaterials)); break;
    case crystals::FuseOutcome::none_selected: break;
  }
  save(savers::kFusebtnobj, w.store(), s);
}

crystaldebrisobj::crystaldebrisobj(World& w) : Object(w, "crystaldebrisobj") {
  set_picture("crystaldebrisobj");
  depth = crystals::kButtonDepth;
}

void crystaldebrisobj::on_step() { visible = crystals::selected_kind(game_state(world())) != 0; }

crystaliconobj::crystaliconobj(World& w) : Object(w, "crystaliconobj") {
  set_picture("crystaliconobj");
  depth = crystals::kButtonDepth;
}

void crystaliconobj::on_step() {
  const int k = crystals::selected_kind(game_state(world()));
  visible = k != 0;
  if (k != 0) image_blend = crystals::family_row(crystals::family_of(k)).tint;
}

crystalupgradebtnobj::crystalupgradebtnobj(World& w) : Object(w, "crystalupgradebtnobj") {
  set_picture("crystalupgradebtnobj");
  depth = crystals::kButtonDepth;
}

void crystalupgradebtnobj::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  switch (crystals::raise_level(s)) {
    case crystals::LevelOutcome::raised: break;
    case crystals::LevelOutcome::short_of_gold: show_finfo(w, std::string(crystals::kShortOfGold)); break;
    case crystals::LevelOutcome::at_top: show_finfo(w, std::string(crystals::kTopLevelReached)); break;
  }
  // Every slot tests its lock again next frame, whatever the tap did.
  w.each(crystals::kSlotFamily, [](Object& slot) { slot.alarm[crystalobj::lock] = 1; });
  save(savers::kCrystalupgradebtnobj, w.store(), s);
}

}  // namespace fg
