// What the screens of the lungs level have in common.
#pragma once

#include "game/common/germs.h"
#include "game/common/progress_bar.h"

namespace game {

// A germ's kind is also the kind of its puff.
constexpr int kGreenGerm = 1, kPurpleGerm = 2;
inline int anyLungGerm() { return randomInt(kGreenGerm, kPurpleGerm); }
inline std::string lungGermPicture(int kind) { return fmt::format("LTV1_Jurm{}.png", kind); }

// The names of a germ in play and of a beaten one.
constexpr const char *kShowed = "Showed", *kKilled = "Killed";

// The upright bar waits off screen until it slides to its place at the right edge.
constexpr Vec2 kBarAtSide{730, 540};
inline ProgressBar* addSideBar(Node* screen) {
  return addProgressBar(screen, offRight(kBarAtSide), {.rotation = kUpright});
}

}  // namespace game
