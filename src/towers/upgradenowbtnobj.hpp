// The tower panel's action button `upgradenowbtnobj`: its face follows the open tab; a release
// levels up or evolves the selected kind, or asks whether to smash a spare copy of it, and
// every release and every smash ends with the panel's refresh requests and the save.
#pragma once

#include <string>

#include "platform/object.hpp"

namespace fg {

class upgradenowbtnobj final : public Object {
 public:
  // Set to 1 by the Yes of the destroy question: the smash runs in the next frame.
  enum Alarm : int { smash_pending = 0 };
  explicit upgradenowbtnobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;

  // What the last smash gained, as its message told it.
  double currentore = 0;
  std::string currentspirit;
  std::string currentcrystal;

 private:
  void follow_tab();
};

// The yes-no code of the destroy question.
inline constexpr int kDestroyQuestionCode = 11111;
// Where the tower panel puts the button.
inline constexpr double kUpgradeNowX = 462, kUpgradeNowY = 387;

}  // namespace fg
