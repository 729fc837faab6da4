/*
 * Leads the player through an injection, a drip and a scan, where finishing one step unlocks the
 * next. A touch is matched to the tool whose tag, opacity or visibility says that its turn has
 * come, and drag_ remembers what the finger carries. Moves test a box or picture against target_,
 * which is shifted to a new place for the next step. A meeting clears drag_ and starts the next
 * step, so the release that follows does nothing, while an earlier release sends the tool home.
 */
#include "game/levels/stomach/stomach_surgery_view.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kGelHome{83.56, 354.64}, kSqueezeFrom{596.99, 441.38}, kSqueezeTo{592.9, 623.3};
constexpr Vec2 kMachineOnStand{300.03, 131.26}, kProbeHome{-10, 508.16};
// Where the finger is, from the middle of each picture.
constexpr Vec2 kMachineGrip{320, 20}, kProbeGrip{320, -40};
// The target's places after the arm.
constexpr Vec2 kStand{617.47, 399.93}, kBellySide{275.46, 487.44}, kSoreSpot{398.34, 436.77};
constexpr Vec2 kMachineHead{586.75, 402.23};

// Tags: of the syringe, the panels and the probe; of the syringe alone; of the machine.
constexpr int kReady = 10, kUsed = 20;
constexpr int kInArm = 20, kInjected = 30;
constexpr int kFilled = 50;

// The tag tells which stage a thing has reached, so it answers a touch only during the stage that
// the caller asks for.
bool waitsAt(Vec2 point, const Node* node, int tag) { return node->tag() == tag && node->holds(point); }

}  // namespace

StomachSurgeryView::StomachSurgeryView() {
  addBackground("SSV_Background.png");
  addLamp(this, true);
  addWardShadow(this);
  charStomachSurgeryView = addWardPatient(this);
  plate_ = addSprite("BS_PlateInjection.png", {-5, 222.61}, {.scale = kFolded, .anchor = kLeftEdge});
  target_ = addHitBox(this, kInjectionSpot);
  syringe_.emplace(this, Fill::fromTop);
  syringe_->sprite()->setTag(kReady);
  drip_.emplace(this);
  addScanner();

  plate_->run(sound("Popup_Out.mp3"), unfold(0.5f, bounceOut));
  syringe_->unfold();
  handStomachSurgeryView->hide_hint();
  Syringe::showTheWay(handStomachSurgeryView, 0.5f);
  applyTallLayout();
}

void StomachSurgeryView::addScanner() {
  gelPanel_ = addSprite("SSV_PnlTube.png", kGelHome, {.scale = 0, .opacity = kDimmed});
  probe_ = addSprite("SSV_UseSonoMove.png", kProbeHome, {.hidden = true});
  scanPanel_ = addSprite("SSV_PnlScanMachin.png", {-28.37, 163.5}, {.scale = 0});
  monitor_ = addSprite("SSV_UseTv1.png", {-76.56, 677.8}, {.scale = kFolded, .anchor = kLeftEdge});
  for (const char* overlay : {"SSV_UseTv2.png", "SSV_UseTv3.png"}) monitor_->addSprite(overlay, monitor_->middle());
  machine_ = addSprite("SSV_UseSonoMachine.png", kMachineOnStand, {.hidden = true});
  gel_ = addProgress(machine_, "SSV_UseCream.png", {637, 648}, Fill::fromBottom, 0);
  tube_ = addSprite("SSV_UseTube.png", kSqueezeFrom, {.hidden = true});
  fingerBox_ = addHitBox(this, kInjectionSpot);
  fingerBox_->setOpacity(kDimmed);
}

void StomachSurgeryView::OnTouchBegan(Vec2 point) {
  if (drag_ != kNothing) return;  // a second finger on the probe would leave a view on the monitor for good
  if (waitsAt(point, syringe_->sprite(), kReady)) {
    drag_ = kSyringe;
    syringe_->pickUp(point, handStomachSurgeryView);
  } else if (waitsAt(point, syringe_->sprite(), kInArm)) {
    inject();
  } else if (drip_->readyAt(point)) {
    startDrip();
  } else if (waitsAt(point, scanPanel_, kReady) && scanPanel_->visible()) {
    // The panel is hidden as soon as the machine is taken and until it is back on the plate, so
    // the machine can't be picked up while it flies home.
    takeMachine(kMachineToStand, point);
  } else if (gelPanel_->holds(point) && gelPanel_->opacity() == kOpaque) {
    takeGel(point);
  } else if (waitsAt(point, machine_, kFilled) && !machine_->isRunning()) {
    // A machine that is still moving back to its stand is refused, as that move would go on
    // pulling it away from the finger. The probe has the same rule.
    takeMachine(kMachineToBelly, point);
  } else if (waitsAt(point, probe_, kReady) && !probe_->isRunning()) {
    takeProbe(point);
  }
}

void StomachSurgeryView::OnTouchMove(Vec2 point) {
  switch (drag_) {
    case kNothing: return;
    case kSyringe: return moveSyringe(point);
    case kMachineToStand:
    case kMachineToBelly: return moveMachine(point);
    case kGel: return moveGel(point);
    case kProbe: return moveProbe(point);
  }
}

void StomachSurgeryView::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  // drag_ is cleared before the tool goes home. After a success it is kNothing already, so a tool
  // that has reached its target is not sent back.
  switch (std::exchange(drag_, kNothing)) {
    case kNothing: return;
    case kSyringe: return syringe_->putBack(handStomachSurgeryView);
    case kMachineToStand: return returnMachineToPlate();
    case kGel: return returnGel();
    case kMachineToBelly: return returnMachineToStand();
    case kProbe: return returnProbe();
  }
}

void StomachSurgeryView::moveSyringe(Vec2 point) {
  syringe_->sprite()->setPosition(point);
  if (!syringe_->sprite()->meets(*target_)) return;
  drag_ = kNothing;
  charStomachSurgeryView->sickExpression();
  park(target_);
  playEffect("Panel Entry.mp3");
  syringe_->sprite()->setTag(kInArm);
  syringe_->settle(handStomachSurgeryView);
  hintTapAt(handStomachSurgeryView, {535.07, 401.46});
}

void StomachSurgeryView::inject() {
  // No branch of OnTouchBegan accepts this tag, so more taps on the syringe can't inject a second
  // time.
  syringe_->sprite()->setTag(kInjected);
  handStomachSurgeryView->hide_hint();
  syringe_->prick();
  syringe_->push(0, sequence(wait(1), [this] {
                   ToolComplete(kInjection);
                   plate_->run(fold(0.3f));
                 }));
}

void StomachSurgeryView::startDrip() {
  handStomachSurgeryView->hide_hint();
  charStomachSurgeryView->sickExpression();
  const auto relax = [this] { charStomachSurgeryView->sadExpression(); };
  drip_->drain(sequence(relax, wait(1), [this] { ToolComplete(kDrip); }));
}

void StomachSurgeryView::ToolComplete(int tool) {
  // The count goes up before it is passed on: the injection shows the checklist with 1, and the
  // drip with 2.
  chkStomachSurgeryView->showCheckList(++stepsDone_);
  if (tool == kInjection) {
    drip_->slideIn();
    hintTapAt(handStomachSurgeryView, {236.33, 395.32});
    return;
  }
  // Only the drip gets this far. The plate unfolds again for the scanner, and its two panels
  // appear once it is open.
  drip_->slideOut();
  plate_->run(unfold(0.5f, bounceOut), [this] {
    gelPanel_->setScale(1);
    scanPanel_->setScale(1);
  });
  scanPanel_->setTag(kReady);
  target_->setPosition(kStand);
  // The box is enlarged while it stands for the machine, and putMachineOnBelly sets it back to 1
  // for the probe.
  fingerBox_->setScale({3, 6});
  pointFrom(scanPanel_->position(), 1);
}

// The target's position is read at the time of the call, so a step that shifts target_ must do so
// before it asks for the hint.
void StomachSurgeryView::pointFrom(Vec2 start, float delay) {
  hintDrag(handStomachSurgeryView, start, target_->position(), delay);
}

void StomachSurgeryView::startDrag(Drag drag) {
  drag_ = drag;
  Tap_Sound();
  handStomachSurgeryView->HideHand();
}

void StomachSurgeryView::takeMachine(Drag drag, Vec2 point) {
  startDrag(drag);
  scanPanel_->hide();
  machine_->show();
  // The grip is the finger's offset from the picture's middle, so it is subtracted: a finger at
  // {400, 300} puts the middle at {80, 280}.
  machine_->setPosition(point - kMachineGrip);
  fingerBox_->setPosition(point);
}

void StomachSurgeryView::moveMachine(Vec2 point) {
  const bool toStand = drag_ == kMachineToStand;
  // Each axis stops on its own. With the finger at {700, 500} the machine keeps its last x but
  // still takes y = 480.
  if (point.x < 650) {
    machine_->setX(point.x - kMachineGrip.x);
    fingerBox_->setX(point.x);
  }
  if (point.y < 800) {
    machine_->setY(point.y - kMachineGrip.y);
    // The box rides above the finger: for a finger at y = 500 it is at 620 on the way to the
    // stand, and at 640 on the way to the belly.
    fingerBox_->setY(point.y + (toStand ? 120 : 140));
  }
  if (!fingerBox_->meets(*target_)) return;
  drag_ = kNothing;
  playEffect("sfxPutItem.mp3");
  toStand ? standMachineUp() : putMachineOnBelly();
}

void StomachSurgeryView::standMachineUp() {
  // Without kReady the panel no longer hands out a machine.
  scanPanel_->setTag(kUsed);
  park(scanPanel_);
  machine_->run(moveTo(0.5f, kMachineOnStand));
  gelPanel_->setTag(kReady);
  // OnTouchBegan looks for full opacity, so this is what lets the gel be taken.
  gelPanel_->setOpacity(kOpaque);
  pointFrom(kGelHome, 1.5f);
}

void StomachSurgeryView::returnMachineToPlate() {
  machine_->stopActions();
  // The machine hides at the end of its move, just before the panel with its picture comes back.
  machine_->run(moveTo(0.4f, {-148.37, 163.5}), hideSelf(), [this] { scanPanel_->show(); });
  pointFrom(scanPanel_->position(), 1);
}

void StomachSurgeryView::takeGel(Vec2 point) {
  startDrag(kGel);
  // Caught on its way home, the tube would vanish from under the finger and turn up on the plate.
  tube_->stopActions();
  gelPanel_->hide();
  tube_->show();
  tube_->setPosition(point);
}

void StomachSurgeryView::moveGel(Vec2 point) {
  tube_->setPosition(point + Vec2{0, 30});
  if (tube_->meets(*target_)) squeezeGel();
}

void StomachSurgeryView::squeezeGel() {
  drag_ = kNothing;
  loop_.loop("Glue_Drop.mp3");
  const auto finish = [this] {
    loop_.stop();
    machine_->setTag(kFilled);
  };
  // The tube is busy for 0.5 + 2.3 = 2.8 seconds, while the gel rises from 0.4 to 2.4. Only then
  // does finish tag the machine kFilled, so it can't be taken half full, and the hint follows at
  // 3.2.
  tube_->run(moveTo(0.5f, kSqueezeFrom), moveTo(2.3f, kSqueezeTo), hideSelf(), finish, parkSelf());
  gel_->run(wait(0.4f), fillTo(2, 100));
  park(gelPanel_);
  plate_->run(fold(0.5f));
  target_->setPosition(kBellySide);
  pointFrom(kMachineHead, 3.2f);
}

void StomachSurgeryView::returnGel() {
  tube_->run(returnTo(gelPanel_, 0.5f));
  pointFrom(kGelHome, 2);
}

void StomachSurgeryView::putMachineOnBelly() {
  machine_->hide();
  park(machine_);
  probe_->show();
  probe_->setTag(kReady);
  monitor_->run(unfold(0.5f));
  target_->setPosition(kSoreSpot);
  fingerBox_->setScale(1);
  handStomachSurgeryView->HideHand();
  handStomachSurgeryView->TowWayMove({288.77, 465.18}, {459.78, 395.32}, 0, 2, 0.5f, kEndless);
}

void StomachSurgeryView::returnMachineToStand() {
  // The tag stays kFilled, so the machine can be taken again when this half second is over.
  machine_->run(moveTo(0.5f, kMachineOnStand));
  pointFrom(kMachineHead, 1.5f);
}

void StomachSurgeryView::takeProbe(Vec2 point) {
  startDrag(kProbe);
  probe_->setPosition(point - kProbeGrip);
  loop_.loop("x_ray_revel.mp3");
  // Each grab makes a new sprite for the monitor, and moves only change its frame. Since moveProbe
  // uses view_ unchecked, it has to be set before the first move.
  view_ = place(getMaskedSprite(xrayCutAt(lastTouch().position)), {120, 628.16});
}

void StomachSurgeryView::moveProbe(Vec2 point) {
  if (point.x < 600) {
    probe_->setX(point.x - kProbeGrip.x);
    fingerBox_->setX(point.x);
  }
  probe_->setY(point.y - kProbeGrip.y);
  // The box takes its x from the finger but its y from the probe. A finger at {500, 400} puts the
  // probe at {180, 440} and the box at {500, 440}.
  fingerBox_->setY(probe_->y());
  view_->setFrame(getMaskedSprite(xrayCutAt(lastTouch().position))->frame());
  if (fingerBox_->meets(*target_)) finishScan();
}

void StomachSurgeryView::finishScan() {
  // With drag_ cleared the release skips returnProbe, so the last x-ray stays on the monitor while
  // the beeps play.
  drag_ = kNothing;
  loop_.stop();
  probe_->setTag(kUsed);
  probe_->run(moveTo(0.5f, {70.64, 435}));
  background_->run(repeat(3, sound("sfxBeep.mp3"), wait(0.5f)));
  after(3, &StomachSurgeryView::LevelComplete);
}

void StomachSurgeryView::returnProbe() {
  loop_.stop();
  // The pointer is emptied along with the removal, so it never refers to the removed sprite, and
  // takeProbe fills it again.
  std::exchange(view_, nullptr)->remove();
  probe_->run(moveTo(0.5f, kProbeHome));
}

void StomachSurgeryView::LevelComplete() {
  openOneOf({ScreenId::dirtAndMatching, ScreenId::pipePuzzle, ScreenId::capsuleFight});
}

}  // namespace game
