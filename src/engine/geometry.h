// Points, boxes and transforms. y points up and angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Pixels = glm::ivec2;

// A scale along each axis. One number scales both.
struct Scale {
  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float x, float y) : x(x), y(y) {}
  bool operator==(const Scale&) const = default;
  float x, y;
};

struct Colour {
  bool operator==(const Colour&) const = default;
  std::uint8_t red = 255, green = 255, blue = 255;
};

// An upright box. Its edges belong to it.
struct Rect {
  static constexpr Rect at(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size * 0.5f, size); }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  // An empty box holds no point, yet still meets other boxes.
  bool contains(Vec2 point) const { return !empty() && meets({point, point}); }
  bool meets(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect joined(const Rect& other) const {
    if (empty()) return other;
    return other.empty() ? *this : Rect{glm::min(min, other.min), glm::max(max, other.max)};
  }

  Vec2 min{}, max{};
};

// An affine map, given by where it sends the two axes and the origin.
struct Transform {
  // Scales, then turns, then moves.
  static Transform of(Vec2 position, float degrees, Scale scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
  }

  Vec2 along(Vec2 direction) const { return x * direction.x + y * direction.y; }
  Vec2 operator()(Vec2 point) const { return along(point) + origin; }
  // The upright box round the mapped one.
  Rect operator()(const Rect& box) const {
    const Vec2 corner = (*this)(box.min), across = x * box.size().x, up = y * box.size().y;
    return {corner + glm::min(across, 0.f) + glm::min(up, 0.f), corner + glm::max(across, 0.f) + glm::max(up, 0.f)};
  }
  Transform operator*(const Transform& inner) const { return {along(inner.x), along(inner.y), (*this)(inner.origin)}; }

  // A map that flattens everything has no inverse: its points come back infinitely far away, inside no box.
  Transform inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {{}, {}, {INFINITY, INFINITY}};
    Transform back{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    back.origin = -back.along(origin);
    return back;
  }

  Vec2 x{1, 0}, y{0, 1}, origin{};
};

}  // namespace engine
