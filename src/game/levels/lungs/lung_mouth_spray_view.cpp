/*
 * Lets the player drag one of the tray's bottles to the patient's mouth, where it sprays by
 * itself. The hit box finger_ goes with the bottle, and its first meeting with mouth_ hands over
 * to spray(); a bottle let go earlier goes back and the hint returns. One spray ends the play,
 * since the background's tag then shuts out new touches while the timed actions run on to
 * LevelComplete.
 */
#include "game/levels/lungs/lung_mouth_spray_view.h"

#include <utility>

namespace game {
namespace {

constexpr float kLeft = 184, kMiddle = 384.26, kRight = 584;
constexpr int kSprayed = 100;  // the background's tag

}  // namespace

LungMouthSprayView::LungMouthSprayView() {
  addBackground("HSV_background.png");
  CharLungMouthSprayView = addPatient(this, 1, {10, -270});
  CharLungMouthSprayView->sickExpression();
  // Ten places, three to a page, so the tenth is alone on the fourth page, at kCentre.x.
  addTray({.pictures = "LMV_PnlItem{}.png",
           .xs = {kLeft, kMiddle, kRight, kLeft, kMiddle, kRight, kLeft, kMiddle, kRight, kCentre.x},
           .y = 55.75,
           .itemsAPage = 3,
           .z = 1,
           .growIn = true});
  for (Sprite* bottle : items()) {
    shadows_.push_back(bottle->addSprite("LMV_PnlItmShadow.png", bottle->middle(), {.z = -1}));
  }
  inUse_ = addSprite("LMV_UseItem1.png", {373.76, 556.52}, {.hidden = true});
  mouth_ = addHitBox(this, {390.14, 510.46}, 2);
  finger_ = addHitBox(this, {391.17, 733.07}, 2);
  showTheWay();
  applyTallLayout();
}

void LungMouthSprayView::showTheWay() { hintDrag(hand_LungMouthSprayView, home(1), {391.17, 540}, 1); }

void LungMouthSprayView::OnTouchBegan(Vec2 point) {
  if (background_->tag() == kSprayed || turnPageAt(point) || !pickUpAt(point, 5)) return;
  shadow(held_)->hide();
  hand_LungMouthSprayView->HideHand();
}

void LungMouthSprayView::OnTouchMove(Vec2 point) {
  if (!held_) return;
  item(held_)->setPosition(point);
  finger_->setPosition(point + Vec2{0, 20});
  // held_ is cleared before the spray, so lifting the finger does not put the bottle back as well.
  if (mouth_->meets(*finger_)) spray(std::exchange(held_, 0));
}

void LungMouthSprayView::OnTouchEnd(Vec2) {
  if (!held_) return;
  shadow(held_)->run(wait(0.2f), showSelf());
  putBack();
  showTheWay();
}

void LungMouthSprayView::spray(int number) {
  park(mouth_);
  background_->setTag(kSprayed);
  background_->run(repeat(3, wait(0.6f), [this] { hiss_.play("sfxMouthSpray.mp3"); }));

  item(number)->hide();
  // Sent home while hidden, so it is in place when the spraying picture gets there after 3.5
  // seconds and vanishes.
  item(number)->setPosition(home(number));
  inUse_->setPicture(fmt::format("LMV_UseItem{}.png", number));
  inUse_->show();
  inUse_->run(wait(3), moveTo(0.5f, home(number)), hideSelf(), [this, number] {
    item(number)->show();
    shadow(number)->show();
  });
  mouth_->run(wait(3), [this] { CharLungMouthSprayView->HappyExpression(); });
  after(4, &LungMouthSprayView::LevelComplete);
}

}  // namespace game
