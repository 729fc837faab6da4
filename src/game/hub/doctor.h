#pragma once

#include "game/common/props.h"

namespace game {

// The boy doctor or the girl, with equal chance, each at a place of its own.
inline Skeleton* addDoctor(Node* parent, Vec2 boysPlace, Vec2 girlsPlace, float scale) {
  const bool boy = randomInt(1, 2) == 1;
  return parent->place(std::make_unique<Skeleton>(boy ? "JsonDoctorBoy" : "JsonDoctorGirl"),
                       boy ? boysPlace : girlsPlace, {.scale = scale});
}

constexpr const char* kDoctorStands = "Animation_1";
constexpr const char* kDoctorWaves = "Animation_2";

inline float standAndWaveSeconds(const Skeleton* doctor) { return doctor->duration(0) + doctor->duration(1); }

}  // namespace game
