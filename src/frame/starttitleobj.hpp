// The starting room's only object until the main page exists: the game's title and a prompt.
#pragma once

#include "platform/object.hpp"

namespace fg {

class starttitleobj final : public Object {
 public:
  explicit starttitleobj(World& w);
  void on_draw(Canvas& canvas) override;
};

}  // namespace fg
