// How one screen asks for another without knowing its class. screen_table.cpp knows them all.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/scene.h"

namespace game {

// clang-format off
enum class ScreenId {
  title, lobby, entryRoom,
  faceFirst, virusNet, germHoles, slicing, dropCatching, tubeCare,
  boneFirst, boneJigsaw, calciumCatcher, colouring, bandageCare, dental,
  eyeFirst, eyeChart, watches, lensFitting, balloonPopping, spotTheDifference, balloonColours, gogglesCare,
  hairFirst, liceAndNits, jumpingGerms, combAndLice, hairOilCare,
  laboratoryBench, darkHunt, germPicking, germGun, syrupCare,
  lungsFirst, laserCleaning, oxygenBubbles, paddleGame, mouthSprayCare,
  stomachFirst, dirtAndMatching, pipePuzzle, capsuleFight, medicineCare, magnifier,
  ambulanceRace, helicopterRescue,
};
// clang-format on

struct ScreenEntry {
  ScreenId id;
  const char* name;  // of its class
  std::unique_ptr<engine::Scene> (*createScene)();
};

std::span<const ScreenEntry> allScreens();
// Null if the screen is not in the table.
const ScreenEntry* findScreen(ScreenId id);

}  // namespace game
