// The loaders: the set-up objects that give their group of values its defaults and read the save
// store over them, in one burst. Each loader is data: its keys and the defaults it sets where
// they differ from the registry's.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/save_keys.hpp"
#include "platform/ini_store.hpp"

namespace fg {

// A loader's own default for one of its keys: a number, or the value another key holds in
// memory when the loader runs.
struct FallbackOverride {
  KeyId key;
  double value = 0;
  std::optional<KeyId> from = std::nullopt;
};

struct Loader {
  std::string_view name;  // the object that loads
  KeyGroup keys;
  FixedList<FallbackOverride, 4> overrides = {};
};

namespace loaders {

// The main page's set-up, on every visit.
inline constexpr Loader kMaindrawtextobj{
    .name = "maindrawtextobj",
    .keys = {key("rate"), key("like"), key("newtutorial"), keys_of(Family::day),
             keys_of(Family::spell_prices), keys_of(Family::gate), keys_of(Family::wallet),
             keys_of(Family::cannon), keys_of(Family::element_levels), key("sheepbasecost")}};
// The energy timer, once per run.
inline constexpr Loader kTimeenergyObj{
    .name = "timeenergy_obj", .keys = {keys_of(Family::player), keys_of(Family::energy_clock)}};
// The first-run gift, once per run: it starts from no gold and no white clovers.
inline constexpr Loader kObjectEvent{
    .name = "object_event",
    .keys = {key("gold"), key("whiteclover"), keys_of(Family::first_run)},
    .overrides = {{.key = key("gold"), .value = 0}, {.key = key("whiteclover"), .value = 0}}};
// The sound switch, two frames after it is created.
inline constexpr Loader kSoundonoffobj{.name = "soundonoffobj", .keys = {key("sound")}};
// The battle room's set-up, on every entry and restart.
inline constexpr Loader kLifebox{
    .name = "lifebox",
    .keys = {keys_of(Family::day), keys_of(Family::spell_prices), keys_of(Family::gate),
             keys_of(Family::wallet), keys_of(Family::cannon), keys_of(Family::element_levels),
             key("sheepbasecost"), keys_of(Family::dungeon), keys_of(Family::stone_charges),
             keys_of(Family::battle_tutorials), key("wtower4"), key("wtower4p")}};
// The grid controller, in the farm, the grid room and the battle room.
inline constexpr Loader kGridcontrol{
    .name = "gridcontrol",
    .keys = {keys_of(Family::tower_levels), keys_of(Family::tower_crystals),
             keys_of(Family::element_items), keys_of(Family::grid), keys_of(Family::essence),
             keys_of("oreo{n}"), keys_of("crystalm{n}"), keys_of("bossdrop{n}"),
             keys_of(Family::element_speed)}};
// The farm controller, in the farm and the grid room. Its crystal materials start from the
// same starter stock as the grid controller's, so the stock a new player finds does not hang
// on which of the two sets up last.
inline constexpr Loader kFarmcontrol{
    .name = "farmcontrol",
    .keys = {keys_of(Family::tower_counts), keys_of(Family::tower_spares),
             keys_of(Family::tower_stages), keys_of(Family::crystal), keys_of("oreo{n}"),
             key("gold"), key("whiteclover"), key("firestone"), key("yellowstone"),
             key("greenstone")}};
// The wiki's set-up.
inline constexpr Loader kDrawtopbtnobj{
    .name = "drawtopbtnobj",
    .keys = {key("latestlevel"), key("latestwiki"), key("whiteclover")},
    .overrides = {{.key = key("latestlevel"), .value = 0}, {.key = key("whiteclover"), .value = 0}}};
// The spin room's set-up and background.
inline constexpr Loader kMainspintextobj{.name = "mainspintextobj", .keys = {key("tutorialspin")}};
inline constexpr Loader kDrawbgspin{
    .name = "drawbgspin",
    .keys = {key("level")},
    .overrides = {{.key = key("level"), .from = key("latestlevel")}}};
// The free-spin timer, one frame after it is created.
inline constexpr Loader kTimerobj{.name = "timerobj", .keys = {keys_of(Family::spin)}};
// The social rewards and the promotion prompt, when created.
inline constexpr Loader kObjWallPost{
    .name = "obj_WallPost", .keys = {key("like", SaveFile::datafb)}};
inline constexpr Loader kObjWallPostNew{
    .name = "obj_WallPost_new", .keys = {key("like", SaveFile::datafb)}};
// The post reward's second burst, once it knows it is still wanted.
inline constexpr Loader kObjWallPostNewTimes{
    .name = "obj_WallPost_new",
    .keys = {key("fbshare", SaveFile::data), key("currentdatetimesave", SaveFile::data),
             key("date2", SaveFile::data)}};
inline constexpr Loader kObjectPromo{
    .name = "object_promo", .keys = {key("quorinpromo", SaveFile::datafb2)}};

// The kinds of the nine sheep bases.
inline constexpr std::array<std::string_view, kSheepBases> kSheepBaseKinds{
    "sheepbase",   "sheepbase22", "sheepbase33", "sheepbase44", "sheepbase55",
    "sheepbase66", "sheepbase77", "sheepbase88", "sheepbase99"};

// A sheep base (1..9) when it is created: its element and its seven variables.
constexpr Loader sheepbase(int base) {
  const int i = base - 1;
  return Loader{.name = kSheepBaseKinds.at(static_cast<std::size_t>(i)),
                .keys = {member_of(keys_of("sheepbase{n}"), i), member_of(keys_of("s{n}level"), i),
                         member_of(keys_of("s{n}levelmax"), i), member_of(keys_of("s{n}exp"), i),
                         member_of(keys_of("s{n}expmax"), i), member_of(keys_of("s{n}grade"), i),
                         member_of(keys_of("s{n}talent"), i),
                         member_of(keys_of("s{n}talentlevel"), i)}};
}

}  // namespace loaders

// Gives every value of the group its default (date-times take `now`).
void set_defaults(const KeyGroup& keys, GameState& state, double now);

// Runs a loader: first every default of the burst, then the reads, each passing the value just
// set as its default. A value that is not a finite number keeps its default.
void load(const Loader& loader, IniStore& store, GameState& state, double now);

// The first-run gift's part in the store: loads its four keys and, when "firstrunevent2" is 0,
// sets the gift and writes the four keys in one burst. True when it paid.
inline constexpr double kFirstRunGold = 5000;
inline constexpr double kFirstRunWhiteclover = 100;
bool pay_first_run_gift(IniStore& store, GameState& state, double now);

}  // namespace fg
