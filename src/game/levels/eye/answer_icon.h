#pragma once

#include "game/common/props.h"

namespace game {

constexpr const char *kTickPicture = "ChkRightIcon.png", *kCrossPicture = "ChkWrongIcon.png";

// A tick or a cross that swells over an answer and vanishes.
class AnswerIcon : public Sprite {
 public:
  AnswerIcon() : Sprite(kCrossPicture) {
    setScale(0);
    park(this);
  }

  void flash(bool right, Vec2 position) {
    stopActions();  // or the last answer's timeline would hide this one
    setPicture(right ? kTickPicture : kCrossPicture);
    setPosition(position);
    setScale(0);
    run(showSelf(), scaleTo(0.5f, 1), hideSelf(), scaleTo(0.1f, 0));
  }
};

}  // namespace game
