/*
 * Keeps eight germs on screen for as long as there are more to bring, and ends when all fifteen
 * are gone. A tap goes through kill(), which raises the bar, calls in the next waiting germ and
 * counts towards the win. Bubbles run beside this on two timers, one adding them and one looking
 * for contact with germs; they change neither the count nor the bar. shown_ is both the number of
 * germs brought in and the index of the next.
 */
#include "game/levels/lungs/lungs_treatment_view2.h"

#include "game/levels/lungs/lungs.h"

namespace game {
namespace {

constexpr Vec2 kGermPlaces[] = {{372.74, 469.78}, {302.08, 517.37}, {382.98, 384.58}, {195.58, 433.7},
                                {264.19, 351.57}, {158.72, 344.66}, {92.16, 398.39},  {133.12, 260.99},
                                {132.1, 320.1},   {128, 246.4},     {242.69, 451.36}, {286.72, 418.35},
                                {277.5, 357.71},  {146.43, 391.48}, {185.34, 300.14}};
// The first three are big, and hardly move.
constexpr std::array kLeaderScales{1.2f, 1.5f, 1.4f};
constexpr Vec2 kEntrance{-36.86, 190.81};

constexpr int kBubbleStartX = 890;
constexpr int kWon = 100;  // the background's tag

Action sway() { return forever(moveBy(2, {10, -10}), moveBy(2, {-10, 10})); }

// The way back is the negated reach, so the germ ends each lap where it began even though the two
// legs may differ in time. A reach of {-60, 25} goes left and up, then right and down by as much.
Action roam() {
  const Vec2 reach{-randomInt(30, 120), randomInt(20, 30)};
  const Action out = moveBy(2 + 2 * plainUnit(), reach);
  const Action back = moveBy(2 + 2 * plainUnit(), -reach);
  return forever(out, back);
}

// The time is fixed, not the speed: from x = 890 to -100 in 10 s is 99 units a second sideways,
// and a start further right moves faster.
Action driftAcross(float seconds) { return moveTo(seconds, {-100, 80 + 200 * plainUnit()}); }

Vec2 farOffRight() { return {randomInt(kBubbleStartX, 1290), randomInt(704, 880)}; }

void burst(Sprite* bubble) {
  playEffect("sfxBubbleBlast.mp3");
  bubble->stopActions();
  bubble->setPosition(farOffRight());
  const Action drift = driftAcross(10 + 5 * plainUnit());
  // Both the drift and the restart place are drawn once, when the action is built, so the laps
  // repeat them until the next burst.
  bubble->run(forever(drift, placeAt(farOffRight())));
}

}  // namespace

LungsTreatmentView2::LungsTreatmentView2() {
  addBackground("LTV1_Background.png");
  addSprite("LTV2_BgPart.png", kCentre);
  addGerms();
  bar_ = addProgressBar(this, kBarAtTop);
  hintTapAt(handLungsTreatmentView2, kGermPlaces[0], 2, 0.3f);
  every(2, &LungsTreatmentView2::createOxygen, {.first = 1, .times = 9});
  every(0.1f, &LungsTreatmentView2::checkIntersect, {.first = 2});
  applyTallLayout();
}

void LungsTreatmentView2::addGerms() {
  for (std::size_t k = 0; k < std::size(kGermPlaces); ++k) {
    Sprite* germ = addSprite(lungGermPicture(kPurpleGerm), kGermPlaces[k], {.scale = 1 + 0.3f * randomUnit()});
    const bool leader = k < kLeaderScales.size();
    germ->run(leader ? sway() : roam());
    // Replaces the random scale given above.
    if (leader) germ->setScale(kLeaderScales[k]);
    // Germs at index 8 and up stay at scale 0 until bringNextGerm() calls them.
    if (k >= shown_) germ->setScale(0);
    germs_.push_back(germ);
  }
}

void LungsTreatmentView2::OnTouchBegan(Vec2 point) {
  if (busy() || background_->tag() == kWon) return;
  if (Sprite* germ = firstHolding(germs_, point)) kill(germ, point);
}

void LungsTreatmentView2::kill(Sprite* germ, Vec2 point) {
  germ->stopActions();
  germ->setName(kKilled);
  park(germ);
  // OnTouchBegan() ignores touches while this lasts, so kills are at least a second apart.
  lockFor(1);
  handLungsTreatmentView2->hide_hint();
  playKillSound();
  setKillAnimation(point);
  bar_->raise(6.6f, 0.5f);
  // Seven germs wait at the start, so the first seven kills each bring one and the last eight only
  // thin the crowd.
  if (shown_ < germs_.size()) bringNextGerm();
  if (++kills_ < germs_.size()) return;
  // Fifteen raises of 6.6 come to 99, so the bar is set to full outright.
  bar_->set(100);
  background_->setTag(kWon);
  after(1.5f, &LungsTreatmentView2::LevelComplete);
}

void LungsTreatmentView2::bringNextGerm() {
  // The first call takes index 8 and leaves shown_ at 9.
  const std::size_t next = shown_++;
  germs_[next]->setPosition(kEntrance);
  germs_[next]->run(wait(1), scaleTo(0.1f, 1), moveTo(1, kGermPlaces[next]));
}

void LungsTreatmentView2::setKillAnimation(Vec2 point) { addKillPuff(this, kPurpleGerm, point); }

void LungsTreatmentView2::createOxygen() {
  Sprite* bubble = addSprite("LTV2_Oxygen.png", {kBubbleStartX, randomInt(604, 880)});
  bubbles_.push_back(bubble);
  log("_OxygenCounter {}", bubbles_.size());
  bubble->setScale(0.7f + 0.6f * plainUnit());
  const Action drift = driftAcross(10);
  bubble->run(forever(drift, placeAt({kBubbleStartX, randomInt(604, 810)})));
}

void LungsTreatmentView2::checkIntersect() {
  // burst() moves a bubble and never erases it, so bubbles_ can be walked while it runs.
  for (Sprite* bubble : bubbles_) {
    if (std::ranges::any_of(germs_, [bubble](const Sprite* germ) { return bubble->meets(*germ); })) burst(bubble);
  }
}

void LungsTreatmentView2::LevelComplete() {
  for (Sprite* bubble : bubbles_) bubble->stopActions();
  chkLungsTreatmentView2->showCheckList(kTreatmentRow);
}

}  // namespace game
