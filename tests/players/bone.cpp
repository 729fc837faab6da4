#include <fmt/core.h>

#include "stage/facts.h"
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

void jigsaw(Hand& hand) {
  for (const char* number : {"1", "2", "3", "4", "5"}) {
    const auto piece = hand.find(fmt::format("BS_PUpItem{}.png", number));
    const auto outline = hand.find(fmt::format("BS_PBackItem{}.png", number));
    if (piece && glm::distance(piece->centre(), outline->centre()) > 5) hand.drag(piece->centre(), outline->centre());
  }
}

// Holds the box open until a bomb comes near. The tutorial's taps come about by themselves, as a turn ends.
void calciumCatcher(Hand& hand) {
  const Vec2 box = hand.look().any("BCM_BoneBox1.png").centre();
  const auto bombIsNear = [&] {
    const Rect near = Rect::around(box + Vec2{0, 150}, {440, 500});
    return std::ranges::any_of(hand.look().all("BCM_Calcium[56].png"),
                               [&](const Seen& bomb) { return near.contains(bomb.centre()); });
  };
  if (bombIsNear()) return;
  hand.press(box);
  for (int steps = 0; steps < 180 && !bombIsNear(); ++steps) hand.wait(1 / 60.f);
}

// Scribbles over some of the parts, each with another pencil.
void colouring(Hand& hand) {
  hand.wait(1.2f);
  // The paper first, from its corner, and then the parts from their middles.
  std::vector<Seen> areas = hand.look().all("obj*");
  areas.insert(areas.begin(), hand.look().any("ColorOuterBg.png"));
  for (const Seen& part : areas) {
    if (hand.choose(5) == 0) {
      hand.tap(hand.look().all("HBV_NextButton.png").at(hand.choose(3) / 2).centre());
      hand.wait(1.2f);
    }
    const std::vector<Seen> pencils = hand.look().all("Color_Pencil1.png");
    if (pencils.empty()) continue;
    hand.tap(pencils[hand.choose(pencils.size())].centre());
    hand.press(&part == &areas.front() ? part.box.max - Vec2{110, 16} : part.centre());
    for (float y = part.box.max.y - 10; y > part.box.min.y; y -= 28) {
      for (const float x : {part.box.min.x, part.box.max.x}) hand.moveTo({x, y}, Hand::kTopSpeed);
    }
  }
  hand.tap(hand.look().any("setting_Next.png").centre());
}

void bandageCare(Hand& hand) {
  hand.wait(0.7f);
  if (const auto done = hand.find("setting_Next.png"); done && done->opacity == 255) return hand.tap(done->centre());
  if (hand.choose(2) == 0) return hand.tap(hand.look().all("HBV_NextButton.png").front().centre());
  const std::vector<Seen> bandages = hand.look().all("HBV_PanelItem?.png");
  if (!bandages.empty()) hand.drag(bandages[hand.choose(bandages.size())].centre(), {440, 400});
}

// There is nothing to win: it wiggles the teeth, one after another.
void dental(Hand& hand) {
  for (const Seen& tooth : hand.look().all("DSV_Tooth*")) {
    hand.press(tooth.centre());
    hand.rub(tooth.centre(), {0, 8}, 2);
    hand.moveTo(tooth.centre());
  }
}

const Player kPlayers[] = {
    {"BoneSurgeryView", {2, 0}, {1, 2}, firstScreen},     {"BoneJointJigshow", {2, 2}, {3}, jigsaw},
    {"BoneCalciumMiniGame", {2, 2}, {3}, calciumCatcher}, {"ColorThePictureMiniGame", {2, 2}, {3}, colouring},
    {"HandBandageView", {2, 3}, {4}, bandageCare},        {"DentalSurgeryView", {2, 0}, {}, dental, false},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "BoneSurgeryView",
     // The x-ray's rings pulse on the crack that the machine's head is to be moved over, and that its detector line
     // is to rest on for two ticks, which the head that carries the line covers long before.
     .marksWhereAToolGoes = {"Round_indication.png"},
     .coverTheirMarkEarly = {"BS_XrayMachine2.png"},
     .goesAsItIsLetGo = {{"BS_Injection.png", "Round_indication.png"}},  // the injection let go off the arm
     .soundsAtItsEnd = {"machineRunning.mp3"},  // the x-ray machine runs wherever its head stands
     // The x-ray head follows the finger's height only from 100 to 867.
     .limits = {{"BS_XrayMachine2.png", upright(100, 867)}}},
    // A tool for laying out its teeth: each move places the next one.
    {.screen = "DentalSurgeryView", .goesAnywhere = {"*"}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
