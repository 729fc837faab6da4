/*
 * Plays in two stages. First, four knobs are slid to their marks, and OnTouchMove clears each
 * watch's blur as its two knobs are set. When both blurs reach 0, startAnswering renames the left
 * blur, which switches OnTouchBegan from the knobs to the plates that name the hours. A right
 * answer for each watch then opens the next screen.
 */
#include "game/levels/eye/eye_lens_view2.h"

#include "game/levels/eye/answer_icon.h"

namespace game {
namespace {

constexpr Vec2 kLeftWatch{273.41, 548.85}, kRightWatch{538.74, 548.85};

// The first two meters focus the left watch, and the others the right.
struct Meter {
  float x;
  Vec2 mark, knob;
  float hintBottomX, hintTopX;
};
// Knob n uses entry n - 1. It is checked against its mark's y, which must therefore lie between
// kLowest and kHighest.
constexpr Meter kMeters[] = {
    {120.83, {161.79, 168.11}, {102.4, 110}, 79.87, 77.82},
    {301.06, {338.94, 89.04}, {283.65, 210}, 266, 266},
    {477.18, {517.12, 207.26}, {459.78, 60}, 437, 437},
    {660.48, {699.39, 109}, {642.05, 215}, 625, 625},
};
constexpr float kLowest = 60, kHighest = 255;
// Indexed by how many of a watch's two knobs are set: none leaves 255, one 127 and both 0.
constexpr int kBlurByKnobsSet[] = {255, 127, 0};

constexpr const char* kAnswering = "LensSet";          // the left blur's name
constexpr int kCorrect = 10;                           // a panel's tag
// Neither equals kOpaque, so a tapped plate takes no second tap; 254 does this while hardly
// changing its look.
constexpr int kTappedRight = 254, kTappedWrong = 200;  // its opacity

std::string watchPicture(int hour) { return fmt::format("ELV2_Watch{}.png", hour); }

}  // namespace

EyeLensView2::EyeLensView2() {
  const int leftHour = randomInt(1, 6);
  const int rightHour = randomInt(7, 12);
  addBackground(kEyeRoom);
  addSprite(watchPicture(leftHour), kLeftWatch);
  addSprite(watchPicture(rightHour), kRightWatch);
  leftBlur_ = addSprite("ELV2_Watch1_1.png", kLeftWatch);
  rightBlur_ = addSprite("ELV2_Watch2_1.png", kRightWatch);
  addLensMachine(this);
  addMeters();
  addPanels(leftHour, rightHour);
  pointAtUnsetKnob();
  applyTallLayout();
}

void EyeLensView2::addMeters() {
  for (const Meter& meter : kMeters) {
    addSprite("ELV2_MeterBack.png", {meter.x, 155.83});
    addSprite("ELV2_MeterButton2.png", meter.mark);
    addKnob("ELV2_MeterButton1.png", meter.knob);
    addLamp({meter.x, 310});
  }
}

void EyeLensView2::addPanels(int leftHour, int rightHour) {
  // Drawn once for both watches: the right plates are both in the upper row or both in the lower.
  const bool upperIsRight = randomInt(1, 2) == 1;
  const auto addChoice = [&](float x, int hour, int firstHour) {
    // Always differs from the hour: for the left watch, hour 4 gets decoy 1, and hour 1 gets decoy
    // 2.
    const int decoy = hour == firstHour ? firstHour + 1 : firstHour;
    addPanel({x, 908.09}, upperIsRight ? hour : decoy, upperIsRight);
    addPanel({x, 789.11}, upperIsRight ? decoy : hour, !upperIsRight);
  };
  addChoice(420.86, leftHour, 1);
  addChoice(744.45, rightHour, 7);
}

void EyeLensView2::addPanel(Vec2 position, int hour, bool right) {
  Sprite* plate =
      addSprite("ELV2_TimePanel.png", position, {.scale = kFolded, .anchor = kRightEdge, .tag = right ? kCorrect : 0});
  addLabel(plate, fmt::format("{:02}.00", hour), 50, plate->middle() - Vec2{30, 0});
  panels_.push_back({plate, plate->addSprite(kCrossPicture, {245, 45}, {.scale = 0, .hidden = true})});
}

void EyeLensView2::OnTouchBegan(Vec2 point) {
  if (leftBlur_->name() == kAnswering) {
    for (const Panel& panel : panels_) {
      if (panel.plate->opacity() == kOpaque && panel.plate->holds(point)) return answer(panel);
    }
  } else if (grabKnobAt(point)) {
    Tap_Sound();
    hand_EyeLensView2->HideHand();
  }
}

void EyeLensView2::OnTouchMove(Vec2 point) {
  // Copied because startAnswering lets the knob go before the log line needs its number.
  const int number = held_;
  if (!number) return;
  slideKnob(number, point.y);
  leftBlur_->setOpacity(kBlurByKnobsSet[isMeterDone[1] + isMeterDone[2]]);
  rightBlur_->setOpacity(kBlurByKnobsSet[isMeterDone[3] + isMeterDone[4]]);
  if (leftBlur_->opacity() == 0 && rightBlur_->opacity() == 0) startAnswering();
  log("_whichMeter {} , isMeterDone[{:d}]", number, isMeterDone[number]);
}

void EyeLensView2::OnTouchEnd(Vec2) {
  logTouch("posMeterSet");
  if (letGo()) pointAtUnsetKnob();
}

void EyeLensView2::slideKnob(int number, float y) {
  if (y < kLowest || y > kHighest) return whirr_.stop();
  knob(number)->setY(y);
  PlayScaleSound();
  // Judged afresh on each move, so a knob that slides off its mark can become unset and bring the
  // blur back.
  isMeterDone[number] = checkKnob(number, y, kMeters[number - 1].mark.y);
}

void EyeLensView2::pointAtUnsetKnob() {
  for (int number = 1; const Meter& meter : kMeters) {
    // The number must advance for set meters too. With only meter 1 set, the hint goes to meter 2.
    if (isMeterDone[number++]) continue;
    return hand_EyeLensView2->TowWayMove({meter.hintBottomX, 41.45}, {meter.hintTopX, 264.06}, 0, 2, 0.6f, kEndless);
  }
}

void EyeLensView2::startAnswering() {
  // With no knob held, later moves of this touch return early and the plates are not set off
  // twice.
  letGo();
  leftBlur_->setName(kAnswering);
  park(leftBlur_);
  park(rightBlur_);
  showTimerPanel();
  hintTapAt(hand_EyeLensView2, panels_.front().plate->position(), 2, 0.3f);
  log("MeterSet..!!");
}

void EyeLensView2::showTimerPanel() {
  for (int number = 1; const Panel& panel : panels_) {
    panel.plate->run(wait(0.25f * number++), sound("PanelOut.mp3"), unfold(0.5f));
  }
}

void EyeLensView2::answer(const Panel& panel) {
  Tap_Sound();
  hand_EyeLensView2->hide_hint();
  const bool right = panel.plate->tag() == kCorrect;
  panel.plate->setOpacity(right ? kTappedRight : kTappedWrong);
  panel.icon->setPicture(right ? kTickPicture : kCrossPicture);
  panel.icon->show();
  panel.icon->run(scaleTo(0.4f, 1, backOut));
  playEffect(right ? "ItemRady.mp3" : "Wrong 1.mp3");
  // A wrong tap is not counted and ends here, leaving the other plate of the pair to be tapped.
  // Each watch has one right plate, so two right answers finish.
  if (!right || ++rightAnswers_ < 2) return;
  log("Level Done..!!");
  after(1, &EyeLensView2::LevelComplete);
}

void EyeLensView2::LevelComplete() { open(ScreenId::spotTheDifference, 0.5f); }

}  // namespace game
