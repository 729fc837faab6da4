#include "engine/scene/button.h"

namespace engine {

bool Button::enabled() const {
  const auto* menu = dynamic_cast<const Menu*>(parent());
  return enabled_ && (!menu || menu->enabled());
}

bool Button::answers(const Touch& touch) const {
  // A hair's breadth of margin, or rounding could let a touch on the window's very edge past a full-window button.
  const Rect area{Vec2{-0.01f}, size() + 0.01f};
  return enabled() && visibleWithAncestors() && area.contains(fromWindow(touch.position));
}

Claim Button::touchBegan(const Touch& touch) { return answers(touch) ? Claim::swallow : Claim::none; }

void Button::touchEnded(const Touch& touch) {
  if (onRelease_ && !touch.cancelled && answers(touch)) onRelease_();
}

}  // namespace engine
