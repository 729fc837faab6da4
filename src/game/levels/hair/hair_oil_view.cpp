/*
 * Dragging an oil from the tray onto the hit box over the hair starts a one-way sequence: the
 * bottle tips and swings while foam plays, sparkles follow, and the checklist opens three seconds
 * later. held_ carries the item's number between the touch handlers, 0 meaning none, and poured_
 * stays set, so only one oil is poured.
 */
#include "game/levels/hair/hair_oil_view.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kHairTop{391.17, 733.07};
constexpr Vec2 kPourSpot{588.8, 887.36};

}  // namespace

HairOilView::HairOilView() {
  addBackground("HSV_background.png");
  CharHairOilView = addPatient(this, 1, {10, -270});
  CharHairOilView->hideHairItems();
  addTray({.pictures = "HOV_PanelOil{}.png",
           .xs = {184, 384.26, 584, 230, 524.3},
           .y = 55.75,
           .itemsAPage = 3,
           .z = 1,
           .growIn = true});
  target_ = addHitBox(this, kHairTop);
  foam_ = addParticles(this, "Soap_Particle.plist", kHairTop);
  sparkle_ = addParticles(this, "partSparkle3.plist", kHairTop);
  applyTallLayout();
}

void HairOilView::OnTouchBegan(Vec2 point) {
  // The pouring outlasts its lock, and turning the page would cut it short.
  if (poured_) return;
  if (!turnPageAt(point)) pickUpAt(point, 3);
}

void HairOilView::OnTouchMove(Vec2 point) {
  if (!held_) return;
  item(held_)->setPosition(point);
  // Clearing held_ before the pour keeps later moves and the finger's lift from dragging the
  // bottle or putting it back.
  if (item(held_)->meets(*target_)) pour(item(std::exchange(held_, 0)));
}

void HairOilView::OnTouchEnd(Vec2) {
  if (held_) putBack();
}

void HairOilView::pour(Sprite* oil) {
  poured_ = true;
  park(target_);
  background_->run(wait(1), repeat(5, sound("sfxSampoo.mp3")), wait(4));

  const Action startFoam = [this] { foam_->restart(); };
  const Action stopFoam = [this] { foam_->stop(); };
  const Action toAndFro = repeat(2, moveBy(1, {100, 0}), moveBy(1, {-100, 0}));
  // The foam runs for 4.2 seconds: two swings of two seconds each, then the 0.2 second fade.
  oil->run(moveTo(1, kPourSpot) & turnTo(1, -120), startFoam, toAndFro, fadeOut(0.2f), stopFoam, wait(1),
           [this] { shine(); });
}

void HairOilView::shine() {
  sparkle_->restart();
  playEffect("sfxSparkle.mp3");
  CharHairOilView->HappyExpression();
  after(3, &HairOilView::LevelComplete);
}

void HairOilView::LevelComplete() { chk_HairOilView->showCheckList(kCareRow); }

}  // namespace game
