/*
 * Each full stroke of the comb down to stopBox_ brings up to five hidden lice out to dangle. Those
 * tapped in time are dead; the others climb back and take the name kHiding again, so a later
 * stroke can bring them out. The comb is dimmed meanwhile and can't be taken. The twentieth kill
 * sends it off the screen and opens the checklist.
 */
#include "game/levels/hair/hair_treat_view3.h"

#include "game/levels/hair/lice.h"

namespace game {
namespace {

constexpr Vec2 kCombHome{386.05, 757.64};
constexpr const char *kCombAtRest = "HTV3_CompUse1.png", *kCombInUse = "HTV3_CompUse2.png";

constexpr int kLiceAStroke = 5;
// The sum of the steps in dangle: 0.2 + 0.8 + 5 + 1 + 0.2. Change the two together, or the comb
// comes back too early or too late.
constexpr float kOuting = 7.2f;  // from a stroke until its lice are back in the hair

// Names of a louse, and the background's tag once the first louse has been pointed at.
constexpr const char *kHiding = "NotKilled", *kOut = "ReadyToKill";
constexpr int kHinted = 10;

Action dangle(float drop) {
  // The name is set last, so a louse can't be chosen again until it has shrunk away. A tap cuts
  // the sequence short, and so a dead louse is never renamed.
  return sequence(scaleTo(0.2f, 0.8f), moveBy(0.8f, {0, -drop}), sound("sfxJurmVoice.mp3"), wait(5),
                  moveBy(1, {0, drop}), scaleTo(0.2f, 0), nameSelf(kHiding));
}

}  // namespace

HairTreatView3::HairTreatView3() {
  addBackground("HTV3_background.png");
  addSprite("HTV3_Shadow.png", kCentre);
  addSprite(fmt::format("HTV3_Char{}Hair.png", WhichCharacter), kCentre, {.z = 2});
  comb_ = addSprite(kCombAtRest, kCombHome, {.z = 3});
  stopBox_ = addSprite("HTV3_Dummy.png", {380.93, 310.12}, {.hidden = true});
  createJurms();
  hintDrag(hand_HairTreatView3, kCombHome, kCentre, 2, 0.4f);
  applyTallLayout();
}

void HairTreatView3::createJurms() {
  for (int number = 1; number <= kLice; ++number) {
    Sprite* louse = lice_[number - 1] = addSprite(lousePicture(1), {randomInt(60, 660), 331}, {.z = 1, .scale = 0});
    louse->setName(kHiding);
    // The legs start a quarter of a second apart, the last after 5 seconds, so the lice don't step
    // in time.
    louse->run(wait(0.25f * number), [this, louse] { setZooAction(louse); });
  }
}

void HairTreatView3::setZooAction(Sprite* louse) { louse->run(forever(louseSteps())); }

void HairTreatView3::OnTouchBegan(Vec2 point) {
  // The dimming doubles as a lock until the lice are back, and a comb still on its way home is
  // refused too.
  if (comb_->holds(point) && comb_->opacity() == kOpaque && !comb_->isRunning()) takeComb();
  for (Sprite* louse : lice_) {
    if (louse->name() == kOut && louse->holds(point)) return kill(louse);
  }
}

void HairTreatView3::OnTouchMove(Vec2 point) {
  if (!combHeld_) return;
  comb_->setPosition(point);
  // Meeting the box is not enough: the comb must also have come down to its height.
  if (comb_->y() <= stopBox_->y() && comb_->meets(*stopBox_)) finishStroke();
}

void HairTreatView3::OnTouchEnd(Vec2 point) {
  logPlace("posLetterInPanel", point);
  // After a full stroke the comb is already released. Going on would stop its actions, among them
  // the one that makes it opaque again.
  if (!combHeld_) return;
  releaseComb();
  comb_->stopActions();
  comb_->run(moveTo(0.5f, kCombHome));
  hintDrag(hand_HairTreatView3, {409.6, 771.45}, {409.6, 330}, 1, 0.4f);
}

void HairTreatView3::takeComb() {
  combHeld_ = true;
  hand_HairTreatView3->HideHand();
  comb_->setPicture(kCombInUse);
  combing_.loop("sfxcombMove.mp3");
}

void HairTreatView3::releaseComb() {
  combHeld_ = false;
  comb_->setPicture(kCombAtRest);
  combing_.stop();
}

void HairTreatView3::finishStroke() {
  releaseComb();
  // Takes 1.5 seconds and then dims the comb, while the 7.2 second wait started by zooOutAction
  // runs beside it and undoes the dimming.
  comb_->run(moveBy(0.5f, {0, -100}), moveTo(1, kCombHome), fadeTo(0, kDimmed));
  zooOutAction();
  if (background_->tag() != kHinted) after(2, &HairTreatView3::showHintFirtTime);
}

void HairTreatView3::zooOutAction() {
  // Dead lice and those still out are skipped, so fewer than five may come: with 18 dead, a stroke
  // brings out the last two.
  for (int index = 0, out = 0; index < kLice && out < kLiceAStroke; ++index) {
    if (lice_[index]->name() != kHiding) continue;
    ++out;
    log("Total Show {}", index + 1);
    lice_[index]->setName(kOut);
    lice_[index]->run(dangle(100 + 110 * plainUnit()));
  }
  comb_->run(wait(kOuting), fadeTo(0, kOpaque));
}

void HairTreatView3::showHintFirtTime() {
  background_->setTag(kHinted);
  hintTapAt(hand_HairTreatView3, lice_.front()->position() + Vec2{30, 0}, 0.1f);
  after(3, &HairTreatView3::hideHintFirtTime);
}

void HairTreatView3::hideHintFirtTime() { hand_HairTreatView3->hide_hint(); }

void HairTreatView3::kill(Sprite* louse) {
  hand_HairTreatView3->HideHand();
  hand_HairTreatView3->hide_hint();
  squash(louse);
  louse->run(fadeOut(0.4f), parkSelf());
  if (++liceKilled_ < kLice) return;
  comb_->run(moveBy(1, {2 * kWindow.x, 0}), scaleTo(0, 0), [this] { LevelComplete(); });
}

void HairTreatView3::LevelComplete() { chk_HairTreatView3->showCheckList(kTreatmentRow); }

}  // namespace game
