/*
 * Two drags follow one another: a bottle to the target, which pours its syrup into the spoon, and
 * then the spoon to the mouth. One hit box serves for both, moved by offerSpoon in between. The
 * tags of target_ and spoon_ record the stage, while held_ and spoonHeld_ tell the move and lift
 * handlers what is in the hand.
 */
#include "game/levels/lab/hair_syrup_drink.h"

#include <utility>

namespace game {
namespace {

constexpr Vec2 kSpoonPlace{200.7, 373.83};
constexpr Vec2 kPouringPlace{539.65, 492.04};
constexpr Vec2 kMouth{391.17, 489.74};

constexpr int kPoured = 10;                 // the target's tag
constexpr int kFull = 100, kInMouth = 101;  // the spoon's

}  // namespace

HairSyrupDrink::HairSyrupDrink() {
  addBackground("ESV_Background.png");
  CharHairSyrupDrink = addPatient(this, 1, {10, -270});
  CharHairSyrupDrink->sadExpression();
  addTray(
      {.pictures = "HSD_PnlItem{}.png", .xs = {201.73, 390.14, 572.42, 221.73, 552.42}, .y = 65.25, .itemsAPage = 3});
  for (Sprite* bottle : items()) tops_.push_back(bottle->addSprite("HSD_PnlItemOpen.png", {82, 234}));
  spoon_ = addSprite("HSD_SpoonUse.png", offLeft(kSpoonPlace));
  spoonSyrup_ = spoon_->addSprite("HSD_SpoonDrink1.png", {192, 22}, {.scale = 0});
  stream_ = addProgress(this, "HSD_SyrupAnim1.png", {289.79, 428.33}, Fill::fromTop, 0);
  target_ = addHitBox(this, {388.1, 560.78}, 0.5f);
  pointFrom(home(1), 2);
  applyTallLayout();
}

void HairSyrupDrink::pointFrom(Vec2 start, float delay) {
  hintDrag(Hand_HairSyrupDrink, start, target_->position(), delay, 0.4f);
}

void HairSyrupDrink::OnTouchBegan(Vec2 point) {
  if (busy()) return;
  if (spoon_->tag() == kFull && spoon_->holds(point)) takeSpoon();
  // Once a syrup is poured the tray no longer answers. A touch that turns the page picks nothing
  // up, and only a successful pick goes on to use held_.
  if (target_->tag() == kPoured || turnPageAt(point) || !pickUpAt(point, 2)) return;
  top(held_)->hide();
  Hand_HairSyrupDrink->HideHand();
}

void HairSyrupDrink::OnTouchMove(Vec2 point) {
  if (held_) {
    item(held_)->setPosition(point);
    if (item(held_)->meets(*target_)) pour(std::exchange(held_, 0));
  } else if (spoonHeld_) {
    spoon_->setPosition(point);
    if (spoon_->meets(*target_)) drink();
  }
}

void HairSyrupDrink::OnTouchEnd(Vec2) {
  logTouch("posSyrup");
  if (held_) {
    pointFrom(home(1), 2);
    top(held_)->run(wait(0.2f), showSelf());
    putBack();
  } else if (spoonHeld_) {
    dropSpoon();
  }
}

void HairSyrupDrink::pour(int syrup) {
  target_->setTag(kPoured);
  // The bottle's journey below takes just as long: 0.5 to tip, 3 of waiting and 0.5 to go home.
  lockFor(4);
  playEffect("Popup_Out.mp3");
  spoon_->run(moveTo(0.5f, kSpoonPlace));
  spoonSyrup_->setPicture(fmt::format("HSD_SpoonDrink{}.png", syrup));
  spoonSyrup_->run(wait(1), scaleTo(2, 1));
  // The stream starts as the bottle arrives, is full at 1 second, and has run dry at 3.2, before
  // the bottle leaves at 3.5. The syrup in the spoon grows from 1 to 3.
  stream_->run(wait(0.5f), sound("sfxSampoo.mp3"), showPicture(fmt::format("HSD_SyrupAnim{}.png", syrup)),
               fillTo(0.5f, 100), wait(2), fillTo(0.2f, 0));

  const Action tip = moveTo(0.5f, kPouringPlace) & turnTo(0.5f, -90);
  const Action goHome = moveTo(0.5f, home(syrup)) & turnTo(0.5f, 0);
  item(syrup)->run(tip, wait(3), goHome, [this, syrup] {
    top(syrup)->show();
    offerSpoon();
  });
}

void HairSyrupDrink::offerSpoon() {
  spoon_->setTag(kFull);
  // Must come before pointFrom, which aims the hint at wherever the target is.
  target_->setPosition(kMouth);
  Scale_In_out(spoon_, 0.1f, kEndless);
  pointFrom(kSpoonPlace, 1);
}

void HairSyrupDrink::takeSpoon() {
  Tap_Sound();
  spoonHeld_ = true;
  stopPulsing(spoon_);
  spoon_->setZ(5);
  Hand_HairSyrupDrink->HideHand();
}

void HairSyrupDrink::dropSpoon() {
  spoonHeld_ = false;
  pointFrom(kSpoonPlace, 2);
  // The pulsing resumes only when the spoon is back in its place, since takeSpoon stopped it.
  spoon_->run(moveTo(0.5f, kSpoonPlace), [this] { Scale_In_out(spoon_, 0.1f, kEndless); });
  spoon_->setZ(2);
}

void HairSyrupDrink::drink() {
  // With the tag no longer kFull the spoon can't be taken again, and with spoonHeld_ cleared the
  // finger's lift doesn't send it back.
  spoon_->setTag(kInMouth);
  spoonHeld_ = false;
  Hand_HairSyrupDrink->HideHand();
  CharHairSyrupDrink->OpenMouthExression();
  spoonSyrup_->run(wait(0.5f), sound("snd_drink_syrup.mp3"), scaleTo(1, 0));
  // The spoon reaches the mouth in 0.5 seconds and leaves at 2.5, a second after its syrup has
  // gone.
  spoon_->run(moveTo(0.5f, {307.2, 472.08}), wait(2), moveTo(1, {-kWindow.x, 22}), [this] { LevelComplete(); });
}

void HairSyrupDrink::LevelComplete() {
  CharHairSyrupDrink->HappyExpression();
  chk_HairSyrupDrink->showCheckList(kCareRow);
}

}  // namespace game
