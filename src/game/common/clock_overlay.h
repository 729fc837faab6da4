#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game/common/props.h"

namespace game {

// A ticking clock over the darkened screen, while a medicine works. It takes every touch for three seconds.
class ClockOverlay : public Layer {
 public:
  // `onClose` runs as the clock shrinks away, and `onDone` a second later.
  static void showOver(Node* screen, Action onDone, Action onClose = wait(0));

 private:
  void start(Button* blocker, Action onClose, Action onDone);

  SoundChannel ticking_;
};

}  // namespace game
