/*
 * Runs a hunt in the dark, where a lens-shaped hole in a black mask follows the finger and
 * uncovers germs. After a demonstration kill, two timers drive the play: one sends the living
 * germs to new random places, the other beats once a second and compares fingerBox_ with the
 * germs' eyes. Touches merely move that box and the three lens parts, so selecting and killing
 * happen on the beat. The tag on a germ's eyes holds its state.
 */
#include "game/levels/lab/lab_jurm_kill_view1.h"

#include <utility>

#include "engine/scene/clip.h"
#include "game/common/germs.h"

namespace game {
namespace {

constexpr const char* kLensPicture = "LJV1_Mirror.png";
constexpr Vec2 kAboveFinger{0, 100};
constexpr float kLensSpeed = 1000;
constexpr float kWanderSeconds = 10;

// Tags of a germ's eyes.
constexpr int kFleeing = 1, kSelected = 10, kKilled = 12;

std::string eyesPicture(int kind) { return fmt::format("LJV1_JurmsEye{}.png", kind); }

// Anywhere from `from` to `from + span`.
Vec2 scattered(Vec2 from, Vec2 span) { return from + Vec2{plainUnit(), plainUnit()} * span; }
Vec2 anywhere() { return scattered({1, 1}, {767, 899}); }

}  // namespace

// Body and eyes get the same action, so a random offset has to be drawn once, by the caller, or
// the two would part.
void LabJurmKillView1::Germ::run(const Action& action) const {
  for (Sprite* part : parts()) part->run(action);
}

void LabJurmKillView1::Germ::stop() const {
  for (Sprite* part : parts()) stopPulsing(part);
}

LabJurmKillView1::LabJurmKillView1() {
  addBackground("LJV1_Background.png");
  for (int kind = 1; Germ & germ : germs_) {
    const Vec2 place = anywhere();
    germ.body = addGermBody(kind, place);
    germ.body->hide();
    germ.eyes = addSprite(eyesPicture(kind++), place, {.z = 20, .hidden = true});
  }
  Mask_Image();
  lensFrame_ = addSprite(kLensPicture, kCentre, {.z = 21});
  lensTop_ = addSprite("LJV1_MirrorUp.png", kCentre, {.z = 22});
  fingerBox_ = addHitBox(this, kCentre);
  bar_ = addProgressBar(this, kBarAtTop, {.z = 25});
  after(1, &LabJurmKillView1::showStartingKill);
  lockFor(2);
  applyTallLayout();
}

Sprite* LabJurmKillView1::addGermBody(int kind, Vec2 position) {
  Sprite* body = addSprite(fmt::format("LJV1_Jurms{}.png", kind), position);
  body->addSprite(eyesPicture(kind), body->middle(), {.z = 20});
  return body;
}

// The inner clip is inverted and draws the mask except where the lens picture covers it; the outer
// one confines that to the mask's own shape. lensHole_ is the inner stencil, so moving it moves
// the hole.
void LabJurmKillView1::Mask_Image() {
  Clip* withinMask = add<Clip>();
  Clip* outsideLens = withinMask->add<Clip>(ClipRule{.inverted = true, .alphaThreshold = 0.05f});
  mask_ = outsideLens->add<Layer>();
  mask_->addSprite("LJV1_BlackMask.png", kCentre);
  withinMask->setStencil(mask_);
  lensHole_ = outsideLens->addStencil();
  lensHole_->setPosition(kCentre);
  lensHole_->addSprite(kLensPicture, {});
}

void LabJurmKillView1::showStartingKill() {
  Sprite* germ = addGermBody(1, kCentre);
  Scale_In_out(germ, 0.1f, 2);
  const auto pop = [this] {
    setKillAnimation(kCentre.x, kCentre.y);
    playKillSound();
  };
  germ->run(wait(1), hideSelf(), pop, wait(1), removeSelf());
  after(2, &LabJurmKillView1::showAllJurms);
  after(2, &LabJurmKillView1::MoveJurmsRandomly);
  every(1, &LabJurmKillView1::checkJurmsIntersect, {.first = 4});
}

void LabJurmKillView1::showAllJurms() {
  for (const Germ& germ : germs_) {
    for (Sprite* part : germ.parts()) part->show();
  }
}

void LabJurmKillView1::MoveJurmsRandomly() {
  for (const Germ& germ : germs_) {
    const Vec2 goal = anywhere();
    // A killed germ stays where kill() parked it; a new goal would bring it back among the others.
    if (germ.eyes->tag() == kKilled) continue;
    germ.stop();
    germ.run(moveTo(kWanderSeconds, goal));
  }
  after(kWanderSeconds, &LabJurmKillView1::MoveJurmsRandomly);
}

Vec2 LabJurmKillView1::aim() const { return touchPoint() + kAboveFinger; }

void LabJurmKillView1::OnTouchBegan(Vec2) {
  if (busy() || touchDown_) return;
  touchDown_ = true;
  fingerBox_->stopActions();
  fingerBox_->run(moveTo(1, aim()));
  MoveMirror();
}

void LabJurmKillView1::OnTouchMove(Vec2) {
  if (busy() || !touchDown_) return;
  fingerBox_->stopActions();  // the rest of its first glide would carry it away from the lens
  fingerBox_->setPosition(aim());
  MoveMirror();
}

void LabJurmKillView1::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  if (!std::exchange(touchDown_, false)) return;
  for (Node* part : lens()) part->stopActions();
}

void LabJurmKillView1::MoveMirror() {
  if (!touchDown_) return;
  for (Node* part : lens()) {
    const float seconds = glm::distance(part->position(), aim()) / kLensSpeed;
    log("Duration {:f}", seconds);
    // A part still gliding is left alone, and takes a new goal at the next touch event after it
    // arrives.
    if (!part->isRunning()) part->run(moveTo(seconds, aim()));
  }
}

void LabJurmKillView1::checkJurmsIntersect() {
  if (!touchDown_) return;
  // The old selection is judged before a new one is made; the other way round, a germ would be
  // picked and killed in one beat.
  if (selected_) killOrLose(germs_[selected_ - 1]);
  selectGermUnderLens();
}

void LabJurmKillView1::killOrLose(const Germ& germ) {
  if (germ.eyes->tag() == kKilled) return;
  if (!fingerBox_->meets(*germ.eyes)) {
    // A germ that got away must be picked afresh, as a kill needs kSelected. The offset runs from
    // -100 to 100 on each axis.
    germ.eyes->setTag(kFleeing);
    germ.run(moveBy(2, scattered({-100, -100}, {200, 200})));
  } else if (germ.eyes->tag() == kSelected) {
    kill(germ);
  }
}

void LabJurmKillView1::kill(const Germ& germ) {
  germ.eyes->setTag(kKilled);
  germ.stop();
  for (Sprite* part : germ.parts()) {
    part->hide();
    // The search in selectGermUnderLens does not look at tags, so a dead germ must be out of the
    // lens's reach.
    park(part);
  }
  setKillAnimation(aim().x, aim().y);
  playKillSound();
  // Each kill is worth 20, so the fifth fills the bar and ends the hunt.
  if (bar_->raise(20, 0.5f) < 100) return;
  touchDown_ = false;
  cancel(&LabJurmKillView1::checkJurmsIntersect);
  cancel(&LabJurmKillView1::MoveJurmsRandomly);
  after(1, &LabJurmKillView1::LevelComplete);
}

void LabJurmKillView1::selectGermUnderLens() {
  const auto germ = std::ranges::find_if(germs_, [this](const Germ& each) { return fingerBox_->meets(*each.eyes); });
  if (germ == germs_.end()) return;
  selected_ = germ - germs_.begin() + 1;
  germ->stop();
  germ->eyes->setTag(kSelected);
  for (Sprite* part : germ->parts()) Scale_In_out(part, 0.1f, kEndless);
}

void LabJurmKillView1::setKillAnimation(float x, float y) {
  // The demonstration runs with nothing selected and falls back on kind 1, the kind it shows.
  if (selected_ == 0) selected_ = 1;
  addKillPuff(this, selected_, {x, y});
}

void LabJurmKillView1::LevelComplete() {
  mask_->hide();
  for (Node* part : lens()) part->hide();
  park(lensHole_);
  for (int cells = 0; cells < 5; ++cells) {
    Sprite* cell = addSprite("FSV1_BloodShell2.png", scattered({90, 100}, {578, 700}));
    cell->run(moveBy(5, scattered({10, -100}, {30, -200})));
  }
  background_->run(wait(1.5f), [this] { chkLabJurmKillView1->showCheckList(kTreatmentRow); });
}

}  // namespace game
