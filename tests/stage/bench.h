#pragma once

#include <string>

namespace stage {

// Prints the performance table, for one screen or, with no name, for the whole game.
// Its unit is one blended full-screen layer, timed in the same run.
void printBenchmark(const std::string& onlyScreen);

}  // namespace stage
