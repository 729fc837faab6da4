// The tool plate at the screen's left side, and the tools that are taken from it. The screen owns their sprites.
#pragma once

#include "engine/audio/audio.h"
#include "game/common/props.h"

namespace game {

// It starts folded.
inline Sprite* addToolPlate(Node* screen) {
  return screen->addSprite("FSV_Plate.png", {0, 334.68}, {.scale = kFolded, .anchor = kLeftEdge});
}

// A tool that lies on the plate as a thumbnail, and is another picture while it is in use.
struct PlateTool {
  bool waitsAt(Vec2 point) const { return thumbnail->visible() && thumbnail->holds(point); }
  void takeTo(Vec2 finger) const {
    thumbnail->hide();
    inUse->setPosition(finger);
    inUse->show();
  }
  void putBack() const { inUse->run(returnTo(thumbnail, 0.3f)); }

  Sprite *thumbnail, *inUse;
};

// Where a held tool and the hit box at its working end ride, from the finger.
struct Grip {
  void carry(Node* tool, Node* box, Vec2 finger) const {
    tool->setPosition(finger + toTool);
    box->setPosition(finger + toBox);
  }

  Vec2 toTool, toBox;
};

// The hinged half of the tweezers. It turns to an angle, not by one: a turn that cut the last one short would leave it
// askew for good.
class TweezerJaw {
 public:
  struct Angles {
    float open, shut;
  };
  TweezerJaw(Sprite* otherHalf, const std::string& file, Angles angles, int z = 0)
      : angles_(angles),
        jaw_(otherHalf->addSprite(file, otherHalf->middle() + kToHinge,
                                  {.z = z, .rotation = angles.open, .anchor = {0, 1}})) {}

  void pinch() {
    jaw_->run(turnTo(0.2f, angles_.shut));
    playEffect("ItemPickSFX.mp3");
  }
  void open() { jaw_->run(turnTo(0.2f, angles_.open)); }

 private:
  static constexpr Vec2 kToHinge{-70, 75};

  Angles angles_;
  Sprite* jaw_;
};

}  // namespace game
