/*
 * Draws the part of the picture that percent_ calls for, as a trimmed rectangle or as a fan of
 * triangles round the middle. Nothing is stretched to fill the rest.
 */
#include "engine/scene/progress.h"

namespace engine {

void Progress::draw(Renderer& renderer, const Transform& toTarget) {
  if (percent_ == 0 || !frame().picture) return;
  if (fill_ == Fill::clockwise || fill_ == Fill::anticlockwise) {
    drawPie(renderer, toTarget, percent_ / 100);
  } else {
    drawBar(renderer, toTarget, percent_ / 100);
  }
}

void Progress::drawBar(Renderer& renderer, const Transform& toTarget, float share) const {
  Rect shown{{}, size()};
  if (fill_ == Fill::fromLeft) shown.max.x *= share;
  if (fill_ == Fill::fromBottom) shown.max.y *= share;
  // At share 0.25 a picture 200 wide keeps x from 150 to 200, and the same offset then moves both
  // the cut and its place.
  if (fill_ == Fill::fromRight) shown.min.x = size().x * (1 - share);
  if (fill_ == Fill::fromTop) shown.min.y = size().y * (1 - share);
  const Frame part{frame().picture, Rect::at(frame().area.min + shown.min, shown.size())};
  renderer.drawFrame(part, toTarget * Transform{.origin = shown.min}, paint());
}

void Progress::drawPie(Renderer& renderer, const Transform& toTarget, float share) const {
  const auto rim = [this](float degrees) {
    const float angle = glm::radians(fill_ == Fill::clockwise ? degrees : -degrees);
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component carries the ray out to the picture's edge: clockwise 45
    // degrees gives (1, 1), the top right corner.
    return middle() + middle() * ray / std::max(std::abs(ray.x), std::abs(ray.y));
  };
  const auto corner = [&](Vec2 point) { return Corner{toTarget(point), frame().area.min + point}; };

  // Slices of 45 degrees end on the picture's corners, so their outer edges follow its sides.
  const float sweep = 360 * share;
  for (float from = 0; from < sweep; from += 45) {
    const Corner last = corner(rim(std::min(from + 45, sweep)));
    // Repeating the last corner folds the quad into a triangle. At share 0.3 the slices end at 45,
    // 90 and 108 degrees.
    renderer.drawQuad(frame().picture, {corner(middle()), corner(rim(from)), last, last}, paint());
  }
}

}  // namespace engine
