/*
 * Runs a tap game of germs in holes, won by count. A single demonstration germ comes first, and
 * killing it starts two repeating timers, one for the left holes and one for the right. A germ's
 * name says whether it can be hit, and its running actions keep the timers from reusing it too
 * soon. The win puts a tag on the background, which shuts off taps, stops the timers and then
 * brings up the checklist.
 */
#include "game/levels/face/face_surgery_blood_view2.h"

#include "game/common/germs.h"

namespace game {
namespace {

// Holes 1 to 4 are on the left, 5 to 7 on the right.
constexpr Vec2 hole(int number) {
  constexpr Vec2 kHoles[] = {{261.12, 745.36}, {247.81, 539.63}, {251.9, 276.34}, {234.5, 99.79},
                             {570.37, 733.84}, {516.1, 487.44},  {512, 172.71}};
  return kHoles[number - 1];
}
constexpr Vec2 kDepth{120, 0};  // from a hole to where its germ hides

constexpr FallingCells kCells{{"FSV1_BloodShell2.png", "FSV1_BloodShell4.png", "FSV1_BloodShell6.png"}, 200, 80};
constexpr const char* kHittable = "HitOn";
constexpr int kKillsToWin = 10;
constexpr int kWon = 100;  // the background's tag

bool hit(const Sprite* germ, Vec2 point) { return germ->name() == kHittable && germ->holds(point); }

}  // namespace

FaceSurgeryBloodView2::FaceSurgeryBloodView2() {
  addBackground("FSB2_Background.png");
  addSprite("FSB2_BGUP.png", kCentre, {.z = 1});
  leftGerm_ = addSprite(germPicture(1), hole(1) - kDepth);
  rightGerm_ = addSprite(germPicture(2), hole(5) + kDepth);
  firstGerm_ = addSprite(germPicture(1), hole(2) - kDepth);
  firstGerm_->run(moveTo(0.5f, hole(2), backOut), nameSelf(kHittable));
  bar_ = addProgressBar(this, {kWindow.x - 60, kCentre.y}, {.z = 1, .rotation = kUpright});
  hintTapAt(hand_FaceSurgeryBloodView2, hole(2) + Vec2{30, 0}, 1);
  every(1.5f, &FaceSurgeryBloodView2::createBloodShell, {.first = 1});
  applyTallLayout();
}

void FaceSurgeryBloodView2::startLevel() {
  every(1, &FaceSurgeryBloodView2::createJurmsL);
  every(1, &FaceSurgeryBloodView2::createJurmsR, {.first = 2});
}

void FaceSurgeryBloodView2::createJurmsL() { popOut(leftGerm_, 1, 4, -kDepth.x); }

void FaceSurgeryBloodView2::createJurmsR() { popOut(rightGerm_, 5, 7, kDepth.x); }

void FaceSurgeryBloodView2::createBloodShell() { kCells.dropOne(this); }

void FaceSurgeryBloodView2::popOut(Sprite* germ, int firstHole, int lastHole, float retreat) {
  // The timers tick each second, but a turn lasts 0.5 + 2 + 0.3 = 2.8 seconds, so a germ left
  // alone skips two ticks and pops out again on the third.
  if (germ->isRunning()) return;
  germ->setPosition(hole(randomInt(firstHole, lastHole)));
  germ->setTag(randomInt(1, 4));
  germ->setPicture(germPicture(germ->tag()));
  germ->setOpacity(kOpaque);
  // The name changes before the retreat, so a germ sliding back can't be hit.
  germ->run(wait(0.5f), nameSelf(kHittable), wait(2), nameSelf("HitOff"), moveBy(0.3f, {retreat, 0}, backIn));
}

void FaceSurgeryBloodView2::OnTouchBegan(Vec2 point) {
  if (background_->tag() == kWon) return;
  if (hit(firstGerm_, point)) return killFirstGerm();
  for (Sprite* germ : {leftGerm_, rightGerm_}) {
    if (hit(germ, point)) return kill(germ);
  }
}

// It shows how to play, and does not count.
void FaceSurgeryBloodView2::killFirstGerm() {
  hand_FaceSurgeryBloodView2->hide_hint();
  firstGerm_->setName("Killed");
  firstGerm_->setPicture(dizzyGermPicture(2));
  firstGerm_->run(fadeOut(0.4f), parkSelf());
  playKillSound();
  after(0.5f, &FaceSurgeryBloodView2::startLevel);
}

void FaceSurgeryBloodView2::kill(Sprite* germ) {
  // The new name keeps a second tap from counting while the germ fades, and stopping the actions
  // drops the retreat still queued.
  germ->setName("Killed");
  germ->stopActions();
  germ->setPicture(dizzyGermPicture(germ->tag()));
  // The wait holds the germ busy for 1.2 seconds in total, so popOut leaves it alone until then.
  germ->run(fadeOut(0.4f), wait(0.8f));
  playKillSound();
  bar_->runTo(std::min(std::trunc(bar_->percent() + 10), 100.f), 0.2f);
  // The count decides the win, not the bar, which is still moving at this point.
  if (++kills_ == kKillsToWin) LevelComplete();
  if (kills_ % 3 == 0) appriciation();
}

void FaceSurgeryBloodView2::LevelComplete() {
  background_->setTag(kWon);
  bar_->set(100);
  cancel(&FaceSurgeryBloodView2::createJurmsL);
  cancel(&FaceSurgeryBloodView2::createJurmsR);
  cancel(&FaceSurgeryBloodView2::createBloodShell);
  background_->run(wait(1), [this] { chk_FaceSurgeryBloodView2->showCheckList(kTreatmentRow); });
}

}  // namespace game
