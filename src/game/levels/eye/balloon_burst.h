#pragma once

#include "engine/audio/audio.h"
#include "game/common/props.h"

namespace game {

// The flash and the bang of a balloon that pops.
class BalloonBurst : public Sprite {
 public:
  BalloonBurst() : Sprite("ELV_BalloonPop.png") {
    hide();
    park(this);
  }

  // `then` runs once the flash has faded.
  void popAt(Vec2 position, Action then = hideSelf()) {
    stopActions();  // or the last pop's timeline would hide this one
    setOpacity(kOpaque);
    setPosition(position);
    show();
    run(fadeOut(0.2f), std::move(then));
    playEffect(fmt::format("Blast{}.mp3", randomInt(1, 6)));
  }
};

}  // namespace game
