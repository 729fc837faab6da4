/*
 * Leads the patient through three tools in order: bottle, pad, tester. Touching a visible
 * thumbnail picks up its tool, bringing the tool to an eye's target does the work, and letting go
 * early sends it home. The targets carry the state of the eyes, the tag for the drop and the
 * opacity for the wiping. Once the bottle or the pad has done both eyes, ToolComplete moves the
 * targets and reveals the next thumbnail; the tester opens one of three other screens.
 */
#include "game/levels/eye/eye_surgery_view.h"

#include <utility>

#include "game/common/care_screen.h"
#include "game/common/clock_overlay.h"

namespace game {
namespace {

constexpr Vec2 kTrayMiddle{384, 56.51};
constexpr Vec2 kBelowEye{0, -30}, kBetweenEyes{392.19, 592.6}, kTesterPlace{390.14, 621};
// From the finger.
constexpr Vec2 kToolGrip{0, 50}, kPadTip{0, 135}, kTesterTip{0, 100};

constexpr float kBottleTilt = 60;
constexpr int kDosed = 10;  // a target's tag
// Each move of the pad over a target takes 5 from its opacity, and 40 or less counts as dry. A
// target that starts at 255 needs 43 moves, as 255 - 43 * 5 = 40.
constexpr int kWetnessAMove = 5, kDryEnough = 40;

}  // namespace

bool EyeSurgeryView::Eye::dosed() const { return target->tag() == kDosed; }

EyeSurgeryView::EyeSurgeryView() {
  addBackground("ESV_Background.png");
  CharEyeSurgeryView = addPatient(this, 1, {10, -270});
  CharEyeSurgeryView->sadExpression();
  // Pointers, because a list of the eyes themselves would hold copies, and the new targets would
  // be stored in those.
  for (Eye* eye : {&left_, &right_}) eye->target = addHitBox(this, eye->place);
  addTools();
  drop_ = addSprite("ESV_EyeDrop.png", left_.dropPlace, {.scale = kFlat, .anchor = kTopEdge});
  fingerBox_ = addHitBox(this, kParked);
  sparkle_ = addParticles(this, "toolComplete.plist", kParked, 2);

  thumbnail(kBottle)->show();
  thumbnail(kBottle)->run(wait(1), scaleTo(0.4f, 1, backOut));
  pointAt(left_, kBottle);
  applyTallLayout();
}

void EyeSurgeryView::addTools() {
  addTrayPanel(this);
  for (const int tool : {kBottle, kPad, kTester}) {
    thumbnails_[tool - 1] = addSprite(fmt::format("ESV_ThumbItem{}.png", tool), lowered(kTrayMiddle),
                                      {.anchor = kBottomEdge, .hidden = true});
  }
  for (const int tool : {kBottle, kPad, kTester}) {
    tools_[tool - 1] = addSprite(fmt::format("ESV_UseItem{}.png", tool), kParked);
  }
  sprite(kBottle)->setRotation(kBottleTilt);
}

void EyeSurgeryView::pointAt(const Eye& eye, Tool from) {
  hintDrag(hand_EyeSurgeryView, thumbnail(from)->position(), eye.target->position(), 2, 0.6f);
}

void EyeSurgeryView::OnTouchBegan(Vec2 point) {
  // A second touch must not swap the tool while one is in use.
  if (held_ != kNone) return;
  for (const Tool tool : {kBottle, kPad, kTester}) {
    if (canTake(tool) && thumbnail(tool)->holds(point)) return pickUp(tool, point);
  }
}

void EyeSurgeryView::OnTouchMove(Vec2 point) {
  if (held_ == kNone) return;
  sprite(held_)->setPosition(point + kToolGrip);
  if (held_ == kBottle) {
    // The list holds copies of the eyes, which works because a copy points to the same target
    // sprite.
    for (const Eye& eye : {left_, right_}) {
      if (sprite(kBottle)->meets(*eye.target)) return giveDrop(eye);
    }
  } else if (held_ == kPad) {
    fingerBox_->setPosition(point + kPadTip);
    for (const Eye& eye : {left_, right_}) {
      if (fingerBox_->meets(*eye.target)) wipe(eye);
    }
    if (left_.wiped() && right_.wiped()) finishWiping();
  } else {
    fingerBox_->setPosition(point + kTesterTip);
    // Only the right eye's target is tested: ToolComplete has moved it between the eyes to stand
    // for both.
    if (fingerBox_->meets(*right_.target)) putTesterOn();
  }
}

void EyeSurgeryView::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  // Once a drop is given or the wiping is finished, held_ is already none, so lifting the finger
  // then does not disturb the tool's own way home.
  switch (std::exchange(held_, kNone)) {
    case kNone: return;
    case kBottle:
      return sprite(kBottle)->run(bottleBackToTray(), [this] { pointAt(left_.dosed() ? right_ : left_, kBottle); });
    case kPad:
      sprite(kPad)->run(moveTo(0.3f, thumbnail(kPad)->position()), hideSelf());
      return pointAt(left_.wiped() ? right_ : left_, kPad);
    case kTester: sprite(kTester)->run(returnTo(thumbnail(kTester), 0.3f)); return pointAt(right_, kTester);
  }
}

// A tool stays on the tray for a moment after its work is done, and must not finish a second time.
bool EyeSurgeryView::canTake(Tool tool) const {
  if (tool == kBottle && left_.dosed() && right_.dosed()) return false;
  if (tool == kPad && left_.wiped() && right_.wiped()) return false;
  // While the bottle is still moving, no tool can be taken. pickUp would stop its actions, and
  // with them the last step, which records the drop.
  return thumbnail(tool)->visible() && !sprite(kBottle)->isRunning();
}

void EyeSurgeryView::pickUp(Tool tool, Vec2 point) {
  held_ = tool;
  Tap_Sound();
  // The pad's thumbnail stays on the tray while the pad is in use; the other two leave it and are
  // shown again when the tool returns.
  if (tool != kPad) thumbnail(tool)->hide();
  sprite(tool)->stopActions();  // the last pad may still be on its way home
  sprite(tool)->setPosition(point);
  sprite(tool)->show();
  hand_EyeSurgeryView->HideHand();
}

void EyeSurgeryView::giveDrop(const Eye& eye) {
  held_ = kNone;
  // With its target out of reach, the same eye cannot be given a second drop.
  park(eye.target);
  // The place is copied out of the eye, since OnTouchMove passes a temporary copy that is gone
  // before this runs. The same holds for the target below.
  const auto squeeze = [this, place = eye.dropPlace] {
    // The drop hangs from its top edge, so growing from a height of 0 makes it swell downwards
    // before it falls.
    drop_->setScaleY(0);
    drop_->setPosition(place);
    drop_->show();
    drop_->run(scaleTo(0.4f, 1, backOut), sound("Glue_Drop.mp3") & moveBy(1, {0, -40}), hideSelf());
  };
  const auto count = [this, target = eye.target] {
    target->setTag(kDosed);
    checkDropComplete();
  };
  // The count comes last, when the thumbnail is showing again, because checkDropComplete either
  // points at it or shrinks it away.
  sprite(kBottle)->run(moveTo(0.5f, eye.bottlePlace) & turnTo(0.5f, 0), showPicture("ESV_UseItem1_1.png"), squeeze,
                       wait(1.5f), showPicture("ESV_UseItem1.png"), bottleBackToTray(), count);
}

Action EyeSurgeryView::bottleBackToTray() const {
  Sprite* home = thumbnail(kBottle);
  // The thumbnail is anchored at its bottom edge, so the bottle aims 70 above that point.
  return sequence(moveTo(0.5f, home->position() + Vec2{0, 70}) & turnTo(0.5f, kBottleTilt), hideSelf(),
                  [home] { home->show(); });
}

void EyeSurgeryView::checkDropComplete() {
  if (!left_.dosed() || !right_.dosed()) return pointAt(left_.dosed() ? right_ : left_, kBottle);
  thumbnail(kBottle)->run(scaleTo(0.5f, kFlat, backIn), wait(1), [this] { showLayerClock(); });
  CharEyeSurgeryView->SleepExpression();
}

void EyeSurgeryView::showLayerClock() {
  const auto wake = [this] { CharEyeSurgeryView->sadExpression(); };
  const auto done = [this] { ToolComplete(kBottle); };
  ClockOverlay::showOver(this, done, wake);
}

void EyeSurgeryView::wipe(const Eye& eye) {
  eye.target->setOpacity(eye.target->opacity() - kWetnessAMove);
  // The lock only spaces out the sponge's sound; the wiping itself goes on with each move.
  if (!busy()) {
    lockFor(0.72f);
    sponge_.play("CleaningSponge.mp3");
  }
  // At 45 one more move gives 40, which is no longer above the limit, and the eye is finished.
  if (eye.target->opacity() > kDryEnough) return;

  CharEyeSurgeryView->head()->setSlotAlpha(eye.wetSlot, 0);
  sparkle_->setPosition(eye.target->position());
  sparkle_->restart();
  // wiped() asks for exactly 0, so the remaining opacity is dropped in one step. Parking the
  // target then keeps the pad from wiping this eye again.
  eye.target->setOpacity(0);
  park(eye.target);
  sprite(kPad)->setPicture("ESV_UseItem2_1.png");
  playEffect("tool_particle.mp3");
}

void EyeSurgeryView::finishWiping() {
  // Later moves of the same finger now do nothing, so this runs once. The thumbnail is needed
  // until the pad has reached it, which is why ToolComplete waits.
  held_ = kNone;
  park(fingerBox_);
  sprite(kPad)->run(moveTo(0.5f, thumbnail(kPad)->position()), hideSelf(), [this] { ToolComplete(kPad); });
}

// Handles the bottle and the pad, and treats any type but the bottle as the pad. The tester ends
// in putTesterOn instead.
void EyeSurgeryView::ToolComplete(int type) {
  chk_EyeSurgeryView->showCheckList(++toolsDone_);
  thumbnail(type)->hide();
  park(thumbnail(type));
  if (type == kBottle) {
    for (const Eye& eye : {left_, right_}) {
      // giveDrop parked the targets; now they come back for the pad, 30 lower than before. The
      // left one goes from 575.71 to 545.71.
      eye.target->setPosition(eye.place + kBelowEye);
      CharEyeSurgeryView->head()->setSlotAlpha(eye.wetSlot, 1);
    }
  } else {
    right_.target->setPosition(kBetweenEyes);
    // This makes right_.wiped() false again, so from here the pad is kept out of use by its hidden
    // thumbnail alone.
    right_.target->setOpacity(kOpaque);
  }
  const Tool next = type == kBottle ? kPad : kTester;
  thumbnail(next)->show();
  pointAt(right_, next);
}

void EyeSurgeryView::putTesterOn() {
  held_ = kNone;
  CharEyeSurgeryView->StopExpression();
  sprite(kTester)->run(moveTo(0.5f, kTesterPlace));
  park(fingerBox_);
  playEffect("bone_Put.mp3");
  sparkle_->setPosition(kTesterPlace);
  sparkle_->restart();
  playEffect("tool_particle.mp3");
  after(2, &EyeSurgeryView::redirectLevel);
}

void EyeSurgeryView::redirectLevel() { openOneOf({ScreenId::eyeChart, ScreenId::watches, ScreenId::lensFitting}); }

}  // namespace game
