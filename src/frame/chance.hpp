// The game's percent roll: a whole number drawn from 0..100 succeeds when it is at most p, so p
// counts p + 1 chances in 101.
#pragma once

#include "platform/random.hpp"

namespace fg {

inline bool percent_roll(Random& random, double p) { return random.irandom(100) <= p; }

}  // namespace fg
