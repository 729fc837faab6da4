/*
 * Loads patient skeletons on first request and keeps them for later calls, and adjusts counters in
 * the store.
 */
#include "game/app/state.h"

#include <fmt/core.h>

#include <climits>

#include "engine/engine.h"

namespace game {

const Skeleton& patientSkeleton(int look) {
  auto& skeleton = skeleRendererMainChar.at(look)[fmt::format("CharacterMain_{}", look)];
  if (!skeleton) skeleton = std::make_unique<Skeleton>(fmt::format("jsonCharacter{}", look));
  return *skeleton;
}

int addToStored(const std::string& key, int change) {
  // The sum is made in 64 bits so that it cannot overflow before the clamp: INT_MAX + 1 stays
  // INT_MAX.
  const int value = std::clamp<std::int64_t>(std::int64_t{store().number(key)} + change, INT_MIN, INT_MAX);
  store().set(key, value);
  store().flush();
  return value;
}

}  // namespace game
