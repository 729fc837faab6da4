// What the hair level's lice have in common.
#pragma once

#include "game/common/germs.h"

namespace game {

// A beaten louse's name.
constexpr const char* kDead = "Dead";

inline std::string lousePicture(int frame) { return fmt::format("HSV_ZooMove{}.png", frame); }

// One round of the legs, on the spot.
inline Action louseSteps() { return frames(0.3f, numbered("HSV_ZooMove{}.png", 5)); }

// The louse stops whatever it was doing, goes dizzy and squeaks.
inline void squash(Sprite* louse) {
  louse->setName(kDead);
  louse->stopActions();
  louse->setPicture("HTV_ZooKill.png");
  playKillSound();
}

}  // namespace game
