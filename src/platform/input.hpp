// Input events as the back ends deliver them: positions are view positions (0..800, 0..480).
#pragma once

namespace fg {

// Key codes follow upper-case letters and digits by their character code (77 is "m").
inline constexpr int kKeyM = 77;

struct InputEvent {
  enum class Type { press, move, release, key, back, quit };
  Type type = Type::press;
  double x = 0;
  double y = 0;
  int key = 0;
};

}  // namespace fg
