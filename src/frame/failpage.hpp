// The fail page after a defeat: `failpagecontrol` shows a hint, plays the fail sound and goes
// back to the main page at the first released tap, at the back key, or by itself after 1000
// frames, without a fade-out.
#pragma once

#include "platform/object.hpp"

namespace fg {

class Catalog;

class failpagecontrol final : public Object {
 public:
  enum Alarm : int { leave = 0, sound = 1 };
  static constexpr double kStayFrames = 1000;
  explicit failpagecontrol(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_back_key() override;
  void on_global_release() override;
  void on_draw(Canvas& canvas) override;

 private:
  void back_to_main_page();
};

inline constexpr const char* kFailHint = "Explore Vortex Portal to Upgrade.";

// The fail sound, for the catalogue.
void add_failpage_catalog(Catalog& catalog);

}  // namespace fg
