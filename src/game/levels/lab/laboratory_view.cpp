/*
 * Plays a bench scene in which a dish is filled by three droppers and a tube, stirred, covered and
 * put into a machine. OnTouchBegan decides what was picked up and notes it in held_; moves and
 * releases are then passed on by that value. Each move method watches for arrival itself and
 * clears held_, so the drop methods serve things let go too soon. There is no single stage
 * variable: tags, a name, the tube's opacity and stirred_ open and close the steps, and
 * checkAllBottle opens the tube and the stick.
 */
#include "game/levels/lab/laboratory_view.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kBottlePlaces[] = {{222.21, 494.34}, {437.25, 494.34}, {647.17, 494.34}};
constexpr Vec2 kDropperHomes[] = {{222.21, 544.24}, {437.25, 544.24}, {649.22, 544.24}};
constexpr Vec2 kWorkPlaces[] = {{306.18, 432.98}, {365.57, 432.98}, {424.96, 432.98}};
constexpr Vec2 kOutOfBottle{0, 200};
constexpr Vec2 kDishPlace{391.17, 277.88}, kFrontOfBench{391.17, 191.9};
constexpr Vec2 kTubeHome{143.36, 343.89}, kTubeTarget{433.15, 278.64}, kPouringPlace{363.52, 369.22};
constexpr Vec2 kStickHome{650, 220};
constexpr Vec2 kStickGrip{0, -30}, kStickBowl{-20, -115};  // from the finger
constexpr Vec2 kSlot{393.22, 476};

constexpr int kEmptied = 10;                        // a dropper's tag, or the tube's
constexpr int kTubeOffered = 10, kDishFilled = 20;  // the background's
constexpr int kMovable = 10, kInMachine = 50;       // the mixed dish's
constexpr const char* kReadyToMove = "ReadyToMove";

// Three squeezes empty a dropper: 100, 66, 32, then -2, which is held at 0.
constexpr int kSqueeze = 34;  // of a dropper's 100
// The mixture's opacity: what one move of the stick adds, when it stains the stick, and when it is done.
constexpr int kBlendAMove = 2, kStaining = 150, kBlended = 250;

Action drip() { return moveBy(0.5f, {0, -30}); }

}  // namespace

LaboratoryView::LaboratoryView() {
  addBackground("LV_Background.png");
  addReagents();
  addDishes();
  addTube();
  // OnTouchBegan does not ask whether the dish is full; the stick's place far off the right edge
  // keeps it from being taken early.
  stick_ = addSprite("LV_StickUse1.png", offRight(offRight(kStickHome)), {.z = 4});
  machine_ = addSprite("LV_BloodMachine.png", {361.47, 258.69}, {.scale = kFlat, .anchor = kBottomEdge});
  mixedDish_ = addSprite("LV_PlateMix.png", kDishPlace, {.hidden = true});
  targetLine_ = addSprite("BS_XrayLine.png", {387.07, 278.64}, {.scale = {0.5f, 1}, .hidden = true});
  // Stands still as the tube's target at first; from the stick onwards it follows what is dragged,
  // and targetLine_ is the target.
  fingerBox_ = addHitBox(this, kTubeTarget);
  hintTapAt(handLaboratoryView, kDropperHomes[0] + Vec2{40, 0}, 1, 0.3f);
  applyTallLayout();
}

void LaboratoryView::addReagents() {
  // The bindings go by position, so they must keep the order of Reagent's fields; four of those
  // are Sprite pointers, and the compiler would not notice a swap.
  for (int index = 0; auto& [back, dropper, front, hangingDrop, level] : reagents_) {
    const int number = index + 1;
    back = addSprite(fmt::format("LV_BottleBack{}.png", number), kBottlePlaces[index]);
    back->addSprite("LV_BottleShadow.png", back->middle(), {.z = -1});
    dropper = addSprite("LV_BottleFunnel.png", kDropperHomes[index]);
    dropper->setName("ReadyToTap");
    level = addProgress(dropper, fmt::format("LV_BottleDropColor{}.png", number), dropper->middle() - Vec2{0, 35},
                        Fill::fromBottom, 100, -1);
    hangingDrop =
        dropper->addSprite(fmt::format("LV_BottleDrop{}.png", number), {42, 1}, {.scale = kFlat, .anchor = kTopEdge});
    front = addSprite(fmt::format("LV_Bottle{}.png", number), kBottlePlaces[index], {.z = 2});
    ++index;
  }
}

void LaboratoryView::addDishes() {
  dish_ = addSprite("LV_PlateDrop.png", kDishPlace);
  for (int index = 0; const float x : {39, 95, 155, 213}) {
    const std::string file = fmt::format("LV_Drop{}.png", index + 1);
    dishDrops_[index++] = dish_->addSprite(file, {x, 27}, {.scale = kFlat, .anchor = kBottomEdge});
  }
  dishColour_ = addSprite("LV_PlateColorDrops.png", {388.1, 274.04}, {.opacity = 0});
  secondDish_ = addSprite("LV_PlateDrop.png", kFrontOfBench);
}

void LaboratoryView::addTube() {
  // The dimming is also the lock: OnTouchBegan takes the tube once checkAllBottle has made it
  // opaque.
  tube_ = addSprite("LV_BloodTube.png", kTubeHome, {.z = 4, .opacity = kDimmed});
  tubeInHand_ = addSprite("LV_TubeUse1.png", kPouringPlace, {.z = 4, .hidden = true});
  tubeContents_ = tubeInHand_->addSprite("LV_TubeUse2.png", tubeInHand_->middle());
  tubeDrop_ = addSprite("LV_BottleDrop4.png", {459.78, 348.5}, {.scale = kFlat, .anchor = kTopEdge});
}

void LaboratoryView::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  if (tube_->visible() && tube_->opacity() == kOpaque && tube_->holds(point)) {
    takeTube(point);
  } else if (!stirred_ && stick_->holds(point)) {
    takeStick(point);
  } else if (secondDish_->name() == kReadyToMove && !secondDish_->isRunning() && secondDish_->holds(point)) {
    // isRunning was tested above so that the dish is not caught while still gliding back.
    takeSecondDish(point);
  } else if (mixedDish_->tag() == kMovable && !mixedDish_->isRunning() && mixedDish_->holds(point)) {
    takeMixedDish(point);
  }
  if (background_->tag() != kDishFilled) touchDroppers(point);
}

void LaboratoryView::OnTouchMove(Vec2 point) {
  switch (held_) {
    case kTube: return moveTube(point);
    case kStick: return moveStick(point);
    case kSecondDish: return moveSecondDish(point);
    case kMixedDish: return moveMixedDish(point);
    case kNothing: return;
  }
}

void LaboratoryView::OnTouchEnd(Vec2) {
  logTouch("posBottleFunnel");
  // held_ is cleared before the drop runs, and is already kNothing if the thing reached its goal,
  // in which case nothing is dropped.
  switch (std::exchange(held_, kNothing)) {
    case kTube: return dropTube();
    case kStick: return dropStick();
    case kSecondDish: return dropSecondDish();
    case kMixedDish: return dropMixedDish();
    case kNothing: return;
  }
}

void LaboratoryView::hintAt(Held thing) {
  switch (thing) {
    case kTube: return hintDrag(handLaboratoryView, kTubeHome, kTubeTarget, 1, 0.4f);
    case kStick: return hintDrag(handLaboratoryView, {646.14, 227.98}, {393.22, 284.02}, 1.5f, 0.4f);
    case kSecondDish: return hintDrag(handLaboratoryView, {389.12, 191.14}, {385.02, 281.72}, 1.5f, 0.4f);
    case kMixedDish: return hintDrag(handLaboratoryView, {381.95, 201.12}, {396.29, 469.01}, 3);
    case kNothing: return;
  }
}

void LaboratoryView::take(Held thing) {
  held_ = thing;
  Tap_Sound();
  handLaboratoryView->HideHand();
}

// The droppers.

void LaboratoryView::touchDroppers(Vec2 point) {
  // While one dropper is out the others cannot be lifted; a touch either squeezes it or does
  // nothing.
  if (dropperAtWork_) {
    if (reagents_[selected_].dropper->holds(point)) squeezeDropper();
    return;
  }
  for (int index = 0; index < std::ssize(reagents_); ++index) {
    const Sprite* dropper = reagents_[index].dropper;
    if (dropper->tag() != kEmptied && dropper->holds(point)) return liftDropper(index);
  }
}

void LaboratoryView::liftDropper(int index) {
  Tap_Sound();
  selected_ = index;
  lockFor(1.5f);
  hintTapAt(handLaboratoryView, kWorkPlaces[index] + Vec2{40, 10}, 1);
  Sprite* dropper = reagents_[index].dropper;
  // The dropper changes layer after rising 200 units out of the bottle, whose front is at z 2. The
  // lock of 1.5 seconds outlasts the 1 second of movement, so squeezing starts with the dropper in
  // place.
  const auto comeForward = [this, dropper] {
    dropper->setZ(3);
    dropperAtWork_ = true;
  };
  dropper->run(moveBy(0.5f, kOutOfBottle), comeForward, moveTo(0.5f, kWorkPlaces[index]));
}

void LaboratoryView::squeezeDropper() {
  Tap_Sound();
  const Reagent& reagent = reagents_[selected_];
  const float left = reagent.level->percent() - kSqueeze;
  reagent.level->run(fillTo(0.5f, std::max(left, 0.f)));
  reagent.hangingDrop->run(scaleTo(0.5f, {1, std::min(reagent.hangingDrop->scale().y + kSqueeze / 100.f, 1.f)}));
  // The lock is longer than the half-second fill, so the next squeeze reads a settled percent().
  left > 0 ? lockFor(1) : releaseDrop();
}

void LaboratoryView::releaseDrop() {
  dropperAtWork_ = false;
  lockFor(3);
  handLaboratoryView->hide_hint();
  // The first half second lets the drop finish growing from the last squeeze; it lands at 1
  // second, and the drop in the dish swells from 1.5.
  reagents_[selected_].hangingDrop->run(wait(0.5f), drip(), sound("sfxDrop.mp3"), hideSelf());
  dishDrops_[selected_]->run(wait(1.5f), scaleTo(0.5f, 1));

  Sprite* dropper = reagents_[selected_].dropper;
  const Vec2 home = kDropperHomes[selected_];
  const auto goBehindGlass = [this, dropper] {
    dropper->setZ(0);
    checkAllBottle();
  };
  // Tagged before the run, since checkAllBottle counts this dropper 2 seconds later, when it is
  // back above its bottle.
  dropper->setTag(kEmptied);
  dropper->run(wait(1.5f), moveTo(0.5f, home + kOutOfBottle), goBehindGlass, moveTo(0.5f, home));
}

void LaboratoryView::checkAllBottle() {
  if (!std::ranges::all_of(reagents_, [](const Reagent& each) { return each.dropper->tag() == kEmptied; })) return;
  if (tube_->tag() != kEmptied) {
    background_->setTag(kTubeOffered);
    tube_->setOpacity(kOpaque);
    handLaboratoryView->hide_hint();
    return hintAt(kTube);
  }
  chkLaboratoryView->showCheckList(1);
  background_->setTag(kDishFilled);
  stick_->run(moveTo(1, kStickHome));
  hintAt(kStick);
}

// The tube.

void LaboratoryView::takeTube(Vec2 point) {
  take(kTube);
  lockFor(1);
  tube_->hide();
  tubeInHand_->show();
  tubeInHand_->setPosition(point);
}

void LaboratoryView::moveTube(Vec2 point) {
  tubeInHand_->setPosition(point);
  if (!tubeInHand_->meets(*fingerBox_)) return;
  // Clearing held_ first means that lifting the finger during the pour does not send the tube home
  // through dropTube.
  held_ = kNothing;
  park(fingerBox_);
  tubeInHand_->run(turnTo(0.5f, 90) & moveTo(0.5f, kPouringPlace), [this] { pourTube(); });
}

void LaboratoryView::pourTube() {
  tubeContents_->setPicture("LV_TubeUse2_1.png");
  // Without this tag the check at the end of the pour would offer the tube again.
  tube_->setTag(kEmptied);
  playEffect("sfxDrop.mp3");
  tubeDrop_->run(scaleTo(0.5f, 1), drip(), hideSelf());
  dishDrops_.back()->run(wait(1), scaleTo(0.5f, 1));
  tubeInHand_->run(wait(2.5f), slideOffRight(tubeInHand_, 0.5f), [this] { checkAllBottle(); });
}

void LaboratoryView::dropTube() {
  handLaboratoryView->hide_hint();
  handLaboratoryView->HideHand();
  tubeInHand_->run(returnTo(tube_, 0.5f), [this] { hintAt(kTube); });
}

// The stick.

void LaboratoryView::takeStick(Vec2 point) {
  take(kStick);
  lockFor(1);
  handLaboratoryView->TowWayMove({272.38, 260.99}, {512, 264.83}, 0, 0.5f, 0.5f, kEndless);
  fingerBox_->setPosition(point);
  stick_->stopActions();  // it may be caught on its way home
  stick_->setPosition(point);
  stick_->setRotation(20);
}

// The box follows the stick's lower end, not the finger: a touch at (400, 400) puts the stick at
// (400, 370) and the box at (380, 285), close to the target line.
void LaboratoryView::moveStick(Vec2 point) {
  fingerBox_->setPosition(point + kStickBowl);
  stick_->setPosition(point + kStickGrip);
  if (fingerBox_->meets(*targetLine_)) stir();
}

void LaboratoryView::stir() {
  // The box's wait serves as a timer: while it runs, the sound is not started again.
  if (!fingerBox_->isRunning()) {
    fingerBox_->run(wait(1.3f));
    stirringSound_.play("sfxSponge.mp3");
  }
  const int blend = dishColour_->opacity();
  // Each touch move over the dish adds 2. The 76th finds 150 and changes the stick's picture, and
  // the 126th finds 250 and ends the stirring. Progress lives in the opacity, so it survives
  // putting the stick down.
  if (blend >= kBlended) return finishStirring();
  if (blend >= kStaining) stick_->setPicture("LV_StickUse2.png");
  dishColour_->setOpacity(blend + kBlendAMove);
  for (Sprite* drop : dishDrops_) drop->setOpacity(drop->opacity() < 3 ? 0 : drop->opacity() - 1);
}

void LaboratoryView::finishStirring() {
  stirred_ = true;
  held_ = kNothing;
  dishColour_->setOpacity(kOpaque);
  handLaboratoryView->HideHand();
  stick_->run(slideOffRight(stick_, 0.5f), [this] {
    chkLaboratoryView->showCheckList(2);
    secondDish_->setName(kReadyToMove);
    hintAt(kSecondDish);
  });
}

void LaboratoryView::dropStick() {
  stick_->setRotation(0);
  stick_->run(moveTo(0.5f, kStickHome));
  park(fingerBox_);
  // Ends the sound's timer, so the next stir is heard at once.
  fingerBox_->stopActions();
  stirringSound_.stop();
  hintAt(kStick);
}

// The second dish, which becomes the lid.

void LaboratoryView::takeSecondDish(Vec2 point) {
  take(kSecondDish);
  fingerBox_->setPosition(point);
  secondDish_->setZ(5);
}

void LaboratoryView::moveSecondDish(Vec2 point) {
  secondDish_->setPosition(point);
  fingerBox_->setPosition(point);
  if (!fingerBox_->meets(*targetLine_)) return;
  held_ = kNothing;
  secondDish_->setName("Done");
  playEffect("sfxPutItem.mp3");
  // One picture of the closed dish takes the place of the two dishes and the colour, at the same
  // spot.
  secondDish_->run(moveTo(0.5f, kDishPlace), hideSelf(), [this] {
    dish_->hide();
    dishColour_->hide();
    mixedDish_->show();
  });
  after(1.5f, &LaboratoryView::setMachineAction);
}

void LaboratoryView::dropSecondDish() {
  secondDish_->run(moveTo(0.5f, kFrontOfBench));
  secondDish_->setZ(0);
  hintAt(kSecondDish);
}

// The machine.

void LaboratoryView::setMachineAction() {
  for (const Reagent& reagent : reagents_) {
    for (Sprite* part : {reagent.back, reagent.dropper, reagent.front}) part->run(slideOffRight(part, 1));
  }
  mixedDish_->run(moveTo(1, kFrontOfBench));
  // The tag is set at once, yet the dish cannot be taken until its 1-second glide ends, because
  // OnTouchBegan also tests isRunning.
  mixedDish_->setTag(kMovable);
  machine_->run(wait(1), sound("Panel_Entry.mp3"), scaleTo(1, 1, backOut));
  // The target moves from the dish's place up to the machine's slot.
  targetLine_->setPosition({389.12, 477.46});
  hintAt(kMixedDish);
}

void LaboratoryView::takeMixedDish(Vec2 point) {
  take(kMixedDish);
  fingerBox_->setPosition(point);
}

void LaboratoryView::moveMixedDish(Vec2 point) {
  mixedDish_->setPosition(point + Vec2{0, 20});
  // Here the dish itself, 20 above the finger, has to reach the slot.
  fingerBox_->setPosition(mixedDish_->position());
  if (!fingerBox_->meets(*targetLine_)) return;
  held_ = kNothing;
  playEffect("sfxPutItem.mp3");
  mixedDish_->run(moveTo(0.5f, kSlot) & scaleTo(0.5f, 0.7f));
  mixedDish_->setTag(kInMachine);
  after(1, &LaboratoryView::LevelComplete);
}

void LaboratoryView::dropMixedDish() {
  hintAt(kMixedDish);
  mixedDish_->run(moveTo(0.5f, kFrontOfBench));
}

void LaboratoryView::LevelComplete() { openOneOf({ScreenId::darkHunt, ScreenId::germPicking, ScreenId::germGun}); }

}  // namespace game
