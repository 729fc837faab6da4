#pragma once

#include <functional>

#include "engine/scene/sprite.h"

namespace engine {

// A sprite whose picture is a render texture: it starts clear and keeps what is drawn into it.
// It takes no memory until then, and only the part that has been drawn on costs time to show.
class Canvas : public Sprite {
 public:
  explicit Canvas(Pixels size);

  // Runs `drawing` with the canvas as OpenGL's framebuffer, one pixel to the unit. The nodes that it visits need not
  // be in any tree.
  void drawInto(const std::function<void(Renderer&)>& drawing);
  void clear();
};

}  // namespace engine
