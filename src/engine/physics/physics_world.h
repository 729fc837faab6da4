// A small physics world: circles that never spin, bouncing about inside a box.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

// When two things meet, the bouncier and the slipperier of their materials decide.
struct Material {
  float density = 1, restitution = 0, friction = 0;
};

// A circle about a node's position. It moves the node, which must stay in the tree while the body is enabled.
class Body {
 public:
  static constexpr std::uint32_t kAllBits = ~0u;

  Body(Node& node, float radius, Material material) : node(node), radius(radius), material(material) {}

  float mass() const;
  void applyImpulse(Vec2 impulse) { velocity += impulse / mass(); }
  // It acts for the next step only.
  void applyForce(Vec2 force) { force_ += force; }

  Node& node;
  const float radius;
  const Material material;
  Vec2 velocity{};
  bool enabled = true, feelsGravity = true;
  // Two things collide if each one's mask shares a bit with the other's category, and their contact is reported if
  // either's does. The walls have every category.
  std::uint32_t category = kAllBits, collisionMask = kAllBits, contactMask = 0;

 private:
  friend class PhysicsWorld;
  Vec2 force_{};
};

// Steps with its scene, and owns its bodies. The walls and the bodies' nodes must share one space.
class PhysicsWorld : public Node {
 public:
  // Called once as two things come to touch; `other` is null for a wall. On false they pass through each other.
  using ContactListener = std::function<bool(Body& body, Body* other)>;

  Body* addCircle(Node& node, float radius, Material material = {}) {
    return &bodies_.emplace_back(node, radius, material);
  }
  // Walls along the box's edges, reaching `border` inwards.
  void setEdgeBox(Rect box, float border, Material material = {.restitution = 1});
  void setGravity(Vec2 gravity) { gravity_ = gravity; }
  // Things that bounce part at least this fast, so that dull ones do not travel on in a clump.
  void setLeastPartingSpeed(float speed) { leastPartingSpeed_ = speed; }
  void onContactBegin(ContactListener listener) { listener_ = std::move(listener); }

  void step(float seconds);
  const std::deque<Body>& bodies() const { return bodies_; }

 private:
  using Contacts = std::map<std::pair<const Body*, const Body*>, bool>;  // whether each was accepted

  void animate(float seconds) override { step(seconds); }
  void collide(Body& first, Body& second);
  void keepInside(Body& body);
  bool touch(Body& body, Body* other);
  Vec2 rebound(Vec2 velocity, Vec2 normal, const Material& first, const Material& second) const;

  std::deque<Body> bodies_;
  std::optional<Rect> inside_;
  Material walls_;
  Vec2 gravity_{};
  float leastPartingSpeed_ = 0;
  ContactListener listener_;
  Contacts contacts_, lastContacts_;
};

}  // namespace engine
