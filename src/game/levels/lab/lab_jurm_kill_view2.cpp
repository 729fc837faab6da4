#include "game/levels/lab/lab_jurm_kill_view2.h"

#include "game/common/germs.h"

namespace game {
namespace {

constexpr float kPortraitScale = 0.7f;

}  // namespace

LabJurmKillView2::LabJurmKillView2() {
  portrait_ = addWantedPoster(this, germPicture(wanted_), 25);
  portrait_->setScale(kPortraitScale);
  firstGerm_ = addSprite(germPicture(wanted_), kCentre, {.tag = wanted_});
  hintTapAt(handLabJurmKillView2, kCentre + Vec2{40, 0}, 2);
  applyTallLayout();
}

// Three in four are wanted. The odd one out is always of the fourth kind.
FallingGermsScreen::NewGerm LabJurmKillView2::nextGerm() {
  const Vec2 start = pointAboveScreen(kLeftmost);
  return {randomInt(1, 4) < 4 ? wanted_ : 4, start};
}

void LabJurmKillView2::OnTouchBegan(Vec2 point) {
  if (!playing()) return;
  if (!started_) {
    if (firstGerm_->holds(point)) killFirstGerm();
  } else if (Sprite* germ = germAt(point)) {
    germ->tag() == wanted_ ? kill(germ) : shake(germ);
  }
}

// It shows how to play, and does not count.
void LabJurmKillView2::killFirstGerm() {
  started_ = true;
  handLabJurmKillView2->hide_hint();
  knockOut(firstGerm_);
  firstGerm_->hide();
  park(firstGerm_);
  startFalling();
}

void LabJurmKillView2::kill(Sprite* germ) {
  knockOut(germ);
  const auto change = [this] { chooseWanted(); };
  portrait_->run(scaleTo(0.2f, 0), change, wait(1), scaleTo(1, kPortraitScale));
  lockFor(2);
  countKill();
}

void LabJurmKillView2::shake(Sprite* germ) {
  germ->setScale(1);  // the shake outlasts the lock, and one begun in mid-shake would leave the germ smaller
  Scale_In_out(germ, 0.1f, 2);
  lockFor(1);
  playEffect("sfxZooCatch.mp3");
}

void LabJurmKillView2::chooseWanted() {
  wanted_ = randomInt(1, 4);
  portrait_->setPicture(germPicture(wanted_));
}

void LabJurmKillView2::LevelComplete() { chkLabJurmKillView2->showCheckList(kTreatmentRow); }

}  // namespace game
