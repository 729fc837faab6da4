// What the germ games have in common.
#pragma once

#include "game/common/props.h"

namespace game {

// One of the four squeaks of a beaten germ.
void playKillSound();
// The puff that a germ of kind 1 to 5 goes up in.
void addKillPuff(Node* parent, int kind, Vec2 position);
// The four germs that peek from holes and fall through the microscope, well and dizzy.
inline std::string germPicture(int kind) { return fmt::format("FSB2_Jurms{}.png", kind); }
inline std::string dizzyGermPicture(int kind) { return fmt::format("FSB2_JurmsKill{}.png", kind); }

// A point just above the screen, from `leftmost` to the right-hand side.
Vec2 pointAboveScreen(int leftmost);
// Eight to ten seconds of sinking to somewhere below the screen.
Action sinkAway();

// Blood cells that tumble down behind a game and play no part in it.
struct FallingCells {
  void dropOne(Node* parent) const;

  std::array<const char*, 3> pictures;
  int leftmost, widestTurn;
};

// Things thrown up from below the screen start in one of three lanes and land to one side, by plain random draws.
Vec2 throwStart(std::uint32_t draw);
Vec2 throwLanding(std::uint32_t draw);

}  // namespace game
