/*
 * While a finger is down, shows the x-ray cut out around it at a fixed place, swaps the sprite's
 * frame as that finger moves, and removes the sprite when it lifts.
 */
#include "game/levels/stomach/magnify_demo.h"

#include <utility>

namespace game {

MagnifyDemo::MagnifyDemo() {
  addSprite("Common_checkList.png", kCentre);
  addBackground("SSV_Background.png");
}

void MagnifyDemo::OnTouchBegan(Vec2) {
  if (view_) return;
  finger_ = lastTouch().finger;
  view_ = place(getMaskedSprite(xrayCutAt(lastTouch().position)), {100, kCentre.y});
}

void MagnifyDemo::OnTouchMove(Vec2) {
  if (touchOwnsView()) view_->setFrame(getMaskedSprite(xrayCutAt(lastTouch().position))->frame());
}

void MagnifyDemo::OnTouchEnd(Vec2) {
  if (touchOwnsView()) std::exchange(view_, nullptr)->remove();
}

}  // namespace game
