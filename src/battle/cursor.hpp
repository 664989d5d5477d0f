// The battle HUD `cursor`: the one drawer of the battle room's texts. Each frame it writes, in a
// fixed order, the spell prices, the wallet line between rounds, the chest counts, the panels'
// texts, the progress and result of timed actions and the texts of the message boxes and
// dialogs. It keeps no state; what it shows follows the objects and values it reads.
#pragma once

#include "platform/object.hpp"

namespace fg {

class Canvas;

class cursor final : public Object {
 public:
  explicit cursor(World& w);
  void on_draw(Canvas& canvas) override;
};

// Where the wallet line stands below the view's top, and its columns.
inline constexpr double kWalletBelowViewTop = 442;
inline constexpr double kWalletGateX = 40, kWalletGoldX = 190, kWalletLeafX = 375,
                        kWalletCloverX = 467;

}  // namespace fg
