#pragma once

#include "engine/geometry.h"

namespace engine {

// One finger, in the window's units.
struct Touch {
  int finger = 0;
  Vec2 position{}, previous{};
  // The touch ends because input went off or the game went to the background, not because the player chose to.
  bool cancelled = false;
};

// A listener's answer to the start of a touch.
enum class Claim {
  none,
  share,    // follow this finger, and let the listeners behind have it too
  swallow,  // follow this finger, and hide it from the listeners behind
};

enum class Key { back, other };

}  // namespace engine
