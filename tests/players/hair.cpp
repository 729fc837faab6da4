#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

// Both tools are aimed by their pictures: the tweezers by their tips, the spray by the middle of its jet.
void pluckTheDust(Hand& hand, Vec2 tweezers) {
  constexpr Vec2 kTips{115, 12}, kTray{660, 435};
  hand.press(tweezers);
  for (int tries = 0; tries < 8; ++tries) {
    const auto dust = hand.find("Hair_Dust_?");
    if (!dust) return;
    hand.moveTo(dust->centre() - kTips);
    hand.moveTo(kTray - kTips);
  }
}

void sprayTheSmoke(Hand& hand, Vec2 bottle) {
  constexpr Vec2 kJet{100, 180};
  hand.press(bottle);
  for (const Seen& patch : hand.look().all("Hair_Smoke_?")) hand.rub(patch.centre() - kJet, {15, 0}, 1);
}

void firstScreen(Hand& hand) {
  const Sight sight = hand.look();
  if (const auto tweezers = sight.find("HSV_PanelTool1.png")) {
    hand.wait(1.1f);  // a touch this soon after the last would not take the tool
    pluckTheDust(hand, tweezers->centre());
  } else if (const auto bottle = sight.find("HSV_PanelTool2.png")) {
    hand.wait(1.1f);
    sprayTheSmoke(hand, bottle->centre());
  } else if (const auto catcher = sight.find("HSV_PanelTool3.png")) {
    hand.drag(catcher->centre(), {300, 670});
  }
}

void liceAndNits(Hand& hand) {
  constexpr Vec2 kMouth{0, -230}, kHandle{384, 860};
  if (const auto louse = hand.find("HSV_ZooMove?.png")) {
    hand.tap(louse->centre());
    hand.wait(1);
  } else if (const auto tube = hand.find("HTV1_UseTool1.png"); tube && tube->box.contains(kHandle)) {
    hand.wait(0.5f);
    hand.press(kHandle);
    for (const Seen& nit : hand.look().all("HSV_ZooEgg.png")) hand.moveTo(nit.centre() - kMouth);
  }
}

// Only those that have risen well clear of the front of the hair.
void jumpingGerms(Hand& hand) {
  for (const Seen& germ : hand.look().all("HTV2_UseZoo?.png")) {
    if (germ.centre().y < 420) continue;
    hand.tap(germ.centre());
    return hand.wait(0.3f);
  }
}

void combAndLice(Hand& hand) {
  for (const Seen& louse : hand.look().all("HSV_ZooMove?.png")) {
    if (louse.centre().y > 240) continue;
    hand.tap(louse.centre());
    return hand.wait(0.3f);
  }
  const auto comb = hand.find("HTV3_CompUse1.png");
  if (comb && comb->opacity == 255 && comb->centre().y > 750) hand.drag(comb->centre(), {384, 280});
}

void hairOilCare(Hand& hand) {
  if (hand.choose(2) == 0) {
    hand.tap(hand.look().all("HBV_NextButton.png").at(hand.choose(2)).centre());
    hand.wait(0.6f);
  }
  const auto oils = hand.look().all("HOV_PanelOil?.png");
  if (!oils.empty()) hand.drag(oils[hand.choose(oils.size())].centre(), {390, 620});
}

const Player kPlayers[] = {
    {"HairSurgeryView", {5, 0}, {1, 2}, firstScreen}, {"HairTreatView1", {5, 2}, {3}, liceAndNits},
    {"HairTreatView2", {5, 2}, {3}, jumpingGerms},    {"HairTreatView3", {5, 2}, {3}, combAndLice},
    {"HairOilView", {5, 3}, {4}, hairOilCare},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "HairTreatView1",
     .noHintAfterAMiss = {"HTV1_UseTool1.png"},  // the vacuum: the screen's one hint is the figure on the first louse
     .praiseBeforeItsRow = 3,                    // at the tenth nit, as the vacuum goes up
     // The vacuum tube, 500 above the finger, follows its height only above 180.
     .limits = {{"HTV1_UseTool1.png", above(680)}}},
    // No more germs jump in; those out jump on.
    {.screen = "HairTreatView2", .movesOnAfterAWin = {{"HTV2_UseZoo*.png"}}},
    // After a missed stroke the hand leads the comb down to 330, but a stroke ends only at the stop box, at 310.12 or
    // below.
    {.screen = "HairTreatView3", .handStopsShort = {"HTV3_CompUse1.png"}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
