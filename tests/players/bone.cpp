#include "stage/player.h"

namespace stage {
namespace {

// Holds the scan line on the ringed crack, trembling a little, until it has been photographed.
void scan(Hand& hand, const Seen& head, Vec2 crack) {
  hand.wait(0.5f);  // the head cannot be taken while it glides
  hand.press({300, head.centre().y});
  for (int rubs = 0; rubs < 150; ++rubs) {
    hand.rub({300, crack.y - 20}, {6, 0}, 1);
    if (const auto ring = hand.find("Round_indication.png")) crack = ring->centre();
  }
}

void firstScreen(Hand& hand) {
  const Sight sight = hand.look();
  const auto head = sight.find("BS_XrayMachine2.png"), ring = sight.find("Round_indication.png");
  if (!sight.find("BS_Light.png")) {
    hand.tap({630, 800});
  } else if (const auto off = sight.find("BS_XrayMSwitchOff.png")) {
    hand.tap(off->centre());
  } else if (head && ring) {
    scan(hand, *head, ring->centre());
  } else if (const auto line = sight.find("BS_BloodFillEmpty1.png")) {
    hand.tap(line->centre());
  } else if (const auto syringe = sight.find("BS_Injection.png")) {
    hand.drag(syringe->centre(), {480, 430});
  }
}

const Player kPlayers[] = {
    {"BoneSurgeryView", {2, 0}, {1, 2}, firstScreen},
};

}  // namespace
}  // namespace stage
