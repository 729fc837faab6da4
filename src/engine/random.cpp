/*
 * Three generators run apart, so drawing from one never shifts the numbers of another.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 shared, plain, decorative;

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float unit(std::mt19937& source) { return static_cast<float>(source() >> 8) / (1 << 24); }

}  // namespace

void seedRandom(std::uint32_t seed) {
  std::uint32_t stream = 0;
  for (std::mt19937* source : {&shared, &plain, &decorative}) {
    // The stream's number joins the seed, or all three would give the same numbers.
    std::seed_seq sequence{seed, stream++};
    source->seed(sequence);
  }
}

int randomInt(int lowest, int highest) { return std::uniform_int_distribution{lowest, highest}(shared); }
float randomUnit() { return unit(shared); }
std::uint32_t plainRandom() { return plain(); }
float plainUnit() { return plainRandom() / 4294967295.0; }
float decorativeUnit() { return unit(decorative); }

}  // namespace engine
