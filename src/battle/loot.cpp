// The dropped chest, the balloon, the two pop-ups, the percent chains and the loot's saves.
#include "battle/loot.hpp"

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/canvas.hpp"
#include "platform/effects.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Loot lies over the clouds and under the bottom bar; pop-ups over the loot.
constexpr double kLootDepth = 450;
constexpr double kPopUpDepth = 420;

// The search resumes after the inserted value, so a value that contains the token is not replaced
// again. The token must not be empty.
void replace_all(std::string& text, std::string_view token, const std::string& value) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
}

// A gain without an extra takes no draw from the random stream.
double draw_amount(const Gain& gain, Random& random) {
  return gain.base + (gain.extra > 0 ? random.irandom(gain.extra) : 0);
}

}  // namespace

// --- chains ----------------------------------------------------------------------------------


const LootRow& roll_chain(std::span<const LootRow> rows, Random& random) {
  // The rows are tried in order, so each `p` counts only once the rows before it have failed: with
  // 20 and then 50, the second row comes up in 40 of 100 cases. The last row takes whatever is
  // left and its own `p` is not read. `rows` must not be empty.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    if (percent_roll(random, rows[i].p)) return rows[i];
  }
  return rows.back();
}

// Draws both amounts before adding either, the first even when its row has no slot for it, so
// "{0}" can show a number that is credited nowhere. A second gain without a slot takes no draw and
// reads as 0.
std::string pay_row(const LootRow& row, GameState& state, Random& random) {
  const double first = draw_amount(row.first, random);
  const double second = row.second.slot != nullptr ? draw_amount(row.second, random) : 0;
  if (row.first.slot != nullptr) row.first.slot(state) += first;
  if (row.second.slot != nullptr) row.second.slot(state) += second;
  std::string text(row.text);
  replace_all(text, "{0}", num_text(first));
  replace_all(text, "{1}", num_text(second));
  return text;
}

// --- saves -----------------------------------------------------------------------------------

LootSave::LootSave(const KeyGroup& keys, const GameState& state) : keys_(keys) {
  // The slots only locate the values.
  GameState& located = const_cast<GameState&>(state);
  // The values are kept by position, in the order in which the group visits its keys; `save` walks
  // the group again and relies on that same order.
  keys_.each([&](KeyId k) { before_.push_back(slot_of(located, k)); });
}

// With `upgrading2` at 0 the whole group is written from memory. Otherwise just the change since
// construction is added to what the file holds, which keeps other unsaved changes out of it: 100
// stored, 70 in memory before the loot and 75 after it writes 105.
void LootSave::save(World& world) const {
  GameState& s = game_state(world);
  if (s.unsaved.upgrading2 == 0) {
    fg::save(keys_, world.store(), s);
    return;
  }
  const SaveFileName& file = save_file(keys_.file());
  IniStore& store = world.store();
  store.open(file.file);
  std::size_t i = 0;
  keys_.each([&](KeyId k) {
    // The index advances before the early return, so a skipped key does not shift the values of
    // the keys after it.
    const double raise = slot_of(s, k) - before_[i++];
    if (raise == 0 || key_read_only(k)) return;
    const double stored = store.read(file.section, key_name(k), key_info(k).fallback);
    store.write(file.section, key_name(k), stored + raise);
  });
  store.close();
}

// --- the dropped chest -----------------------------------------------------------------------

const ChestGrade& roll_chest_grade(double goldsheep, Random& random) {
  if (percent_roll(random, 10)) return kSilverGrade;
  // A gold element at its top level gives gold a roll of its own.
  if (goldsheep >= 5 && percent_roll(random, 0)) return kGoldGrade;
  if (percent_roll(random, 0)) return kGoldGrade;
  if (percent_roll(random, 80)) return kBronzeGrade;
  return kSilverGrade;
}

// The tint is the chest's only record of its grade, so recolouring a chest changes what it pays. A
// tint that matches no grade counts as silver.
const ChestGrade& chest_grade_of(Colour tint) {
  for (const ChestGrade& grade : kChestGrades) {
    if (grade.tint == tint) return grade;
  }
  return kSilverGrade;
}

stoneloot1::stoneloot1(World& w) : Object(w, "stoneloot1") {
  set_picture("stoneloot1");
  depth = kLootDepth;
}

void stoneloot1::on_create() {
  World& w = world();
  // The grade is drawn before the burst's particles take their draws.
  image_blend = roll_chest_grade(game_state(w).goldsheep, w.random()).tint;
  w.effects().create(EffectKind::firework, x, y, EffectSize::small, colours::white, true, w.random());
  alarm[self_collect] = kLieFrames;
}

// The grade's tint darkens the whole picture, so the word goes on top untinted: white on the
// bronze chest's maroon, dark on the light silver and gold.
void stoneloot1::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const bool dark_tint = image_blend == kBronzeGrade.tint;
  canvas.text(x, y, "CHEST",
              TextStyle{.font = world().catalog().font("font"),
                        .colour = dark_tint ? colours::white : rgb(40, 30, 20),
                        .alpha = image_alpha,
                        .halign = HAlign::center,
                        .valign = VAlign::middle});
}

void stoneloot1::on_step() {
  World& w = world();
  if (!w.random().chance(kSparkle)) return;
  // Shifts a draw from 0 up to twice the reach to either side of the chest: with a reach of 10, a
  // draw of 15 gives 5.
  const double dx = w.random().random(2 * kSparkReach) - kSparkReach;
  const double dy = w.random().random(2 * kSparkReach) - kSparkReach;
  w.effects().create(EffectKind::spark, x + dx, y + dy, EffectSize::small, colours::white, true, w.random());
}

void stoneloot1::on_alarm(int index) {
  if (index == self_collect) collect();
}

void stoneloot1::on_hold() { collect(); }

// Unlike the balloon, a chest that leaves the room pays nothing.
void stoneloot1::on_outside_room() { destroy(); }

void stoneloot1::collect() {
  // The hold and the timer both lead here; a chest already destroyed must not pay twice.
  if (!alive()) return;
  World& w = world();
  GameState& s = game_state(w);
  // Must be made before the count is raised, or the save would see no change to add.
  const LootSave saving(savers::kWallet, s);
  const ChestGrade& grade = chest_grade_of(image_blend);
  s.*grade.count += 1;
  show_ginfo_short(w, std::string(grade.text));
  saving.save(w);
  destroy();
}

// --- the balloon -----------------------------------------------------------------------------

namespace {
// The drift each swing timer sets; the last one stays.
constexpr std::array<double, 4> kSwingDrift{-bagobj::kDrift, bagobj::kDrift, -bagobj::kDrift, bagobj::kDrift};
}  // namespace

bagobj::bagobj(World& w) : Object(w, "bagobj") {
  set_picture("bagobj");
  depth = kLootDepth;
}

void bagobj::on_create() {
  Random& r = world().random();
  const auto channel = [&r] { return static_cast<int>(r.random(255)); };
  // Separate declarators fix the order of the draws; as arguments of one call their order would be
  // unspecified.
  const int red = channel(), green = channel(), blue = channel();
  image_blend = rgb(red, green, blue);
  set_vspeed(-kFirstRise);
  alarm[climb] = kRiseFrames;
}

// Each timer starts the next one, from the climb through the four swings. The fourth starts none,
// so the balloon keeps its last drift until it is held or leaves the room.
void bagobj::on_alarm(int index) {
  if (index == climb) {
    set_vspeed(-kClimb);
    set_hspeed(kDrift);
    alarm[swing1] = kSwingFrames;
    return;
  }
  if (index < swing1 || index > swing4) return;
  // The swing alarms must stay consecutive, as their distance from `swing1` is the table index:
  // `swing3` gives 2, a drift of `-kDrift`.
  set_hspeed(kSwingDrift[static_cast<std::size_t>(index - swing1)]);
  if (index < swing4) alarm[index + 1] = kSwingFrames;
}

void bagobj::on_hold() { pay(); }

// One that floats away pays as well.
void bagobj::on_outside_room() { pay(); }

void bagobj::pay() {
  if (!alive()) return;
  World& w = world();
  GameState& s = game_state(w);
  const LootSave saving(savers::kBagobj, s);
  // The row is rolled before its amounts are drawn, and both come after the snapshot above.
  const std::string text = pay_row(roll_chain(kBalloonRows, w.random()), s, w.random());
  show_ginfo_short(w, text);
  saving.save(w);
  destroy();
}

// --- the pop-ups -----------------------------------------------------------------------------

LootPopUp::LootPopUp(World& w, std::string_view kind) : Object(w, std::string(kind)) {
  depth = kPopUpDepth;
  // Holds the picture on one frame, which the soul pop-up uses to show which soul was won.
  image_speed = 0;
}

void LootPopUp::on_create() {
  set_vspeed(-kThrowSpeed);
  set_hspeed(world().random().random(2 * kSideways) - kSideways);
  gravity = kGravity;
  gravity_direction = 270;
  alarm[stop] = kStopFrames;
  alarm[end] = kEndFrames;
}

void LootPopUp::on_step() { image_alpha -= kFade; }

void LootPopUp::on_alarm(int index) {
  if (index == stop) {
    // Gravity has to go as well, or it would set the stopped picture moving again.
    set_speed(0);
    gravity = 0;
  } else if (index == end) {
    destroy();
  }
}

lootlist1oreobj::lootlist1oreobj(World& w) : LootPopUp(w, "lootlist1oreobj") {}

void lootlist1oreobj::on_create() {
  // Made only after its creator set `loottype`; an unknown one shows iron ore.
  const int type = whole_in(game_state(world()).unsaved.loottype, 0, 3).value_or(0);
  const OreLook& look = kOreLooks[static_cast<std::size_t>(type)];
  set_picture(look.picture);
  image_blend = look.tint;
  // The shared throw and both timers are set here; without this call the pop-up would neither move
  // nor be removed.
  LootPopUp::on_create();
}

soullootobj::soullootobj(World& w) : LootPopUp(w, "soullootobj") { set_picture("soullootobj"); }

void soullootobj::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  if (const auto soul = whole_in(s.unsaved.soulloottype, 0, kSouls - 1)) {
    // Souls are numbered from 0 but their drops from 1: soul 0 raises `bossdrop(1)` and shows
    // frame 0.
    s.bossdrop(*soul + 1) += 1;
    image_index = *soul;
  } else {
    // No soul of that number: nothing is granted and nothing is shown.
    visible = false;
  }
  // The soul is granted and saved on creation, so nothing depends on the pop-up finishing its
  // flight.
  save(savers::kSoullootobj, w.store(), s);
  // Runs for a hidden pop-up too, whose end timer then removes it.
  LootPopUp::on_create();
}

}  // namespace fg
