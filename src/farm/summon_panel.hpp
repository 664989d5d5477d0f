// The summon panel: its opener `summonbtnobj`, the backdrop `summontowerinfoobj`, the gold and
// White-Clover summon buttons with their 30-frame roll and result, and the rarity banner
// `raretextobj` that announces a result's grade.
#pragma once

#include <string_view>

#include "frame/key_group.hpp"
#include "frame/panels.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;

// The panel as the back button closes it: the backdrop, both buttons and every big picture.
extern const PanelRow kSummonPanel;

// The farm's summon button: a release opens the panel one frame later.
class summonbtnobj final : public Object {
 public:
  enum Alarm : int { open = 0 };
  explicit summonbtnobj(World& w);
  void on_release() override;
  void on_alarm(int index) override;
};

// The panel's backdrop; it shows the first-run hint of the gold summon.
class summontowerinfoobj final : public Object {
 public:
  explicit summontowerinfoobj(World& w);
  void on_create() override;
};

// What tells the two summons apart.
struct SummonRow {
  const char* kind;
  double price;
  double GameState::*currency;
  const char* refusal;     // shown when the currency is below the price
  const KeyGroup* saves;   // the spent currency, then every count and spare copy
  // Rolls and returns the summoned kind's code; `button` keeps the rolls in its fields.
  int (*roll)(World& world, class SummonButton& button);
};
extern const SummonRow kGoldSummon;
extern const SummonRow kCloverSummon;

inline constexpr double kRollFrames = 30;

class SummonButton : public Object {
 public:
  enum Alarm : int { result = 0 };
  SummonButton(World& w, const SummonRow& row);
  void on_create() override;
  void on_release() override;
  void on_alarm(int index) override;
  // The rolls of the last result: the gold sum, or the clover's tier, breadth and slot rolls.
  double typerandom = 0;
  double typerandom1 = 0;
  double typerandom2 = 0;

 private:
  const SummonRow& row_;
};

class summongoldbtn final : public SummonButton {
 public:
  explicit summongoldbtn(World& w) : SummonButton(w, kGoldSummon) {}
};
class summoncloverbtn final : public SummonButton {
 public:
  explicit summoncloverbtn(World& w) : SummonButton(w, kCloverSummon) {}
};

// The rarity banner: fades in while it grows, holds, and fades out from frame 80; gone at 90.
class raretextobj final : public Object {
 public:
  enum Alarm : int { remove = 0, fade_out = 1 };
  static constexpr double kLifeFrames = 90;
  static constexpr double kFadeOutFrame = 80;
  explicit raretextobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  double raretxt = 0;   // the summoned kind's tier
  double raretype = 0;  // its rarity grade
  double alphaoff = 0;  // 1 while it fades out
};

}  // namespace fg
