#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace host {

// The host's question whether to quit, drawn over the waiting game. It is in no scene: the host owns it.
class QuitPopup : public engine::Layer {
 public:
  enum class Answer { none, quit, stay };

  QuitPopup() {
    setScaleY(kUndistorted);
    addSprite("Tv_PopupBG.png", middle());
    addSprite("Host_QuitQuestion.png", {384, 620});
    quit_ = addSprite("UP_ExitYes.png", {270, 330});
    stay_ = addSprite("UP_ExitNo.png", {498, 330});
  }

  Answer answerAt(engine::Vec2 pointInWindow) const {
    const engine::Vec2 point = fromWindow(pointInWindow);
    return quit_->holds(point) ? Answer::quit : stay_->holds(point) ? Answer::stay : Answer::none;
  }

 private:
  static constexpr float kUndistorted = 0.8f;  // the window's units are stretched upwards by 1.25

  engine::Sprite *quit_, *stay_;
};

}  // namespace host
