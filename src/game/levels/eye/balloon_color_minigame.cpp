/*
 * Asks for the colour of one balloon after another. resetBalloon draws a colour and shows the
 * balloon; a touch on a box takes that colour out of colour_ and goes to answerRight or
 * answerWrong, which bring up the next balloon until enough answers are right. Between an answer
 * and the next balloon colour_ is 0, so further touches do nothing.
 */
#include "game/levels/eye/balloon_color_minigame.h"

#include <utility>

#include "game/levels/eye/lens_machine.h"

namespace game {
namespace {

// Clockwise from the top left.
constexpr Vec2 kBoxPlaces[] = {{157.7, 677.8},   {271.36, 677.8},  {382.98, 677.8},  {495.62, 677.8},
                               {607.23, 677.8},  {607.23, 565.73}, {607.23, 452.89}, {607.23, 341.59},
                               {607.23, 228.75}, {495.62, 228.75}, {384, 228.75},    {272.38, 228.75},
                               {157.7, 228.75},  {157.7, 340.05},  {157.7, 452.13},  {157.7, 565.73}};
constexpr int kAnswersToPraise = 3, kAnswersToWin = 5;

std::string balloonPicture(int colour) { return fmt::format("BallonColor{}.png", colour); }

}  // namespace

BalloonColorMinigame::BalloonColorMinigame() {
  addBackground(kEyeRoom);
  addDimmer(this, 150);
  board_ = addSprite("BallonPopupBG.png", {384, 475.92});
  for (const Vec2 place : kBoxPlaces) {
    // Read before the push, so colours run from 1 to 16 and colour n is at boxes_[n - 1].
    const int colour = boxes_.size() + 1;
    boxes_.push_back(addSprite(fmt::format("BallonColorBox{}.png", colour), place, {.tag = colour}));
  }
  balloon_ = addSprite(balloonPicture(1), {375.81, 438.31}, {.scale = 0});
  bar_ = addProgressBar(this, {384, 761.48}, {.z = 1});
  burst_ = adopt(std::make_unique<BalloonBurst>(), 10);
  icon_ = add<AnswerIcon>();
  after(1, &BalloonColorMinigame::resetBalloon);
  applyTallLayout();
}

void BalloonColorMinigame::resetBalloon() {
  colour_ = randomInt(1, boxes_.size());
  balloon_->setPicture(balloonPicture(colour_));
  balloon_->show();
  balloon_->run(scaleTo(0.5f, 1));
  // The hint comes back with each new balloon until the first right answer.
  if (rightAnswers_ > 0) return;
  hintTapAt(hand_BalloonColorMinigame, boxes_[colour_ - 1]->position(), 1);
}

void BalloonColorMinigame::OnTouchBegan(Vec2 point) {
  Sprite* box = firstHolding(boxes_, point);
  if (!box || colour_ == 0 || balloon_->isRunning() || board_->isRunning()) return;
  Tap_Sound();
  Scale_In_out(box, 0.5f, 1);
  // Changes nothing on screen: it keeps the board running for a second, which blocks touches
  // through the check above.
  board_->run(wait(1));
  hand_BalloonColorMinigame->hide_hint();
  box->tag() == std::exchange(colour_, 0) ? answerRight() : answerWrong();
}

void BalloonColorMinigame::answerRight() {
  playEffect("SpotRightTap.mp3");
  icon_->flash(true, balloon_->position());
  balloon_->run(wait(0.3f), scaleTo(0.4f, 0));
  // Whole-number division: five answers add 20 each and reach 100, while a count such as 3 would
  // stop at 99.
  bar_->raise(100 / kAnswersToWin, 0.5f);
  if (++rightAnswers_ == kAnswersToPraise) appriciation();
  if (rightAnswers_ < kAnswersToWin) return after(1, &BalloonColorMinigame::resetBalloon);
  background_->run(wait(0.5f), [this] { LevelComplete(); });
}

void BalloonColorMinigame::answerWrong() {
  const auto burst = [this] {
    icon_->flash(false, balloon_->position());
    burst_->popAt(balloon_->position());
  };
  // A wrong answer costs no progress; the next balloon comes after 0.4 + 1.5 = 1.9 s, when the
  // icon and the burst have ended.
  balloon_->run(wait(0.4f), hideSelf(), burst, wait(1.5f), [this] { resetBalloon(); });
}

void BalloonColorMinigame::LevelComplete() { chk_BalloonColorMinigame->showCheckList(kTreatmentRow); }

}  // namespace game
