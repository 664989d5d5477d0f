// The sheep info panel of the battle room, between rounds: its row, the nine info toggles
// `info1_on` .. `info9_on` (one kind with its base number) that open, switch and close it, its
// backdrop `infoui` and the white clover icon `whiteclovershowobj` shown beside the grade
// price. The panel's buttons (grade-up, reset, talent swap) are in sheep_buttons.hpp; the
// battle HUD writes the panel's lines from the base's texts.
#pragma once

#include <string>

#include "platform/object.hpp"

namespace fg {

struct PanelRow;

// Opened by the nine info toggles; closed by a release at the top or bottom strip or in the top
// right corner, and by the back key. A closing also hides the white clover icon.
extern const PanelRow kSheepInfoPanel;

// Where the panel's parts are created; each hangs from its top left corner.
inline constexpr double kInfoBackdropX = 0, kInfoBackdropY = 335;
inline constexpr double kGradeUpX = 211, kGradeUpY = 405;
inline constexpr double kResetX = 256, kResetY = 405;
inline constexpr double kSwapX = 770, kSwapY = 360;
// The white clover icon, between "Need" with the grade price and "to upgrade".
inline constexpr double kWhiteCloverIconX = 88, kWhiteCloverIconY = 401;

// The sheep level from which the talent swap is offered.
inline constexpr double kSwapFromLevel = 5;

// The family name under which the nine toggles are found together.
inline constexpr std::string_view kInfoToggleFamily = "info_toggles";

// Info toggle N: shown while base N's panel is open, and taking taps hidden or shown.
class info_on final : public Object {
 public:
  enum Alarm : int { texts = 0 };  // builds base N's panel texts
  info_on(World& w, int base);
  static std::string kind_name(int base);  // "info1_on" .. "info9_on"
  int base() const { return base_; }

  void on_release() override;
  void on_alarm(int index) override;

 private:
  bool guard_allows() const;
  void open();
  int base_;
};

// The panel's backdrop: it exists exactly while a panel is open. It also marks the place of
// the reset button, which is never shown.
class infoui final : public Object {
 public:
  explicit infoui(World& w);
  void on_draw(Canvas& canvas) override;
};

class whiteclovershowobj final : public Object {
 public:
  explicit whiteclovershowobj(World& w);
};

}  // namespace fg
