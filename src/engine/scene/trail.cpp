/*
 * Records where the node has been and draws a ribbon through those points. Each step ages the
 * points, drops the spent ones from the front and may add the present position at the back.
 * Drawing works on a smoothed copy, so points_ keeps only real positions.
 */
#include "engine/scene/trail.h"

#include "engine/engine.h"

namespace engine {

Trail::Trail(const Style& style) : style_(style), frame_(Engine::get().pictures().frame(style.file)) {
  setTint(style.colour);
}

void Trail::skipTo(Vec2 position) {
  setPosition(position);
  points_ = {{position, 1}};
}

void Trail::animate(float seconds) {
  // With fadeSeconds 0.5, a step of 0.1 takes 0.2 of a life. All points age alike, so the oldest,
  // at the front, runs out first.
  for (Point& point : points_) point.life -= seconds / style_.fadeSeconds;
  while (!points_.empty() && points_.front().life <= 0) points_.pop_front();
  if (points_.empty() || glm::distance(points_.back().position, position()) >= style_.shortestSegment) {
    points_.push_back({position(), 1});
  }
}

// Cuts every corner twice, which rounds a quick finger's polygon into a curve.
std::vector<Trail::Point> Trail::smoothed() const {
  // Needs at least one point, which draw has checked. Each round doubles the count, so 3 points
  // become 6 and then 12, and the two ends stay where they are.
  std::vector<Point> line(points_.begin(), points_.end());
  for (int round = 0; round < 2; ++round) {
    std::vector<Point> finer{line.front()};
    for (std::size_t index = 1; index < line.size(); ++index) {
      const Point &from = line[index - 1], &to = line[index];
      for (const float share : {0.25f, 0.75f}) {
        finer.push_back({glm::mix(from.position, to.position, share), std::lerp(from.life, to.life, share)});
      }
    }
    finer.push_back(line.back());
    line = std::move(finer);
  }
  return line;
}

void Trail::draw(Renderer& renderer, const Transform& toTarget) {
  if (points_.size() < 2 || !frame_.picture) return;
  const std::vector<Point> line = smoothed();
  const auto edges = [&](std::size_t index) {
    // The direction runs from the previous point to the next; at either end the point itself
    // stands in for the missing neighbour.
    const Vec2 way = line[std::min(index + 1, line.size() - 1)].position - line[index == 0 ? 0 : index - 1].position;
    // The root keeps the ribbon broad for longer: at life 0.25 it still has half its width.
    const float halfWidth = style_.width / 2 * std::sqrt(line[index].life);
    // The lower limit avoids a division by zero where the neighbours coincide.
    const Vec2 side = Vec2{-way.y, way.x} / std::max(glm::length(way), 0.001f) * halfWidth;
    const float row = frame_.area.centre().y;
    return std::pair{Corner{toTarget(line[index].position + side), {frame_.area.min.x, row}},
                     Corner{toTarget(line[index].position - side), {frame_.area.max.x, row}}};
  };
  for (std::size_t index = 1; index < line.size(); ++index) {
    const auto [left, right] = edges(index - 1);
    const auto [nextLeft, nextRight] = edges(index);
    renderer.drawQuad(frame_.picture, {left, right, nextRight, nextLeft}, {tint(), line[index].life});
  }
}

}  // namespace engine
