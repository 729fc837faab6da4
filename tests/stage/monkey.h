// A toddler: taps and drags with several fingers, mostly at things on the screen, and finds the back key too.
#pragma once

#include "stage/stage.h"

namespace stage {

// Stops early, with all fingers lifted, if `enough` holds.
void monkey(Stage& stage, double seconds, const std::function<bool()>& enough = {});

// The monkey and the screens' players take turns for so long, from `options.screen` until the game leaves it, or
// from the title wherever it goes. Then the player has to finish the screen that runs. Every fault found is an error
// event. Returns the game time that went by.
double toddle(const Options& options, const Audience& audience, double seconds);

}  // namespace stage
