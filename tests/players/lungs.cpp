#include "stage/facts.h"
#include "stage/player.h"

namespace stage {
namespace {

void firstScreen(Hand& hand) {
  const Sight sight = hand.look();
  if (!sight.find("BS_Light.png")) {
    hand.tap({630, 800});
  } else if (const auto mask = sight.find("LSV_PnlTool1.png")) {
    hand.drag(mask->centre(), {394, 618});
  } else if (const auto tool = sight.find("LSV_PnlTool[23].png")) {
    hand.drag(tool->centre(), {410, 515});
  } else if (sight.find("LSV_OxygenUse?.png")) {
    hand.tap({575, 355});
  }
}

void tapAGerm(Hand& hand) {
  for (const Seen& germ : hand.look().all("LTV1_Jurm?.png")) {
    if (germ.centre().x > 10) return hand.tap(germ.centre());
  }
}

void laserCleaning(Hand& hand) {
  constexpr Vec2 kBeam{-110, -110};
  const auto laser = hand.find("LTV1_LaserTool.png");
  if (!laser || !hand.find("LTV1_Dirt.png")) return tapAGerm(hand);
  hand.wait(0.5f);
  hand.press(hand.look().any("LTV1_LaserTool.png").centre());
  for (int rubs = 0; rubs < 30; ++rubs) {
    if (const auto spot = hand.find("LTV1_Dirt.png")) hand.rub(spot->centre() - kBeam, {15, 0}, 1);
  }
}

// Keeps the paddle under the ball for as long as the ball moves.
void paddleGame(Hand& hand) {
  const auto placeOf = [&hand](const char* picture) { return hand.look().any(picture).centre(); };
  hand.press(placeOf("LTV3_Paddle.png"));
  for (Vec2 ball = placeOf("LTV3_Ball.png"), before{}; ball != before; ball = placeOf("LTV3_Ball.png")) {
    before = ball;
    hand.moveTowards({ball.x, hand.position().y});
  }
}

void mouthSprayCare(Hand& hand) {
  if (hand.find("LMV_UseItem*.png")) return;
  const auto sprays = hand.look().all("LMV_PnlItem*.png");
  if (sprays.empty() || hand.choose(2) == 0) {
    hand.tap({718, 0});
    return hand.wait(0.6f);
  }
  hand.drag(sprays[hand.choose(sprays.size())].centre(), {390, 480});
}

const Player kPlayers[] = {
    {"LungsSurgeryView", {7, 0}, {1, 2}, firstScreen},   {"LungsTreatmentView1", {7, 2}, {3}, laserCleaning},
    {"LungsTreatmentView2", {7, 2}, {3}, tapAGerm},      {"LungsTreatmentView3", {7, 2}, {3}, paddleGame},
    {"LungMouthSprayView", {7, 3}, {4}, mouthSprayCare},
};

// What sets these screens apart from the rules that every screen keeps.
const Facts kFacts[] = {
    // The oxygen bubbles made so far stop at the win; those made after it drift on.
    {.screen = "LungsTreatmentView2", .movesOnAfterAWin = {{"LTV2_Oxygen.png", Facts::MovesOn::madeAfter}}},
};
const FactsSignUp kSignUp(kFacts);

}  // namespace
}  // namespace stage
