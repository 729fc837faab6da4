/*
 * Darkens the screen, then lets one clock hand turn full circle over a still one. The turning
 * hand's action chain drives everything after that: closing, onClose, a second's wait and onDone.
 */
#include "game/common/clock_overlay.h"

namespace game {

void ClockOverlay::showOver(Node* screen, Action onDone, Action onClose) {
  screen->adopt(std::make_unique<ClockOverlay>(), 2)->start(addBlocker(screen), std::move(onClose), std::move(onDone));
}

// Takes the two callbacks in the opposite order to showOver.
void ClockOverlay::start(Button* blocker, Action onClose, Action onDone) {
  blocker->setEnabled(true);
  blocker->run(fadeIn(0.5f));
  addSprite("ESV_Clock.png", kCentre);
  const auto addHand = [this] { return addSprite("ESV_ClockItem1.png", {359.42, 475.15}, {.anchor = kBottomEdge}); };
  addHand();
  ticking_.loop("Clock_Timer.mp3");

  const auto close = [this, blocker] {
    blocker->setEnabled(false);
    blocker->run(fadeOut(0.2f));
    run(scaleTo(0.3f, 0));
    ticking_.stop();
  };
  addHand()->run(turnBy(3, 360), close, onClose, wait(1), onDone);
}

}  // namespace game
