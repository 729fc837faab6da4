/*
 * Runs the tray of items and the drag that takes one to the patient. addTray lays out the items
 * and arrows, and a touch then either turns the page or picks an item up; held_ says which item is
 * under the finger, and putBack ends the hold. FittingScreen adds the target and the Done button,
 * which lights after the first item that fits.
 */
#include "game/common/care_screen.h"

#include <utility>

namespace game {
namespace {

constexpr float kAfterDrop = 0.6f;

// Opacity doubles as the enabled state: a dimmed button ignores the touch.
bool pressed(const Sprite* button, Vec2 point) { return button->opacity() == kOpaque && button->holds(point); }

}  // namespace

PageArrows::PageArrows(Node* screen, float y, int pages)
    : next_(screen->addSprite("HBV_NextButton.png", lowered({717.82, y}))),
      previous_(screen->addSprite("HBV_NextButton.png", lowered({58.37, y}), {.opacity = kDimmed, .flipX = true})),
      pages_(pages) {}

int PageArrows::pressAt(Vec2 point) {
  const int turn = pressed(next_, point) ? 1 : pressed(previous_, point) ? -1 : 0;
  if (turn == 0) return 0;
  playEffect("UiClick.mp3");
  Sprite* arrow = turn > 0 ? next_ : previous_;
  stopPulsing(arrow);  // it may be pressed again before its last pulse is over
  Scale_In_out(arrow, 0.1f, 1);
  page_ += turn;
  // With three pages, next goes dim on page 2 and previous on page 0, which keeps page_ in range.
  next_->setOpacity(page_ < pages_ - 1 ? kOpaque : kDimmed);
  previous_->setOpacity(page_ > 0 ? kOpaque : kDimmed);
  return turn;
}

Sprite* addTrayPanel(Node* screen) { return screen->addSprite("HBV_Panel.png", lowered({384, 56.51})); }

void CareScreen::addTray(const Tray& tray) {
  itemsAPage_ = tray.itemsAPage;
  restingZ_ = tray.z;
  addTrayPanel(this);
  for (const float x : tray.xs) {
    // Counted before the item is stored, so the first is 1. Its home must be stored first, because
    // home(number) is read while the sprite is made.
    const int number = items_.size() + 1;
    homes_.push_back(lowered({x, tray.y}));
    items_.push_back(addSprite(fmt::format(fmt::runtime(tray.pictures), number), home(number),
                               {.z = tray.z, .scale = kFlat, .anchor = kBottomEdge}));
    if (number > itemsAPage_) continue;
    tray.growIn ? item(number)->run(wait(0.25f * number), scaleTo(0.4f, 1)) : item(number)->setScale(1);
  }
  // Rounds up, so that a part-filled page counts: 7 items at 3 a page give (7 + 2) / 3 = 3 pages.
  arrows_.emplace(this, 125.89f, (items_.size() + itemsAPage_ - 1) / itemsAPage_);
}

bool CareScreen::turnPageAt(Vec2 point) {
  // pressAt comes last because it turns the page as it tests.
  if (busy() || held_ || arrows_->pressAt(point) == 0) return false;
  lockFor(0.5f);
  NextPrevAction();
  return true;
}

void CareScreen::NextPrevAction() {
  for (int index = 0; Sprite * item : items_) {
    item->stopActions();
    item->setScaleY(0);
    // With 3 items a page, indexes 3 to 5 divide to 1 and stand up on page 1.
    if (index++ / itemsAPage_ == arrows_->page()) item->run(scaleTo(0.3f, 1, backOut));
  }
}

int CareScreen::itemAt(Vec2 point) const {
  const auto found = std::ranges::find_if(items_, [point](const Sprite* item) { return item->holds(point); });
  return found == items_.end() ? 0 : found - items_.begin() + 1;
}

bool CareScreen::pickUpAt(Vec2 point, int z) {
  // The assignment is part of the test: a touch on no item leaves held_ at 0.
  if (busy() || held_ || !(held_ = itemAt(point))) return false;
  Tap_Sound();
  item(held_)->setPosition(point);
  item(held_)->setZ(z);
  return true;
}

void CareScreen::putBack() {
  const int number = std::exchange(held_, 0);
  lockFor(kAfterDrop);
  item(number)->run(moveTo(0.2f, home(number)));
  item(number)->setZ(restingZ_);
}

// Must be called, along with addTray, before the first touch, since the handlers use the target,
// the Done button and the arrows.
void FittingScreen::addFitting(Vec2 target, Vec2 donePlace, int heldZ) {
  target_ = addHitBox(this, target, 3);
  done_ = addSprite("setting_Next.png", raised(donePlace), {.opacity = kDimmed});
  heldZ_ = heldZ;
}

void FittingScreen::OnTouchBegan(Vec2 point) {
  if (busy() || turnPageAt(point)) return;
  if (pressed(done_, point)) {
    // With an item still held, letting go of it would light Done again, for a second last row.
    if (!held_) pressDone();
  } else if (pickUpAt(point, heldZ_)) {
    hideHint();
  }
}

void FittingScreen::OnTouchMove(Vec2 point) {
  if (held_) item(held_)->setPosition(point);
}

void FittingScreen::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  if (!held_) return;
  if (item(held_)->meets(*target_)) return fitHeldItem();
  showHintAfterMiss(held_);
  putBack();
}

// The item jumps home first, so the glide in putBack covers no distance; putBack is still needed
// to clear the hold and lock the screen. If Done is already lit, the early return avoids starting
// a second endless pulse.
void FittingScreen::fitHeldItem() {
  putOn(held_);
  item(held_)->setPosition(home(held_));
  putBack();
  if (done_->opacity() == kOpaque) return;
  done_->setOpacity(kOpaque);
  Scale_In_out(done_, 0.2f, kEndless);
}

void FittingScreen::pressDone() {
  done_->setOpacity(kDimmed);
  playEffect("UiClick.mp3");
  lockFor(2.5f);
  Scale_In_out(done_, 0.1f, 1);
  DoneButtonAction();
}

}  // namespace game
