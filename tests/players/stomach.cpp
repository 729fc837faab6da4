#include <fmt/core.h>

#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

// The scanner's pictures are mostly empty: it is held this far to the right of their middle.
constexpr Vec2 kToScanner{320, 0};

void scanBelly(Hand& hand, const Seen& probe) {
  hand.press(probe.centre() + kToScanner);
  for (const Vec2 place : {Vec2{330, 540}, Vec2{450, 520}, Vec2{398, 400}}) hand.moveTo(place, 200);
}

void firstScreen(Hand& hand) {
  const Sight sight = hand.look();
  const auto machine = sight.find("SSV_UseSonoMachine.png"), tube = sight.find("SSV_PnlTube.png");
  if (const auto syringe = sight.find("BS_Injection.png")) {
    syringe->rotation == 0 ? hand.drag(syringe->centre(), {480, 430}) : hand.tap(syringe->centre());
    hand.wait(1);
  } else if (const auto line = sight.find("BS_BloodFillEmpty1.png")) {
    hand.tap(line->centre());
  } else if (const auto panel = sight.find("SSV_PnlScanMachin.png")) {
    hand.drag({100, panel->centre().y}, {617, 300});
  } else if (machine && tube) {
    hand.drag(tube->centre(), {617, 400});
  } else if (machine) {
    hand.drag({600, 400}, {300, 450});
  } else if (const auto probe = sight.find("SSV_UseSonoMove.png")) {
    hand.wait(0.6f);
    scanBelly(hand, *probe);
  }
}

void dirtAndMatching(Hand& hand) {
  constexpr Vec2 kTipsFromFinger{110, -30};
  const Sight sight = hand.look();
  const auto tongs = sight.find("HSV_UseTool1.png"), bin = sight.find("STV1_DustbinFront.png");
  const auto dirt = sight.all("STV1_Dirt?.png");
  if (const auto thumbnail = sight.find("STV1_ThumbItem?.png")) {
    const char number = thumbnail->file[thumbnail->file.size() - std::size(".png")];
    hand.drag(thumbnail->centre(), sight.any(fmt::format("STV1_UseItem{}_1.png", number)).centre());
  } else if (tongs && bin && !dirt.empty()) {
    hand.press(tongs->centre());
    hand.moveTo(dirt.front().centre() - kTipsFromFinger);
    hand.moveTo(bin->centre() + Vec2{0, 50} - kTipsFromFinger);
  } else if (const auto medicine = sight.find("STV1_Medicine.png")) {
    hand.drag(medicine->centre(), {596, 630});
  }
}

// Straights stand upright, and corners open towards the middle of their bend.
bool joinsUp(const Seen& pipe) {
  const int angle = std::lround(pipe.rotation);
  if (pipe.file == "STV2_PipePart1.png") return angle % 180 == 0;
  const Vec2 place = pipe.centre();
  if (place.y < 500) return angle == (place.x < 300 ? 0 : 270);
  return angle == (place.x < 470 ? 90 : 180);
}

void pipePuzzle(Hand& hand) {
  if (const auto glass = hand.find("STV2_GlassFront.png")) return hand.drag(glass->centre(), {590, 540});
  hand.wait(0.4f);
  for (const Seen& pipe : hand.look().all("STV2_PipePart?.png")) {
    if (!joinsUp(pipe)) return hand.tap(pipe.centre());
  }
}

void capsuleFight(Hand& hand) {
  for (const Seen& glove : hand.look().all("STV3_BoxingPunch.png")) {
    if (glove.opacity == 255) hand.tap(glove.centre());
    hand.wait(0.1f);
  }
}

void medicine(Hand& hand) {
  hand.wait(0.7f);
  if (hand.choose(3) == 0) return hand.tap(hand.look().all("HBV_NextButton.png")[hand.choose(2)].centre());
  const auto bottles = hand.look().all("SMV_PnlBottle?.png");
  if (!bottles.empty()) hand.drag(bottles[hand.choose(bottles.size())].centre(), {390, 420});
}

void magnifier(Hand& hand) {
  hand.press({394, 620});
  hand.rub({394, 440}, {0, 180}, 3);
}

const Player kPlayers[] = {
    {"StomachSurgeryView", {9, 0}, {1, 2}, firstScreen}, {"StomachTreatmentView1", {9, 2}, {3}, dirtAndMatching},
    {"StomachTreatmentView2", {9, 2}, {3}, pipePuzzle},  {"StomachTreatmentView3", {9, 2}, {3}, capsuleFight},
    {"StomachMedicineView", {9, 3}, {4}, medicine},      {"MagnifyDemo", {9, 0}, {}, magnifier, false},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "StomachSurgeryView",
     // The scanner probe: its hint shows how to move it over the belly, and the screen shows it once.
     .noHintAfterAMiss = {"SSV_UseSonoMove.png"},
     .goesAsItIsLetGo = {{"BS_Injection.png", "Round_indication.png"}},  // the syringe released elsewhere
     .soundsAtItsEnd = {"x_ray_revel.mp3"},                              // the probe shows on what lies under it
     // The scanner, 320 to the left of the finger and 20 under it, follows it only left of 650 and below 800; the
     // probe, 320 to the left of the finger, only left of 600.
     .limits = {{"SSV_UseSonoMachine.png", {{-kFar, -kFar}, {330 + kLimitSlack, 780 + kLimitSlack}}},
                {"SSV_UseSonoMove.png", across(-kFar, 280)}}},
    {.screen = "StomachTreatmentView1",
     // The matching game after the dirt shows no hint: only the medicine and the tongs are shown the way again.
     .hintedAgainOnly = {"STV1_Medicine.png", "HSV_UseTool1*"},
     .goesAsItIsLetGo = {{"HSV_UseTool1.png", "arrow.png"}}},  // the tongs let go of a dirt bit
    // The walking capsule stops its steps as it comes to each germ, and hides to fight it.
    {.screen = "StomachTreatmentView3", .runsByItself = {{"sfxCharRun.mp3", "STV3_Capsule"}}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
