/*
 * Lets the player drag a tube to the face, then plays the rest on its own. Moves carry the tube
 * and a hit box above the finger, and when that box meets the fixed one on the face, pour starts
 * actions and timers that are matched by their lengths alone. The tag set there keeps the tube
 * from being taken again.
 */
#include "game/levels/face/face_surgery_tube_view.h"

namespace game {
namespace {

constexpr Vec2 kTubeHome{92.16, 494.34};
constexpr Vec2 kFacePlace{393.22, 577.25};
constexpr Vec2 kPourSpot{291.84, 558.82};
constexpr int kUsed = 100;  // the tube's tag once it has been poured

}  // namespace

FaceSurgeryTubeView::FaceSurgeryTubeView() {
  addBackground("FSV_Background.png");
  CharFaceSurgeryTubeView = addPatient(this, 0.7f, {10, -100});
  CharFaceSurgeryTubeView->sadExpression();
  CharFaceSurgeryTubeView->setPimpleAlpha(0);
  addTube();
  target_ = addHitBox(this, kFacePlace);
  follower_ = addHitBox(this, kFacePlace);
  showHint();
  applyTallLayout();
}

void FaceSurgeryTubeView::addTube() {
  const int colour = WhichTubeLiquid == 0 ? 1 : WhichTubeLiquid;
  tube_ = addSprite("DBM_Tube.png", kTubeHome, {.scale = 0.7f});
  stream_ = tube_->addSprite(fmt::format("DBM_TubeFillDummy{}.png", colour), {94, 300},
                             {.z = -1, .scale = kFolded, .anchor = {1, 0}});
  liquid_ = addProgress(tube_, fmt::format("DBM_ProgressItem{}.png", colour), tube_->middle() - Vec2{0, 40},
                        Fill::fromTop, 100, -1);
}

void FaceSurgeryTubeView::showHint() { hintDrag(hand_FaceSurgeryTubeView, kTubeHome, kFacePlace, 2, 0.4f); }

void FaceSurgeryTubeView::OnTouchBegan(Vec2 point) {
  if (!tube_->holds(point) || tube_->isRunning() || tube_->tag() == kUsed) return;
  Tap_Sound();
  tube_->setPosition(point);
  dragging_ = true;
  hand_FaceSurgeryTubeView->HideHand();
}

void FaceSurgeryTubeView::OnTouchMove(Vec2 point) {
  if (!dragging_) return;
  tube_->setPosition(point);
  // The box rides 70 above the finger, so a finger at y 507.25 puts it level with the face's box
  // at 577.25.
  follower_->setPosition(point + Vec2{0, 70});
  if (follower_->meets(*target_)) pour();
}

void FaceSurgeryTubeView::OnTouchEnd(Vec2) {
  logPlace("posLetterInPanel", tube_->position());
  if (!dragging_) return;
  dragging_ = false;
  park(follower_);
  tube_->run(moveTo(0.5f, kTubeHome));
  showHint();
}

void FaceSurgeryTubeView::pour() {
  // Ending the drag here means that lifting the finger does nothing to the tube, which would
  // otherwise be sent home in mid-pour.
  dragging_ = false;
  tube_->setTag(kUsed);
  CharFaceSurgeryTubeView->sickExpression();
  tube_->run(moveTo(0.5f, kPourSpot) & turnTo(0.5f, 60), wait(4), turnTo(0.2f, 0), slideOffRight(tube_, 1));
  liquid_->run(wait(0.5f), sound("MeterUp.mp3"), fillTo(4, 0), appriciation);
  stream_->run(wait(0.5f), scaleTo(0.2f, 1));
  // It runs beside the action above: the stream opens at 0.5 seconds and folds from 4 to 4.5, just
  // as the liquid runs out.
  stream_->run(wait(4), scaleTo(0.5f, kFolded));
  // Ten steps from 4.7 seconds on end at 4.7 + 9 * 0.3 = 7.4, before LevelComplete at 8.
  every(0.3f, &FaceSurgeryTubeView::HidePimples, {.first = 4.7f, .times = 10});
  after(8, &FaceSurgeryTubeView::LevelComplete);
}

void FaceSurgeryTubeView::HidePimples() {
  markAlpha_ = std::max(markAlpha_ - 0.1f, 0.f);
  CharFaceSurgeryTubeView->setTreatedMarkAlpha(markAlpha_);
}

void FaceSurgeryTubeView::LevelComplete() {
  CharFaceSurgeryTubeView->HappyExpression();
  CharFaceSurgeryTubeView->setTreatedMarkAlpha(0);
  background_->run(wait(1.5f), [this] { chk_FaceSurgeryTubeView->showCheckList(kCareRow); });
}

}  // namespace game
