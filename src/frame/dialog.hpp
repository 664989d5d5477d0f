// The shared yes/no dialog: `dialogobj` puts up its Yes and No buttons and a half-dark overlay;
// Yes runs the action of the code in `yesnofunction`, No only closes. The No button also closes
// the settings dialog.
#pragma once

#include "platform/object.hpp"

namespace fg {

class Catalog;

class dialogobj final : public Object {
 public:
  explicit dialogobj(World& w);
  void on_create() override;
  void on_step() override;

  // In the farm: the tower kind and tab the question was asked about.
  double currenttower = 0;
  double currenttoweroption = 0;
};

class yesobj final : public Object {
 public:
  explicit yesobj(World& w);
  void on_release() override;
};

class noobj final : public Object {
 public:
  explicit noobj(World& w);
  void on_release() override;
};

// Where the dialog puts its parts, and the buttons' scale over their picture.
inline constexpr double kDialogX = 400, kDialogY = 200;
inline constexpr double kYesX = 250, kNoX = 435, kDialogButtonY = 220;
inline constexpr double kDialogButtonXscale = 1.4, kDialogButtonYscale = 1.3;

// Removes every `dialogobj`, `yesobj`, `noobj` and half-dark overlay; the question stays set.
void close_yesno_dialog(World& world);

// The pictures of the dialog and its buttons.
void add_dialog_catalog(Catalog& catalog);

}  // namespace fg
