#pragma once

#include "stage/stage.h"

namespace stage {

// Plays a screen with its player, and writes FOLDER/CLASS-1.png and so on: its start, its end, and even steps between.
void photograph(const Options& options, const Audience& audience, const std::string& folder, int pictures);

}  // namespace stage
