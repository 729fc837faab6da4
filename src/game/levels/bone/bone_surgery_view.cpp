/*
 * Leads the player through a fixed order: lamp, x-ray, drip, injection, then one of three further
 * screens. OnTouchBegan() is a chain of tests in which tags on the lamp, switch, head, tray and
 * syringe decide what answers a touch. While the machine is dragged, moveMachine() keeps head,
 * window and detector together and notes when the detector is over the current crack; a one-second
 * timer counts there and takes the photograph. ToolComplete() then brings in the tools of the next
 * step.
 */
#include "game/levels/bone/bone_surgery_view.h"

#include <utility>

#include "engine/scene/clip.h"

namespace game {
namespace {

constexpr Vec2 kCracks[] = {{329.73, 500.49}, {442.37, 549.61}, {436.22, 339.29}, {351.23, 279.41}};
// The detector rests 20 above the head, the same offset that moveMachine() keeps.
constexpr Vec2 kHeadHome{443.39, 310.88}, kDetectorHome{400, 330.88};
constexpr Vec2 kRedLightSlots[] = {{112, 30}, {192, 30}, {272, 30}, {352, 30}};
constexpr float kLowestGrip = 100, kHighestGrip = 867;

struct FrameCorner {
  // For a head at 500, the first corner goes to 430 and the second to 610; across, a corner keeps
  // its home.
  Vec2 beside(float headY) const { return {home.x, headY + aboveHead}; }
  Vec2 home;
  float aboveHead;
};
constexpr FrameCorner kCorners[] = {
    {{226.3, 241.8}, -70}, {{226.3, 424.49}, 110}, {{570.37, 424.49}, 110}, {{570.37, 241.8}, -70}};

// Tags: of the lamp, the switch and the tray; of the detector; of the head; of the syringe.
constexpr int kOn = 10, kSwitchPressed = 11;
constexpr int kOverCrack = 10, kOffCrack = 1;
constexpr int kFinished = 50;
constexpr int kInArm = 10;

// Moves add up, so the last one is stopped first.
void glide(Node* node, float seconds, Vec2 place) {
  node->stopActions();
  node->run(moveTo(seconds, place));
}

}  // namespace

std::unique_ptr<Scene> BoneSurgeryView::createScene() {
  auto scene = std::make_unique<Scene>();
  scene->adopt(create());
  return scene;
}

BoneSurgeryView::BoneSurgeryView() {
  // The x-ray goes in before the room, so that it lies beneath and shows where the room is cut
  // away.
  addXrayPicture();
  addRoom();
  dimmer_ = addDimmer(this, kGloom);
  addMachine();
  drip_.emplace(this);
  tray_ = addSprite("BS_PlateInjection.png", {104.45, 222.61}, {.scale = kFolded});
  target_ = addHitBox(this, kInjectionSpot);
  syringe_.emplace(this, Fill::fromBottom);
  hintTapAt(hand_BoneSurgeryView, kLampPlace);
  applyTallLayout();
}

void BoneSurgeryView::addXrayPicture() {
  addSprite("BS_XrayBG.png", kCentre);
  for (std::size_t k = 0; k < cracks_.size(); ++k) {
    cracks_[k] = addSprite("BS_CrackBone.png", kCracks[k]);
    rings_[k] = addSprite("Round_indication.png", kCracks[k], {.scale = 0});
  }
}

void BoneSurgeryView::addRoom() {
  auto room = std::make_unique<Layer>();
  room_ = room.get();
  background_ = room_->addSprite("BS_Background.png", kCentre);
  addWardShadow(room_);
  lamp_ = addLamp(room_, false);
  createCharacter();
  Mask_Image(std::move(room));
}

void BoneSurgeryView::Mask_Image(std::unique_ptr<Layer> room) {
  Clip* outer = add<Clip>();
  // The room is used twice, as the outer clip's stencil and as the inner clip's content, so this
  // pointer is taken before ownership moves on.
  outer->setStencil(room.get());
  Clip* inner = outer->add<Clip>(ClipRule{.inverted = true, .alphaThreshold = 0.05f});
  inner->adopt(std::move(room));
  window_ = inner->addStencil();
  window_->addSprite("BS_XrayMachine3.png", {});
  // The opening is kept away until switchMachineOn() puts it at the head's home, so no hole shows
  // in the room before that.
  park(window_);
}

void BoneSurgeryView::addMachine() {
  arm_ = addSprite("BS_XrayMachine1.png", offRight({392.19, 512}));
  head_ = addSprite("BS_XrayMachine2.png", offRight(kHeadHome));
  // Stays hidden and serves to test for cracks. The line that the player sees is scanLine_, a
  // child of the head with the same picture.
  detector_ = addSprite("BS_XrayLine.png", kDetectorHome, {.hidden = true});
  switch_ = head_->addSprite("BS_XrayMSwitchOff.png", {497, 172});
  glass_ = head_->addSprite("BS_XrayMachine3.png", head_->middle());
  scanLine_ = head_->addSprite("BS_XrayLine.png", {233, 190}, {.hidden = true});
  redLight_ = head_->addSprite("BS_XrayMachine4.png", kRedLightSlots[0], {.hidden = true});
  for (std::size_t k = 0; k < corners_.size(); ++k) {
    corners_[k] = addSprite(fmt::format("BS_XrayCornor{}.png", k + 1), kCorners[k].home, {.hidden = true});
  }
}

void BoneSurgeryView::OnTouchBegan(Vec2 point) {
  if (switchLampOnAt(point, lamp_, dimmer_, hand_BoneSurgeryView)) {
    lamp_->setName("LightOn");
    after(1, &BoneSurgeryView::XrayToolEntry);
  } else if (lamp_->tag() == kOn && switch_->holds(head_->fromWindow(lastTouch().position))) {
    switchMachineOn();
  } else if (head_->holds(point) && !head_->isRunning() && head_->tag() != kFinished && switch_->tag() == kOn) {
    grabMachine();
  } else if (drip_->readyAt(point)) {
    startDrip();
  } else if (syringe_->sprite()->holds(point) && tray_->tag() == kOn && syringe_->sprite()->tag() != kInArm) {
    // Both tools share dragging_, so tool_ tells moves and the release which of them is in hand.
    tool_ = kInjection;
    dragging_ = true;
    syringe_->pickUp(point, hand_BoneSurgeryView);
  }
}

void BoneSurgeryView::OnTouchMove(Vec2 point) {
  if (!dragging_) return;
  if (tool_ == kInjection) {
    syringe_->sprite()->setPosition(point);
    if (syringe_->sprite()->meets(*target_)) inject();
  } else if (point.y >= kLowestGrip && point.y <= kHighestGrip) {
    // Beyond the limits the head isn't clamped; it waits at its last height, still held, until the
    // finger returns.
    moveMachine(point.y);
  }
}

void BoneSurgeryView::OnTouchEnd(Vec2) {
  hum_.stop();  // during a flash too, when nothing counts as dragged
  // A photograph has already cleared dragging_, so lifting the finger during the flash doesn't
  // send the machine home.
  if (!std::exchange(dragging_, false)) return;
  tool_ == kInjection ? syringe_->putBack(hand_BoneSurgeryView) : releaseMachine();
}

void BoneSurgeryView::XrayToolEntry() {
  for (Sprite* part : {arm_, head_}) part->run(moveBy(1, {-kWindow.x, 0}));
  hintTapAt(hand_BoneSurgeryView, {676.53, 318.18});
}

void BoneSurgeryView::switchMachineOn() {
  Tap_Sound();
  switch_->setTag(kOn);
  // The lamp is no longer kOn, so the switch's branch in OnTouchBegan() can't run a second time
  // and start another timer.
  lamp_->setTag(kSwitchPressed);
  switch_->setPicture("BS_XrayMSwitchOn.png");
  window_->setPosition(kHeadHome);
  glass_->hide();
  hand_BoneSurgeryView->hide_hint();
  playEffect("ScanMachineOn.mp3");
  pulseRing();
  scanLine_->show();
  showHowToScan();
  for (Sprite* corner : corners_) corner->show();
  every(1, &BoneSurgeryView::XrayMachineTimeCounter);
}

void BoneSurgeryView::showHowToScan() {
  hand_BoneSurgeryView->HideHand();
  hand_BoneSurgeryView->TowWayMove({384, 267.32}, {384, 839.2}, 0, 1, 0.6f, kEndless);
}

void BoneSurgeryView::pulseRing() { rings_[crack_]->run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))); }

void BoneSurgeryView::grabMachine() {
  tool_ = kMachine;
  dragging_ = true;
  hand_BoneSurgeryView->HideHand();
  hum_.loop("machineRunning.mp3");
}

void BoneSurgeryView::moveMachine(float y) {
  head_->setY(y);
  window_->setY(y);
  detector_->setY(y + 20);
  // Just the current crack is tested, so they are photographed in the order of kCracks.
  const bool wasOverCrack = detector_->tag() == kOverCrack, overCrack = detector_->meets(*cracks_[crack_]);
  if (!wasOverCrack) {
    // Off a crack the corners ride along with the head; over one they are left to their glide
    // towards it.
    for (std::size_t k = 0; k < corners_.size(); ++k) corners_[k]->setY(kCorners[k].beside(y).y);
  }
  if (overCrack && !dimmer_->isRunning()) {
    onCrack_ = true;
    if (!wasOverCrack) setCornorsEffect();
    detector_->setTag(kOverCrack);
  } else if (!overCrack && wasOverCrack) {
    // Leaving the crack loses the count, so it starts afresh on the next visit.
    ticks_ = 0;
    onCrack_ = false;
    resetCornorsEffect();
    detector_->setTag(kOffCrack);
  }
}

void BoneSurgeryView::releaseMachine() {
  onCrack_ = false;
  resetCornorsEffect();
  glide(detector_, 0.5f, kDetectorHome);
  glide(window_, 0.5f, kHeadHome);
  // While this glide runs, OnTouchBegan() refuses to grab the head.
  glide(head_, 0.5f, kHeadHome);
  showHowToScan();
  for (std::size_t k = 0; k < corners_.size(); ++k) glide(corners_[k], 0.5f, kCorners[k].home);
}

void BoneSurgeryView::setCornorsEffect() {
  log("set Cornors..!!");
  for (Sprite* corner : corners_) glide(corner, 0.5f, kCracks[crack_]);
}

void BoneSurgeryView::resetCornorsEffect() {
  log("reset Cornors..!!");
  // The lock lasts as long as the glide it guards, so a repeated call within it doesn't start the
  // corners over.
  if (busy()) return;
  lockFor(0.2f);
  for (std::size_t k = 0; k < corners_.size(); ++k) glide(corners_[k], 0.2f, kCorners[k].beside(head_->y()));
}

void BoneSurgeryView::XrayMachineTimeCounter() {
  // The timer doesn't start with the arrival on a crack, so the second tick falls between one and
  // two seconds after it.
  if (onCrack_ && ++ticks_ > 1) photograph();
}

void BoneSurgeryView::photograph() {
  XrayMredLight();
  ticks_ = 0;
  // The machine stands still and the timer stops counting until finishPhotograph() has run.
  dragging_ = onCrack_ = false;
  cracks_[crack_]->hide();
  rings_[crack_]->hide();
  playEffect("x_ray_revel.mp3");
  dimmer_->run(wait(1), blink(0.5f, 2), [this] {
    resetCornorsEffect();
    finishPhotograph();
  });
}

void BoneSurgeryView::XrayMredLight() {
  redLight_->show();
  // The light steps through slots 0, 1, 2, 3 and back to 0, a tenth of a second each; the counter
  // carries on from one photograph to the next.
  redLight_->run(forever(
      wait(0.1f), [this] { redLight_->setPosition(kRedLightSlots[redLightSlot_++ % std::size(kRedLightSlots)]); }));
}

void BoneSurgeryView::finishPhotograph() {
  playEffect("camera.mp3");
  redLight_->hide();
  redLight_->stopActions();
  // With four cracks, 0 to 2 have a successor, and a finger still down goes on dragging without a
  // new touch. At 3 the x-ray ends and crack_ stays a valid index.
  dragging_ = crack_ + 1 < cracks_.size();
  if (dragging_) {
    ++crack_;
    return pulseRing();
  }
  head_->setTag(kFinished);
  hand_BoneSurgeryView->HideHand();  // it is back if the head was tapped during the flash
  background_->run(wait(1), [this] { ToolComplete(kXray); });
  cancel(&BoneSurgeryView::XrayMachineTimeCounter);
  hum_.stop();
}

void BoneSurgeryView::ToolComplete(int step) {
  chk_BoneSurgeryView->showCheckList(++stepsDone_);
  if (step == kXray) {
    for (Sprite* corner : corners_) {
      corner->hide();
      park(corner);
    }
    hintTapAt(hand_BoneSurgeryView, {227.33, 395.32});
    // The window leaves with the head, or its opening would stay behind in the room.
    for (Node* part : std::array<Node*, 3>{arm_, head_, window_}) part->run(wait(0.5f), moveBy(1, {2 * kWindow.x, 0}));
    drip_->slideIn();
  } else {
    hand_BoneSurgeryView->hide_hint();
    Syringe::showTheWay(hand_BoneSurgeryView, 0.5f);
    drip_->slideOut();
    // Until the tray has this tag, OnTouchBegan() doesn't let the syringe be picked up.
    tray_->setTag(kOn);
    tray_->run(unfold(0.5f, bounceOut));
    syringe_->unfold();
  }
}

void BoneSurgeryView::startDrip() {
  hand_BoneSurgeryView->hide_hint();
  CharBoneSurgeryView->sickExpression();
  const auto cheerUp = [this] { CharBoneSurgeryView->HappyExpression(); };
  const auto finish = [this] { ToolComplete(kBlood); };
  const auto relax = [this] { CharBoneSurgeryView->IdalExpression(); };
  // The tray and syringe come out a second after the patient cheers up, and the calm face follows
  // two seconds later.
  drip_->drain(sequence(cheerUp, wait(1), finish, wait(2), relax));
}

void BoneSurgeryView::inject() {
  // Ends the drag first, so a further move can't inject again and the release doesn't put the
  // syringe back.
  dragging_ = false;
  CharBoneSurgeryView->sickExpression();
  syringe_->sprite()->setTag(kInArm);
  syringe_->settle(hand_BoneSurgeryView, sequence(wait(1), [this] { syringe_->prick(); }));
  syringe_->push(1.5f, [this] {
    CharBoneSurgeryView->SleepExpression();
    tray_->run(fold(0.3f));
  });
  after(4, &BoneSurgeryView::redirectLevel);
}

void BoneSurgeryView::redirectLevel() {
  openOneOf({ScreenId::boneJigsaw, ScreenId::calciumCatcher, ScreenId::colouring});
}

}  // namespace game
