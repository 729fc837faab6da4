// The masked x-ray view, which the scanner's monitor and the magnifier show.
#pragma once

#include "game/common/props.h"

namespace game {

// The part of the x-ray picture that goes with a finger at this point of the window. It is in the picture's pixels,
// measured from the top-left corner.
Rect xrayCutAt(Vec2 windowPoint);

// That part seen through the mask, on a new render texture of the mask's size. It is clear beyond the picture's edge.
std::unique_ptr<Sprite> maskedXray(const Rect& cut);

}  // namespace game
