// The element tabs `elementselectobj1` .. `elementselectobj6`: one class with its element N.
// A release over tab N selects element N for the tower buttons and the strip and ends the
// farm's tower selection; a press clears the crystal sub-view and keeps the target cell
// `gridno`, putting it back five frames later. A tab's visibility is its highlight; hidden, it
// takes taps all the same. No handler tests a guard: the tabs act in either room, whatever
// panel or dialog is open.
#pragma once

#include "platform/object.hpp"

namespace fg {

class elementselectobj final : public Object {
 public:
  enum Alarm : int { put_back_gridno = 1 };
  static constexpr double kKeepFrames = 5;
  elementselectobj(World& w, int element);  // 1..6
  int element() const { return element_; }

  void on_create() override;
  void on_alarm(int index) override;
  void on_press() override;
  void on_release() override;

  double selectedgrid = 0;  // `gridno` at the latest press

 private:
  int element_;
};

}  // namespace fg
