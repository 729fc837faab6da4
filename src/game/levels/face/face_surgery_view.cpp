/*
 * Leads the player through a thermometer, cream and an injection, one after another. A touch picks
 * up what is on offer, moves carry it along with follower_, and the meeting of that box with
 * target_ starts the next step, except for the cream, which is tested against the pimples. The
 * steps then run as timed actions and callbacks that bring on the next tool. The tools share both
 * boxes, so target_ has to go from mouth to bottle to arm, and follower_ be resized, between
 * steps. The injection ends by opening one of three other screens.
 */
#include "game/levels/face/face_surgery_view.h"

#include <utility>

#include "game/common/clock_overlay.h"

namespace game {
namespace {

constexpr Vec2 kToolHome{107.52, 356.17};
constexpr Vec2 kMouth{393.22, 577.25};
constexpr Vec2 kMeterPlace{687.1, 468.25};
constexpr Vec2 kBottlePlace{661.5, 623.3};
constexpr Vec2 kBottleNeck{659.46, 576.48};
constexpr Vec2 kSyringeHome{624.64, 492.04};
constexpr Vec2 kArm{493.57, 396.09};

// Tags of the bottle and the syringe.
constexpr int kCalled = 10, kFilled = 20, kInjected = 25;

// One grip per tool in the order of Tool, found at held_ - 1, so the filled syringe, number 4,
// uses the last.
constexpr Grip kGrips[] = {{{-40, -30}, {-80, -40}}, {{20, 30}, {100, -10}}, {{20, 30}, {10, 60}}, {{0, 0}, {0, 50}}};

Action beckon() { return forever(scaleTo(0.4f, 0.8f), scaleTo(0.4f, 0.7f)); }

}  // namespace

FaceSurgeryView::FaceSurgeryView() {
  addBackground("FSV_Background.png");
  CharFaceSurgeryView = addPatient(this, 0.7f, {10, -100});
  CharFaceSurgeryView->sadExpression();
  addTools();
  addMeter();
  target_ = addHitBox(this, kMouth);
  follower_ = addHitBox(this, kMouth);
  addCreamDabs();
  addBottle();
  after(1, &FaceSurgeryView::startToolsEntry);
  applyTallLayout();
}

void FaceSurgeryView::addTools() {
  plate_ = addToolPlate(this);
  for (const int tool : {kThermometer, kCream, kEmptySyringe}) {
    tools_[tool - 1].thumbnail = addSprite(fmt::format("FSV_ThmTool{}.png", tool), kToolHome, {.scale = 0});
    tools_[tool - 1].inUse = addSprite(fmt::format("FSV_UseTool{}.png", tool), kToolHome, {.hidden = true});
  }
  sprite(kCream)->setRotation(120);
  sprite(kEmptySyringe)->setPicture("FSV_UseToolInjection.png");

  Sprite* thermometer = sprite(kThermometer);
  thermometer->addSprite("FSV_UseTool1_1.png", thermometer->middle());
  thermometerBar_ = addProgress(thermometer, "FSV_UseTool1Progres.png", thermometer->middle(), Fill::fromLeft, 0);
}

void FaceSurgeryView::addMeter() {
  meter_ = addSprite("FSV_ThmMeterBack.png", offRight(kMeterPlace));
  meterColumn_ = addProgress(meter_, "FSV_ThmProgress.png", meter_->middle(), Fill::fromBottom, 0);
  meter_->addSprite("FSV_ThmProgresUP.png", meter_->middle());
}

// They wait on the head, out of sight, each for its own pimple.
void FaceSurgeryView::addCreamDabs() {
  for (Sprite*& dab : creamDabs_) dab = CharFaceSurgeryView->head()->addSprite("FSV_UseTool2_2.png", kParked);
}

void FaceSurgeryView::addBottle() {
  bottle_ = addSprite("FSV_BottleTop.png", offRight(kBottlePlace));
  const Vec2 middle = bottle_->middle();
  bottle_->addSprite("FSV_BottleBuch.png", middle, {.z = -1});
  bottleLiquid_ = bottle_->addSprite("FSV_BottleLiquid.png", middle - Vec2{0, 30}, {.z = -1, .anchor = kBottomEdge});
  // It begins as the bottle's child, so it slides in with it; ChangeParent takes it out later.
  syringe_ = bottle_->addSprite("FSV_UseTool3.png", middle - Vec2{0, 230}, {.z = -1, .hidden = true});
  bottle_->addSprite("FSV_BottleBack.png", middle, {.z = -1});

  const float axis = syringe_->middle().x;
  syringeLiquid_ = syringe_->addSprite("FSV_UseTool3_2.png", {axis, 42}, {.z = -1, .scale = kFlat, .anchor = kTopEdge});
  plunger_ = syringe_->addSprite("FSV_UseTool3_1.png", {axis, 50}, {.z = -1});
}

void FaceSurgeryView::startToolsEntry() {
  offer(kThermometer);
  pointFrom(plate_->position());
}

void FaceSurgeryView::offer(Tool tool) {
  playEffect("Panel_Entry.mp3");
  plate_->run(unfold(0.5f), [this, tool] { thumbnail(tool)->run(scaleTo(0.5f, 1)); });
}

// The hint ends wherever target_ is now, so a step that moves the target must do it before calling
// this.
void FaceSurgeryView::pointFrom(Vec2 start) { hintDrag(hand_FaceSurgeryView, start, target_->position(), 1); }

void FaceSurgeryView::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  for (const Tool tool : {kThermometer, kCream, kEmptySyringe}) {
    if (onPlate(tool).waitsAt(point)) pickUp(tool, point);
  }
  if (syringe_->tag() == kFilled && syringe_->holds(point)) pickUp(kFilledSyringe, point);
}

void FaceSurgeryView::OnTouchMove(Vec2 point) {
  if (held_ == kNone) return;
  kGrips[held_ - 1].carry(sprite(held_), follower_, point);
  // target_ is still on the mouth while the cream is in use, so the test below must not see it.
  if (held_ == kCream) return spreadCream();
  if (!follower_->meets(*target_)) return;
  // held_ is cleared before the step starts, so further moves can't start it twice and lifting the
  // finger doesn't send the tool back. What reaches the default is the filled syringe.
  switch (std::exchange(held_, kNone)) {
    case kThermometer: return takeTemperature();
    case kEmptySyringe: return putSyringeInBottle();
    default: return inject();
  }
}

void FaceSurgeryView::OnTouchEnd(Vec2) {
  logTouch("posPanelThumb");
  const Tool tool = std::exchange(held_, kNone);
  if (tool == kNone) return;
  if (tool == kFilledSyringe) {
    pointFrom(kSyringeHome);
    syringe_->stopActions();
    syringe_->run(moveTo(0.5f, kSyringeHome), beckon());
    return;
  }
  onPlate(tool).putBack();
  if (tool == kThermometer) park(follower_);
  if (tool != kEmptySyringe) return pointFrom(plate_->position());
  hand_FaceSurgeryView->HideArrow();
  hintTapAt(hand_FaceSurgeryView, kToolHome, 1);
}

void FaceSurgeryView::pickUp(Tool tool, Vec2 point) {
  Tap_Sound();
  held_ = tool;
  sprite(tool)->stopActions();
  hand_FaceSurgeryView->HideHand();
  // The filled syringe has no place on the plate, so it must not reach onPlate, whose array ends
  // at the empty one.
  if (tool == kFilledSyringe) return syringe_->setPosition(point);

  lockFor(1);
  onPlate(tool).takeTo(point);
  if (tool == kCream) CharFaceSurgeryView->SleepExpression();
  if (tool == kEmptySyringe) callBottle();
}

void FaceSurgeryView::callBottle() {
  hand_FaceSurgeryView->hide_hint();
  hand_FaceSurgeryView->HideArrow();
  hand_FaceSurgeryView->ArrowHint({659.46, 510.48}, 0, 0.2f, 0.4f, kEndless, true);
  // An empty syringe dropped and picked up again comes through here once more, but the bottle
  // slides in just once.
  if (bottle_->tag() == kCalled) return;
  bottle_->setTag(kCalled);
  bottle_->run(moveTo(0.4f, kBottlePlace));
}

void FaceSurgeryView::takeTemperature() {
  lockFor(2);
  CharFaceSurgeryView->sadExpression();
  meter_->run(moveTo(0.5f, kMeterPlace));
  plate_->run(fold(0.5f));
  park(follower_);
  sprite(kThermometer)->setPicture("FSV_UseTool1_2.png");
  sprite(kThermometer)->run(moveTo(0.5f, {458.75, 610.65}), wait(0.5f), sound("MeterUp.mp3"));
  meterColumn_->run(wait(1), fillTo(2, 100));
  thermometerBar_->run(wait(1), fillTo(2, 100), [this] { ToolComplete(kThermometer); });
}

void FaceSurgeryView::spreadCream() {
  Skeleton* head = CharFaceSurgeryView->head();
  for (int number = 1; number <= CharacterPatient::kPimples; ++number) {
    const std::string pimple = fmt::format("Pimple_{}", number);
    // A point in the window against a box in the screen: the tube's picture is drawn to suit the difference.
    if (head->slotAlpha(pimple) != 1 || !follower_->holds(CharFaceSurgeryView->boneInWindow(pimple))) continue;
    // Hiding the pimple also marks it as done: its alpha is no longer 1, so another pass over it
    // isn't counted.
    head->setSlotAlpha(pimple, 0);
    head->setSlotAlpha(fmt::format("Pimple_Done_{}", number), 1);
    // The dab is a child of the head, so it takes the bone's place there and not the window point
    // tested above.
    creamDabs_[number - 1]->setPosition(head->bonePosition(pimple));
    playEffect("sfxTubeOut.mp3");
    ++pimplesCreamed_;
  }
  // The count outlives a drag, so the player may let go and carry on later with the pimples left.
  if (pimplesCreamed_ < CharacterPatient::kPimples) return;

  held_ = kNone;
  CharFaceSurgeryView->sadExpression();
  sprite(kCream)->run(moveTo(0.5f, kToolHome), hideSelf());
  showLayerClock();
  plate_->run(fold(0.5f));
}

void FaceSurgeryView::showLayerClock() {
  ClockOverlay::showOver(this, [this] { ToolComplete(kCream); });
}

void FaceSurgeryView::ToolComplete(int tool) {
  // The count gives the checklist 1 after the thermometer and 2 after the cream; the injection
  // doesn't pass through here.
  chk_FaceSurgeryView->showCheckList(++toolsDone_);
  park(thumbnail(tool));
  sprite(tool)->hide();
  if (tool == kThermometer) {
    meter_->run(moveTo(0.5f, offRight(kMeterPlace)));
    offer(kCream);
    follower_->setScale(0.7f);
    pointFrom(plate_->position());
  } else {
    offer(kEmptySyringe);
    follower_->setScale(1);
    target_->setPosition(kBottleNeck);
    hintTapAt(hand_FaceSurgeryView, kToolHome, 1);
  }
}

void FaceSurgeryView::putSyringeInBottle() {
  hand_FaceSurgeryView->HideArrow();
  plate_->run(fold(0.5f));
  // One syringe gives way to another: this sprite moves off and hides while the bottle's own
  // becomes visible.
  sprite(kEmptySyringe)->run(moveTo(0.5f, {644.1, 416.82}), hideSelf());
  syringe_->show();
  showInjectionEffect();
}

void FaceSurgeryView::showInjectionEffect() {
  const auto drawUp = [this] {
    bottleLiquid_->run(scaleTo(1, kFlat));
    // The liquid hangs from its top edge, so it stretches down as the plunger moves down by 50.
    syringeLiquid_->run(scaleTo(1, 1));
    plunger_->run(moveBy(1, {0, -50}));
    playEffect("InjectionIn.mp3");
  };
  const Vec2 middle = bottle_->middle();
  syringe_->run(moveTo(1, middle - Vec2{0, 130}), drawUp, wait(3), moveTo(1, middle - Vec2{0, 200}));
  target_->setPosition(kArm);
  // The syringe's actions take 1 + 3 + 1 = 5 seconds, so a change to their lengths needs the same
  // change here.
  after(5, &FaceSurgeryView::ChangeParent);
}

void FaceSurgeryView::ChangeParent() {
  bottle_->run(moveTo(0.5f, offRight(kBottlePlace)));
  // Anything left of the old sequence would pull the syringe to a place reckoned inside the
  // bottle, which means somewhere else once the screen is its parent.
  syringe_->stopActions();
  syringe_->moveInto(*this, 10);
  syringe_->setTag(kFilled);
  syringe_->setScale(0.7f);
  syringe_->setPosition(kSyringeHome);
  syringe_->run(beckon());
  pointFrom(kSyringeHome);
}

void FaceSurgeryView::inject() {
  CharFaceSurgeryView->sickExpression();
  // This replaces kFilled, so the syringe can't be picked up again on its way out.
  syringe_->setTag(kInjected);
  const auto push = [this] {
    playEffect("injection.mp3");
    // It makes up for the 50 the plunger was drawn back in the bottle.
    plunger_->run(moveBy(1, {0, 50}));
    syringeLiquid_->run(scaleTo(1, kFlat));
  };
  const auto sleep = [this] { CharFaceSurgeryView->SleepExpression(); };
  syringe_->run(moveTo(0.4f, {570, 450}) & turnTo(0.4f, -120), push, wait(1), sleep, moveBy(1, {2 * kWindow.x, 0}),
                [this] { LevelRedirect(); });
}

void FaceSurgeryView::LevelRedirect() { openOneOf({ScreenId::virusNet, ScreenId::germHoles, ScreenId::slicing}); }

}  // namespace game
