#pragma once

#include <deque>

#include "engine/render/pictures.h"
#include "engine/scene/node.h"

namespace engine {

// A ribbon that follows the node's position through its parent's space, thinning and fading with age.
class Trail : public Node {
 public:
  struct Style {
    float fadeSeconds, shortestSegment, width;
    Colour colour;
    std::string file;  // its width goes across the ribbon
  };

  explicit Trail(const Style& style);

  // Moves without leaving a streak from where it was.
  void skipTo(Vec2 position);

  Transform toParent() const override { return {}; }

 protected:
  void animate(float seconds) override;
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  struct Point {
    Vec2 position;
    float life;  // from 1 down to 0
  };

  std::vector<Point> smoothed() const;

  Style style_;
  Frame frame_;
  std::deque<Point> points_;
};

}  // namespace engine
