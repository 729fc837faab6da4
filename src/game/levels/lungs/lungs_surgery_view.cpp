/*
 * Walks the player through three tools in a fixed order: mask, probe, scanner. Switching the lamp
 * on offers the mask, and a held tool follows the finger until it meets target_, a shared hit box
 * that aimAt() moves from step to step. Mask and probe then end in ToolComplete(), which aims
 * target_ afresh and offers the next tool, while the scanner ends in redirectLevel(). held_ tells
 * which tool is in the hand, and target_'s name whether the bulb can be pumped.
 */
#include "game/levels/lungs/lungs_surgery_view.h"

#include <utility>

#include "game/levels/lungs/lungs.h"

namespace game {
namespace {

constexpr Vec2 kToolHome{80.9, 227.98};
constexpr Vec2 kMouth{394.24, 618.7}, kHeart{429.06, 513.54}, kChest{395.26, 520.44};
constexpr Vec2 kBulb{575.49, 355.41}, kBulbHint{600.49, 355.41};

// The target's name while the bulb may be squeezed, and afterwards.
constexpr const char *kMaskReady = "OxygenMaskReady", *kMaskDone = "OxygenMaskDone";

void putAway(Node* tool) {
  tool->hide();
  park(tool);
}

// Seven frames of 0.1 s take 0.7 s, so one squeeze is over before the one-second lock in pump()
// allows the next.
Action squeeze() {
  std::vector<std::string> files;
  for (const int frame : {1, 2, 3, 4, 3, 2, 1}) files.push_back(fmt::format("LSV_OxygenUse{}.png", frame));
  return frames(0.1f, files);
}

}  // namespace

LungsSurgeryView::LungsSurgeryView() {
  addBackground("LSV_Background.png");
  addWardShadow(this);
  lamp_ = addLamp(this, false);
  createCharacter();
  dimmer_ = addDimmer(this, kGloom);
  addTools();
  oxygen_ = addSideBar(this);
  addMonitor();
  finger_ = addHitBox(this, kParked, 2);
  target_ = addHitBox(this, kMouth);
  hintTapAt(hand_LungsSurgeryView, kLampPlace);
  applyTallLayout();
}

void LungsSurgeryView::addTools() {
  tray_ = addSprite("BS_PlateInjection.png", {-2, 222.61}, {.scale = kFolded, .anchor = kLeftEdge});
  for (const std::string& file : numbered("LSV_PnlTool{}.png", 3)) {
    trayTools_.push_back(addSprite(file, kToolHome, {.scale = 0}));
  }
  mask_ = addSprite("LSV_OxygenUse1.png", {479.23, 464.41}, {.hidden = true});
  probe_ = addSprite("LSV_UseTool2.png", {543.74, 537.33}, {.hidden = true});
  scanner_ = addSprite("LSV_UseTool3.png", {368.64, 439.08}, {.hidden = true});
}

void LungsSurgeryView::addMonitor() {
  monitor_ = addSprite("LSV_HeartbirMachine.png", {-2, 722.33}, {.scale = kFolded, .anchor = kLeftEdge});
  monitor_->addSprite("LSV_HeartbirMachine1.png", monitor_->middle());
  trace_ = monitor_->addSprite("LSV_Heartbit1.png", monitor_->middle() - Vec2{10, 40});
}

void LungsSurgeryView::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  // The touch that lights the lamp stops here, so it cannot also pick up a tool.
  if (switchLampOnAt(point, lamp_, dimmer_, hand_LungsSurgeryView)) return offer(kMask);
  pickUpAt(point);
  if (target_->name() == kMaskReady && target_->holds(point)) pump();
}

void LungsSurgeryView::OnTouchMove(Vec2 point) {
  if (held_ == kNone) return;
  onTray(held_)->setPosition(point);
  // The mask itself has to touch the target, while the other two tools are judged by finger_,
  // which is moved along with the touch.
  if (held_ == kMask) {
    if (onTray(kMask)->meets(*target_)) fitMask();
  } else if (held_ == kProbe) {
    finger_->setPosition(point);
    if (finger_->meets(*target_)) listenToHeart();
  } else {
    finger_->setPosition(point + Vec2{10, 10});
    if (finger_->meets(*target_)) scan();
  }
}

void LungsSurgeryView::OnTouchEnd(Vec2) {
  logTouch("posPanelTools");
  if (held_ != kNone) putBack();
}

void LungsSurgeryView::offer(Tool tool) {
  tray_->run(wait(1), sound("PanelOut.mp3"), unfold(0.5f), [this, tool] { onTray(tool)->run(scaleTo(0.4f, 1)); });
  showTheWay();
}

void LungsSurgeryView::aimAt(Vec2 place, float scale) {
  target_->setPosition(place);
  target_->setScale(scale);
}

void LungsSurgeryView::showTheWay() { hintDrag(hand_LungsSurgeryView, kToolHome, target_->position(), 2, 0.4f); }

void LungsSurgeryView::pickUpAt(Vec2 point) {
  // The tools share one home, so the first that is visible and under the finger is taken. Used
  // ones were hidden by putAway().
  for (const Tool tool : {kMask, kProbe, kScanner}) {
    if (!onTray(tool)->visible() || !onTray(tool)->holds(point)) continue;
    Tap_Sound();
    held_ = tool;
    onTray(tool)->setPosition(point);
    return hand_LungsSurgeryView->HideHand();
  }
}

void LungsSurgeryView::putBack() {
  background_->stopActions();
  lockFor(0.5f);
  // exchange() empties the hand before the glide starts, so later touch moves leave the tool
  // alone. The glide lasts 0.2 s, within the half-second lock.
  onTray(std::exchange(held_, kNone))->run(moveTo(0.2f, kToolHome));
  showTheWay();
}

// Needs a tool in the hand, because onTray(kNone) has no entry. Emptying held_ also keeps the end
// of this touch from calling putBack() on a tool already in place.
void LungsSurgeryView::swapHeldToolFor(Sprite* placed) {
  putAway(onTray(std::exchange(held_, kNone)));
  placed->show();
  tray_->run(fold(0.4f));
}

void LungsSurgeryView::fitMask() {
  Tap_Sound();
  swapHeldToolFor(mask_);
  aimAt(kBulb, 3);
  target_->setName(kMaskReady);
  oxygen_->run(moveTo(0.5f, kBarAtSide));
  hintTapAt(hand_LungsSurgeryView, kBulbHint, 1);
}

void LungsSurgeryView::pump() {
  hintTapAt(hand_LungsSurgeryView, kBulbHint, 3);
  toolSound_.play("sfxOxygenInOut.mp3");
  mask_->run(squeeze());
  // From an empty bar, ten squeezes of 10 reach 100. The first nine leave here with a lock, and
  // the tenth goes on.
  if (oxygen_->raise(10, 0.5f) < 100) return lockFor(1);
  hand_LungsSurgeryView->hide_hint();
  // The new name stops further pumping during the second before ToolComplete() runs.
  target_->setName(kMaskDone);
  background_->run(wait(1), [this] { ToolComplete(kMask); });
}

void LungsSurgeryView::listenToHeart() {
  swapHeldToolFor(probe_);
  aimAt(kBulb, 3);
  monitor_->run(unfold(0.3f));
  trace_->run(forever(frames(0.6f, numbered("LSV_Heartbit{}.png", 2))));
  toolSound_.stop();
  const auto beep = [this] { toolSound_.play("sfxBeep.mp3"); };
  // Eight beeps 0.6 s apart last 4.8 s, just inside the five seconds before packUp. ToolComplete()
  // follows at six.
  monitor_->run(repeat(8, beep, wait(0.6f)));

  const auto packUp = [this] {
    toolSound_.stop();
    monitor_->run(fold(0.4f));
    probe_->run(slideOffRight(probe_, 1));
  };
  background_->run(wait(5), packUp, wait(1), [this] { ToolComplete(kProbe); });
}

void LungsSurgeryView::scan() {
  swapHeldToolFor(scanner_);
  CharLungsSurgeryView->sickExpression();
  // Two sweeps of a second each, left and then right, lead straight to the next screen.
  scanner_->run(moveTo(1, {287.74, 449.06}), moveTo(1, {432.13, 454.43}), [this] { redirectLevel(); });
}

void LungsSurgeryView::ToolComplete(int tool) {
  chk_LungsSurgeryView->showCheckList(++toolsDone_);
  if (tool == kMask) {
    oxygen_->run(slideOffRight(oxygen_, 0.4f));
    putAway(mask_);
    // Aim before offering, since offer() at once draws a hint that ends at the target's position.
    aimAt(kHeart, 1);
    offer(kProbe);
  } else if (tool == kProbe) {
    putAway(probe_);
    aimAt(kChest, 0.5f);
    offer(kScanner);
  }
}

void LungsSurgeryView::redirectLevel() {
  openOneOf({ScreenId::laserCleaning, ScreenId::oxygenBubbles, ScreenId::paddleGame});
}

}  // namespace game
