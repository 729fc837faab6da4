#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

void creamThePimples(Hand& hand, Vec2 tube) {
  hand.press(tube);
  constexpr Vec2 kNozzle{100, -10};
  while (const auto pimple = hand.find("Pimple_[0-9]*")) {
    for (const float y : {0, -20, -40}) hand.rub(pimple->centre() - kNozzle + Vec2{0, y}, {12, 0}, 1);
  }
}

void firstScreen(Hand& hand) {
  const Sight sight = hand.look();
  if (const auto thermometer = sight.find("FSV_ThmTool1.png")) {
    hand.drag(thermometer->centre(), {470, 615});
  } else if (const auto cream = sight.find("FSV_ThmTool2.png")) {
    hand.wait(1.1f);  // a touch this soon after the last would not take the tube
    creamThePimples(hand, cream->centre());
  } else if (const auto empty = sight.find("FSV_ThmTool3.png")) {
    hand.drag(empty->centre(), {650, 515});
  } else if (const auto filled = sight.find("FSV_UseTool3.png"); filled && !sight.find("FSV_BottleTop.png")) {
    hand.drag(filled->centre(), {495, 350});
  }
}

// Keeps the net's mouth a little below the lowest virus that it can still reach.
void virusNet(Hand& hand) {
  constexpr Vec2 kMouth{165, 25};
  if (!hand.find("FSV1_NetUp.png")) return;
  hand.wait(0.5f);  // a net let go goes home, and cannot be taken on its way
  const auto net = hand.find("FSV1_NetUp.png");
  if (!net) return;
  hand.press(net->centre());
  for (int steps = 0; steps < 600; ++steps) {
    std::optional<Vec2> lowest;
    for (const Seen& virus : hand.look().all("FSV1_BloodShell[89].png")) {
      const Vec2 at = virus.centre();
      const bool inNet = virus.box.size().x < 90;
      if (!inNet && at.y > 20 && at.y < 740 && at.x > kMouth.x && at.x < 760 && (!lowest || at.y < lowest->y))
        lowest = at;
    }
    hand.moveTowards(lowest ? *lowest - kMouth - Vec2{0, 28} : hand.position());
  }
}

// Germs that are behind the foreground stand well to the side of their holes.
void germHoles(Hand& hand) {
  for (const Seen& germ : hand.look().all("FSB2_Jurms?.png")) {
    if (germ.centre().x > 200 && germ.centre().x < 600) hand.tap(germ.centre());
  }
}

void slicing(Hand& hand) {
  const auto junk = hand.look().all("MiniGameSlice_Head_use_[89].png");
  auto moreJunk = hand.look().all("MiniGameSlice_Head_use_1[01].png");
  moreJunk.insert(moreJunk.end(), junk.begin(), junk.end());
  for (const Hand::Moving& food : hand.watch("MiniGameSlice_Head_use_[1-7].png")) {
    const Vec2 at = food.in(0.06f);
    const auto near = [at](const Seen& other) { return other.box.meets(Rect::around(at, {140, 100})); };
    if (at.y < 100 || std::ranges::any_of(moreJunk, near)) continue;
    hand.press(at - Vec2{50, 0});
    hand.moveTo(at + Vec2{50, 0}, Hand::kTopSpeed);
    return;
  }
}

// Goes under the next wanted drop, but steps aside while another is about to fall in.
void dropCatching(Hand& hand) {
  constexpr float kRim = 180;
  hand.press(hand.look().any("DBM_Tube.png").centre());
  for (;;) {
    const Sight sight = hand.look();
    float x = hand.position().x, lowest = 2000;
    for (const Seen& drop : sight.all("DBM_ColorDrop?.png")) {
      if (drop.centre().y > kRim && drop.centre().y < lowest)
        std::tie(x, lowest) = std::pair(drop.centre().x, drop.centre().y);
    }
    for (const Seen& drop : sight.all("DBM_ColorDrop?_1.png")) {
      const Vec2 at = drop.centre();
      if (at.y > kRim - 20 && at.y < kRim + 130 && std::abs(at.x - x) < 70) x = at.x + (at.x > 384 ? -90 : 90);
    }
    hand.moveTowards({std::clamp(x, 48.f, 722.f), hand.position().y});
  }
}

void tubeCare(Hand& hand) {
  if (const auto tube = hand.find("DBM_Tube.png")) hand.drag(tube->centre(), {385, 510});
}

const Player kPlayers[] = {
    {"FaceSurgeryView", {1, 0}, {1, 2}, firstScreen},  {"FaceSurgeryBloodView1", {1, 2}, {3}, virusNet},
    {"FaceSurgeryBloodView2", {1, 2}, {3}, germHoles}, {"fruit_ninja", {1, 2}, {3}, slicing},
    {"DropBloodMinigame", {1, 3}, {}, dropCatching},   {"FaceSurgeryTubeView", {1, 3}, {4}, tubeCare},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    {.screen = "FaceSurgeryView",
     .goesAsItIsLetGo = {{"FSV_UseToolInjection.png", "arrow.png"}}},  // the syringe let go off the bottle
    {.screen = "FaceSurgeryBloodView1",
     // The net's game stops its timers; the cells drift on.
     .movesOnAfterAWin = {{"FSV1_BloodShell*.png"}},
     // The net's x follows the finger without a limit, 120 to its right, and its lines and catches go with it.
     .letsItLeaveTheWindow = true,
     // It follows the finger's height only below 800, 10 under the finger.
     .limits = {{"FSV1_NetUp.png", below(790)}}},
    // The holes' game stops its timers; the cells drift on, and a germ that is out goes back into its hole.
    {.screen = "FaceSurgeryBloodView2", .movesOnAfterAWin = {{"FSV1_BloodShell*.png"}, {"FSB2_Jurms*.png"}}},
    {.screen = "fruit_ninja",
     .movesOnAfterAWin = {{"MiniGameSlice_Head_use_*.png"}},  // it stops throwing; what is in the air flies on
     .goesAnywhere = {"SlicePoint.png"}},                     // the cutting point
    {.screen = "DropBloodMinigame",
     .win = Facts::Win{"DBM_ProgressItem?.png", false, true},  // the tube's liquid, set full at the win
     // It stops making drops; those falling fall on, and the tube spins off to the middle with its liquid as it
     // leaves.
     .movesOnAfterAWin = {{"DBM_*Drop*.png"}, {"DBM_Tube.png"}, {"DBM_ProgressItem*.png"}},
     // The tube takes the finger's x only strictly between 40 and 730.
     .limits = {{"DBM_Tube.png", across(40, 730)}}},
    {.screen = "FaceSurgeryTubeView", .praiseBeforeItsRow = 5},  // as the tube has emptied
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
