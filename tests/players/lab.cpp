#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

constexpr Vec2 kDish{390, 278};

// The dropper that is out of its bottle, or else one that still holds something.
std::optional<Vec2> dropperToTap(const Sight& sight) {
  std::optional<Vec2> choice;
  for (const Seen& level : sight.all("LV_BottleDropColor?.png")) {
    if (*level.percent > 0 && (!choice || level.centre().y < choice->y - 50)) choice = level.centre();
  }
  return choice;
}

void bench(Hand& hand) {
  const Sight sight = hand.look();
  if (const auto mixed = sight.find("LV_PlateMix.png")) {
    if (sight.find("LV_BloodMachine.png")) hand.drag(mixed->centre(), {390, 460});
  } else if (const auto dropper = dropperToTap(sight)) {
    hand.tap(*dropper);
    hand.wait(0.4f);
  } else if (const auto tube = sight.find("LV_BloodTube.png")) {
    if (tube->opacity == 255) hand.drag(tube->centre(), kDish);
  } else if (sight.any("LV_PlateColorDrops.png").opacity == 255) {
    hand.drag(sight.find("LV_PlateDrop.png")->centre(), kDish);
  } else if (const auto stick = sight.find("LV_StickUse?.png")) {
    constexpr Vec2 kTip{-20, -115};
    hand.press(stick->centre());
    hand.rub(kDish - kTip, {60, 0}, 4);
  }
}

// Follows the nearest pair of eyes with the lens, which floats above the finger.
void darkHunt(Hand& hand) {
  constexpr Vec2 kLens{0, 100};
  const auto lens = hand.find("LJV1_MirrorUp.png");
  if (!lens) return;
  hand.press(lens->centre() - kLens);
  for (int steps = 0; steps < 300; ++steps) {
    const auto eyes = hand.look().all("LJV1_JurmsEye?.png");
    if (eyes.empty()) return;
    const auto distance = [&](const Seen& pair) { return glm::distance(pair.centre() - kLens, hand.position()); };
    hand.moveTowards(std::ranges::min(eyes, {}, distance).centre() - kLens);
  }
}

// Taps a germ that has sunk clear of the bar and the buttons.
void tapFallingGerm(Hand& hand, const std::string& picture) {
  for (const Seen& germ : hand.look().all(picture)) {
    if (germ.centre().y < 0 || germ.centre().y > 680) continue;
    hand.tap(germ.centre());
    return hand.wait(0.5f);
  }
}

// The poster hangs in front of every falling germ.
void germPicking(Hand& hand) {
  if (const auto portrait = hand.find("FSB2_Jurms?.png")) tapFallingGerm(hand, portrait->file);
}

void germGun(Hand& hand) { tapFallingGerm(hand, "FSB2_Jurms?.png"); }

void syrupCare(Hand& hand) {
  constexpr Vec2 kFace{390, 490};
  if (const auto spoon = hand.find("HSD_SpoonUse.png")) {
    if (hand.find("HSD_SpoonDrink?.png")) hand.drag(spoon->centre(), kFace);
    return;
  }
  if (hand.choose(3) == 0) {
    for (const Seen& arrow : hand.look().all("HBV_NextButton.png")) {
      if (arrow.opacity == 255) hand.tap(arrow.centre());
    }
    hand.wait(0.6f);
  }
  const auto bottles = hand.look().all("HSD_PnlItem?.png");
  if (!bottles.empty()) hand.drag(bottles[hand.choose(bottles.size())].centre(), kFace);
}

const Player kPlayers[] = {
    {"LaboratoryView", {6, 0}, {1, 2}, bench},      {"LabJurmKillView1", {6, 2}, {3}, darkHunt},
    {"LabJurmKillView2", {6, 2}, {3}, germPicking}, {"LabJurmKillView3", {6, 2}, {3}, germGun},
    {"HairSyrupDrink", {6, 3}, {4}, syrupCare},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "LabJurmKillView1",
     .movesOnAfterAWin = {{"FSV1_BloodShell2.png"}},  // the win sets five cells drifting
     // The lens in the dark stops where it is let go, and the finger box under it.
     .goesAnywhere = {"LJV1_Mirror.png", "LJV1_MirrorUp.png", "DummyInterSect.png"}},
    // The falling germs and cells fall on.
    {.screen = "LabJurmKillView2",
     .movesOnAfterAWin = {{"FSV1_BloodShell*.png"}, {"LJV2_BloodShell.png"}, {"FSB2_Jurms*.png"}}},
    {.screen = "LabJurmKillView3",
     .movesOnAfterAWin = {{"FSV1_BloodShell*.png"}, {"LJV2_BloodShell.png"}, {"FSB2_Jurms*.png"}}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
