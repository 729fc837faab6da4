// The two random sources. The platform seeds both, so the same seed and the same touches give the same game.
//
// C++ leaves the order of a call's arguments open: give each draw a statement of its own, or draw inside braces.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);

// The shared source.
int randomInt(int lowest, int highest);
float randomUnit();  // in [0, 1)

// The plain source.
std::uint32_t plainRandom();
float plainUnit();  // in [0, 1]

// For looks alone: drawing from it changes nothing in the game.
float decorativeUnit();

}  // namespace engine
