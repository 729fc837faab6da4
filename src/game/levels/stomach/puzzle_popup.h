#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game/common/props.h"

namespace game {

// The layer of a puzzle that springs out of the middle of the screen, once the tummy has been seen to.
class PuzzlePopup : public Layer {
 public:
  static PuzzlePopup* addTo(Node* screen, int z) {
    return screen->place(std::make_unique<PuzzlePopup>(), {}, {.z = z, .scale = 0, .tag = kClosed});
  }

  void open(Node* dimmer) {
    setTag(kOpen);
    dimmer->run(fadeTo(0.2f, 200));
    run(scaleTo(0.4f, 1, backOut));
    playEffect("PanelOut.mp3");
  }
  bool isOpen() const { return tag() == kOpen; }

 private:
  static constexpr int kClosed = 1, kOpen = 10;
};

}  // namespace game
