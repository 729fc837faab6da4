#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

// Swerves when a car comes down the ambulance's lane.
void race(Hand& hand) {
  constexpr float kLaneWidth = 180, kMiddle = 384;
  const Vec2 ambulance = hand.look().any("QV_MWCR_Ambulance_Dummy.png").centre();
  const auto car = hand.find("QV_MWCR_Car_*.png");
  if (!car || car->centre().y < ambulance.y || std::abs(car->centre().x - ambulance.x) > kLaneWidth / 2) return;

  const bool inTheMiddle = std::abs(ambulance.x - kMiddle) < kLaneWidth / 2;
  const float side = hand.choose(2) ? kLaneWidth : -kLaneWidth;
  hand.wait(0.25f);
  hand.tap({inTheMiddle ? kMiddle + side : kMiddle, 100});
  hand.wait(0.3f);
}

// How far above the trolley's floor the next person waits. A child who has been round once knows who comes next.
float climbNeeded(const Sight& sight) {
  const Rect trolley = sight.any("QV_MW_Helicopter_Trolly.png").box;
  std::optional<Vec2> next;
  for (const Seen& thing : sight.everything()) {
    const bool waits = thing.file.starts_with("QV_MWHR_Character") && thing.visible && thing.tag != 0;
    if (waits && thing.centre().x > trolley.min.x && (!next || thing.centre().x < next->x)) next = thing.centre();
  }
  return next ? next->y - trolley.min.y : 0;
}

void rescue(Hand& hand) {
  if (climbNeeded(hand.look()) < 40) return;
  hand.press({600, 300});
  while (climbNeeded(hand.look()) > 0) hand.wait(0.1f);
}

const Player kPlayers[] = {
    {"QV_MW_CarRacing_View", {}, {}, race},
    {"QV_MW_HelicopterRescue_View", {}, {}, rescue},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    // The ambulance races on, wherever it stands across the road, until the race ends.
    {.screen = "QV_MW_CarRacing_View", .runsByItself = {{"ambulance_siren.mp3", ""}}},
    {.screen = "QV_MW_HelicopterRescue_View",
     .win = Facts::Win{"QV_MWHR_RescuHint.png", true},  // the last mark of a person still to save
     // The city scrolls on until the lobby opens, though the helicopter hovers.
     .movesOnAfterAWin = {{"QV_MW_HR_BG_*.png", Facts::MovesOn::any}, {"QV_MW_HR_Home_*.png", Facts::MovesOn::any}},
     // The helicopter flies on while it rests on the floor, until the game ends.
     .runsByItself = {{"sfx_helicopter_fly.mp3", ""}}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
