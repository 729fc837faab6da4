/*
 * Carries a dose from a tray of bottles to a mouth. A touch on a bottle gives its picture to the
 * one shared dose sprite and pops the cap, moves carry the dose, and the release has it either
 * swallowed, which leads to the checklist, or dropped. The held bottle's number, 0 for none, links
 * the three touches.
 */
#include "game/levels/stomach/stomach_medicine_view.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kMouth{391.17, 478.42};
constexpr Vec2 kAboveFinger{0, 60}, kCapOff{50, -160};

}  // namespace

StomachMedicineView::StomachMedicineView() {
  addBackground("SMV_Background.png");
  CharStomachMedicineView = addPatient(this, 1, {10, -270});
  CharStomachMedicineView->sadExpression();
  addTray({.pictures = "SMV_PnlBottle{}.png", .xs = {184, 384.26, 584, 226.3, 523.26}, .y = 55.75, .itemsAPage = 3});
  for (Sprite* bottle : items()) caps_.push_back(bottle->addSprite("SMV_BottleUp.png", {72, 142}));
  dose_ = addSprite("ESV_UseGoggles1.png", {388.1, 571.87}, {.hidden = true});
  mouth_ = addHitBox(this, kMouth, 3);
  pointToMouth();
  applyTallLayout();
}

void StomachMedicineView::pointToMouth() { hintDrag(hand_StomachMedicineView, home(1), kMouth, 2); }

void StomachMedicineView::OnTouchBegan(Vec2 point) {
  // A swallowed dose outlasts the lock, and runs until the checklist covers the screen: there is never a second.
  if (busy() || dose_->isRunning() || turnPageAt(point) || held_) return;
  if (const int bottle = itemAt(point)) takeDose(bottle, point);
}

void StomachMedicineView::OnTouchMove(Vec2 point) {
  if (held_) dose_->setPosition(point + kAboveFinger);
}

void StomachMedicineView::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  if (const int bottle = std::exchange(held_, 0)) dose_->meets(*mouth_) ? swallowDose() : dropDose(bottle);
}

void StomachMedicineView::takeDose(int bottle, Vec2 point) {
  Tap_Sound();
  held_ = bottle;
  hand_StomachMedicineView->HideHand();
  dose_->setPicture(fmt::format("SMV_Medicine{}.png", bottle));
  dose_->setPosition(point + kAboveFinger);
  // The dose shows itself once the cap's 0.2 second jump is over.
  dose_->run(wait(0.2f), showSelf());
  caps_[bottle - 1]->run(jumpBy(0.2f, kCapOff, 80));
}

void StomachMedicineView::swallowDose() {
  hand_StomachMedicineView->HideHand();
  lockFor(3);
  CharStomachMedicineView->OpenMouthExression();
  const auto smile = [this] { CharStomachMedicineView->HappyExpression(); };
  // The steps add up to 0.3 + 0.5 + 1.5 + 1 = 3.3 seconds, against a lock of 3.
  dose_->run(moveTo(0.3f, kMouth), scaleTo(0.5f, 0), wait(1.5f), smile, wait(1), [this] { LevelComplete(); });
}

void StomachMedicineView::dropDose(int bottle) {
  // Covers the 0.4 second fall and the cap's 0.2 second jump back.
  lockFor(0.6f);
  dose_->run(moveBy(0.4f, {0, -kWindow.y}), hideSelf());
  playEffect("PanelOut.mp3");
  // The exact opposite of the jump in takeDose, so the cap ends where it began.
  caps_[bottle - 1]->run(jumpBy(0.2f, -kCapOff, 80));
  pointToMouth();
}

}  // namespace game
