// The five element stones of the battle field. Between rounds a tap on a usable stone offers
// one charge through the yes/no dialog; a cloud that touches a stone with charges spends one
// (clouds/field_hits.hpp). Charges are global counts kept in the save. The set-up places the
// stones by the latest day (battle/battle_setup.hpp); a stone is usable while `latestlevel` is
// above its row's `charged_after`.
#pragma once

#include <array>
#include <string_view>

#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "platform/object.hpp"

namespace fg {

struct StoneRow;

// What a stone sells and what it spends.
struct StoneSale {
  std::string_view kind;
  double GameState::*charges;  // the global count, never below 0, not capped
  KeyId charges_key;
  double GameState::*currency;  // what one charge costs
  KeyId currency_key;
  double price;
  int code;                     // the yes-no code of its question
  Colour count_colour;          // its charge count
  std::string_view refusal;     // before the energy level, while not usable
  std::string_view shortfall;   // when the price is not met
};
extern const std::array<StoneSale, 5> kStoneSales;
const StoneSale& stone_sale(std::string_view kind);

// The energy level a stone that is not yet usable shows: 10% for each day past its placing.
double stone_energy_percent(double latestlevel, double placed_after);

class ElementStone : public Object {
 public:
  enum Alarm : int { question = 0, purchase = 1 };
  explicit ElementStone(World& w, std::string_view kind);
  void on_create() override;
  void on_release() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  bool usable() const;

 private:
  void ask();
  void buy();
  const StoneRow& row_;
  const StoneSale& sale_;
};

class icestoneobj final : public ElementStone {
 public:
  explicit icestoneobj(World& w) : ElementStone(w, "icestoneobj") {}
};
class darkstoneobj final : public ElementStone {
 public:
  explicit darkstoneobj(World& w) : ElementStone(w, "darkstoneobj") {}
};
class firestoneobj final : public ElementStone {
 public:
  explicit firestoneobj(World& w) : ElementStone(w, "firestoneobj") {}
};
class earthstoneobj final : public ElementStone {
 public:
  explicit earthstoneobj(World& w) : ElementStone(w, "earthstoneobj") {}
};
class legendstoneobj final : public ElementStone {
 public:
  explicit legendstoneobj(World& w) : ElementStone(w, "legendstoneobj") {}
};

}  // namespace fg
