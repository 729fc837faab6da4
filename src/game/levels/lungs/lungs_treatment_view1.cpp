/*
 * Plays in two stages. First the laser is dragged over 25 spots of dirt, and clean() shrinks those
 * that the beam's end touches; the last one starts finishCleaning(), which sends the laser away,
 * lets the germs out and slides the bar in. Then taps go through hit(), which raises the bar and
 * sends beaten germs out again until it passes 60. dragging_ tells whether the laser is in use,
 * and the background's tag shuts out new touches once the bar is full.
 */
#include "game/levels/lungs/lungs_treatment_view1.h"

#include "game/levels/lungs/lungs.h"

namespace game {
namespace {

constexpr Vec2 kDirtPlaces[] = {
    {252.93, 669.15}, {271.36, 699.86}, {287.74, 672.99}, {300.03, 648.43}, {417.79, 632.52},
    {440.32, 617.16}, {405.5, 607.95},  {425.98, 587.99}, {451.58, 581.85}, {466.94, 602.58},
    {220.16, 383.81}, {190.46, 360.78}, {223.23, 357.71}, {214.02, 339.29}, {235.52, 340.05},
    {249.86, 364.62}, {219.14, 360.01}, {215.04, 330.84}, {398.34, 189.6},  {419.84, 173.48},
    {427.01, 198.05}, {447.49, 176.55}, {440.32, 154.29}, {454.66, 201.12}, {473.09, 174.25}};

// Each germ patrols between the den and a spot of its own.
constexpr int kGerms = 4;
constexpr Vec2 kDen{295, 462};
constexpr Vec2 kGermSpots[kGerms] = {{303.1, 649.4}, {449.54, 455.2}, {448.51, 308.58}, {242.69, 276.34}};
// Germs come back until the bar is past this, which leaves just enough of them to fill it.
constexpr float kLastComeback = 60;

constexpr Vec2 kLaserHome{672.77, 442.15};
constexpr Vec2 kBeamReach{-110, -110};

constexpr int kCleaned = 10;  // a spot's tag
constexpr int kWon = 100;     // the background's

bool isDirty(const Sprite* spot) { return spot->tag() != kCleaned; }

}  // namespace

LungsTreatmentView1::LungsTreatmentView1() {
  addBackground("LTV1_Background.png");
  addSprite("LTV1_LungsPart1.png", {234.5, 517.37});
  addSprite("LTV1_LungsPart2.png", {234.5, 517.37});
  addSprite("LTV1_LungsPart3.png", {46.08, 1111.7});
  addDirtAndGerms();
  addLaser();
  bar_ = addSideBar(this);
  showIndication();
  applyTallLayout();
}

void LungsTreatmentView1::addDirtAndGerms() {
  for (const Vec2 place : kDirtPlaces) {
    dirt_.push_back(addSprite("LTV1_Dirt.png", place, {.scale = 0}));
    // size() already counts this spot, so the first appears after 0.1 s and the twenty-fifth after
    // 2.5 s.
    dirt_.back()->run(wait(0.1f * dirt_.size()), scaleTo(0.4f, 0.5f + 0.5f * plainUnit(), backOut));
    // The first four laps also make a germ each, waiting in the den at scale 0 until letOut().
    if (germs_.size() == kGerms) continue;
    const int kind = anyLungGerm();
    germs_.push_back(addSprite(lungGermPicture(kind), kDen, {.scale = 0, .tag = kind}));
  }
}

void LungsTreatmentView1::addLaser() {
  laser_ = addSprite("LTV1_LaserTool.png", offRight(kLaserHome), {.scale = 0.6f});
  laser_->run(moveTo(0.5f, kLaserHome) & sound("PanelOut.mp3"));
  beam_ = laser_->addSprite("LTV1_LaserLight.png", {34, 10}, {.z = -1, .anchor = kTopEdge, .hidden = true});
  // This box belongs to the screen and not to the laser, so OnTouchMove() has to move it along by
  // hand.
  beamEnd_ = addHitBox(this, kLaserHome, 0.2f);
}

void LungsTreatmentView1::OnTouchBegan(Vec2 point) {
  if (busy() || background_->tag() == kWon) return;
  // A laser still sliding in or gliding home cannot be taken.
  if (!dragging_ && laser_->holds(point) && !laser_->isRunning()) takeLaser(point);
  for (int number = 1; number <= kGerms; ++number) {
    if (germ(number)->name() == kShowed && germ(number)->holds(point)) return hit(number, point);
  }
}

void LungsTreatmentView1::OnTouchMove(Vec2 point) {
  if (!dragging_) return;
  laser_->setPosition(point);
  // The beam points down and to the left: a touch at (500, 600) puts its end at (390, 490).
  beamEnd_->setPosition(point + kBeamReach);
  for (Sprite* spot : dirt_) {
    // One move cleans at most one spot. Others under the beam wait for the next move.
    if (isDirty(spot) && spot->meets(*beamEnd_)) return clean(spot);
  }
}

void LungsTreatmentView1::OnTouchEnd(Vec2 point) {
  logPlace("posDirt", point);
  if (dragging_) putLaserBack();
}

void LungsTreatmentView1::showIndication() {
  const auto spot = std::ranges::find_if(dirt_, isDirty);
  if (spot == dirt_.end()) return;
  hintDrag(handLungsTreatmentView1, kLaserHome, (*spot)->position(), 2);
}

void LungsTreatmentView1::takeLaser(Vec2 point) {
  Tap_Sound();
  dragging_ = true;
  laser_->setPosition(point);
  laser_->setRotation(45);
  beam_->show();
  hum_.loop("sfxLaser.mp3");
  handLungsTreatmentView1->HideHand();
}

// Parking the beam's end keeps it from lying on the lungs while the laser is at rest.
void LungsTreatmentView1::switchLaserOff() {
  dragging_ = false;
  hum_.stop();
  park(beamEnd_);
}

void LungsTreatmentView1::putLaserBack() {
  switchLaserOff();
  beam_->hide();
  laser_->run(moveTo(0.4f, kLaserHome) & turnTo(0.4f, 0));
  showIndication();
}

void LungsTreatmentView1::clean(Sprite* spot) {
  // The tag changes at once, so a spot that is still shrinking cannot be counted twice.
  spot->setTag(kCleaned);
  spot->stopActions();
  spot->run(scaleTo(0.4f, 0));
  if (++cleaned_ == dirt_.size()) finishCleaning();
}

void LungsTreatmentView1::finishCleaning() {
  // This clears dragging_, so lifting the finger afterwards does not call putLaserBack() and bring
  // the laser home again.
  switchLaserOff();
  laser_->run(slideOffRight(laser_, 1));
  showJurms();
  appriciation();
  bar_->run(moveTo(1, kBarAtSide));
}

void LungsTreatmentView1::showJurms() {
  for (int number = 1; number <= kGerms; ++number) letOut(number);
}

// Sends a germ on its endless patrol. Each leg's time is drawn once per outing, and the start is
// staggered by number, from 0.25 s for germ 1 to 1 s for germ 4.
void LungsTreatmentView1::letOut(int number) {
  const Action out = moveTo(3 + 3 * randomUnit(), kGermSpots[number - 1]);
  const Action back = moveTo(4 + 3 * randomUnit(), kDen);
  germ(number)->setName(kShowed);
  germ(number)->run(wait(0.25f * number), scaleTo(0.2f, 1), forever(out, back));
}

void LungsTreatmentView1::hit(int number, Vec2 point) {
  lockFor(1);
  const float percent = bar_->raise(10, 0.5f);
  // Must come before the germ gets its new tag, because the puff takes its kind from the old one.
  setKillAnimation(point, number);
  playKillSound();

  Sprite* beaten = germ(number);
  beaten->stopActions();
  beaten->setScale(0);
  beaten->setPosition(kDen);
  beaten->setTag(anyLungGerm());
  beaten->setPicture(lungGermPicture(beaten->tag()));

  // From an empty bar, the hits that reach 10 to 60 bring six germs back. With the first four that
  // makes ten germs, and ten hits of 10 fill the bar exactly.
  if (percent <= kLastComeback) letOut(number);
  if (percent < 100) return;
  background_->setTag(kWon);
  bar_->run(moveTo(1, offRight(kBarAtSide)));
  after(2, &LungsTreatmentView1::LevelComplete);
}

void LungsTreatmentView1::setKillAnimation(Vec2 point, int germ) { addKillPuff(this, germs_[germ - 1]->tag(), point); }

}  // namespace game
