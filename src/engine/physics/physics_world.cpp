#include "engine/physics/physics_world.h"

#include <numbers>
#include <utility>

namespace engine {
namespace {

// Parting one pair may push it into a third body, so a crowd takes a few passes to settle.
constexpr int kPasses = 4;

}  // namespace

float Body::mass() const { return material.density * std::numbers::pi_v<float> * radius * radius; }

void PhysicsWorld::setEdgeBox(Rect box, float border, Material material) {
  inside_ = Rect{box.min + border, box.max - border};
  walls_ = material;
}

void PhysicsWorld::step(float seconds) {
  for (Body& body : bodies_) {
    const Vec2 force = std::exchange(body.force_, {});
    if (!body.enabled) continue;
    body.velocity += (force / body.mass() + (body.feelsGravity ? gravity_ : Vec2{})) * seconds;
    body.node.setPosition(body.node.position() + body.velocity * seconds);
  }

  lastContacts_ = std::exchange(contacts_, {});
  // By index, because a listener may add a body. The walls come last: nothing ends a step outside them.
  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t first = 0; first < bodies_.size(); ++first) {
      for (std::size_t second = first + 1; second < bodies_.size(); ++second) collide(bodies_[first], bodies_[second]);
      keepInside(bodies_[first]);
    }
  }
}

void PhysicsWorld::collide(Body& first, Body& second) {
  if (!first.enabled || !second.enabled) return;
  const Vec2 apart = first.node.position() - second.node.position();
  const float distance = glm::length(apart), overlap = first.radius + second.radius - distance;
  if (overlap <= 0 || !touch(first, &second)) return;

  const Vec2 normal = distance > 0 ? apart / distance : Vec2{1, 0};
  const Vec2 change = rebound(first.velocity - second.velocity, normal, first.material, second.material);
  const auto giveWay = [&](Body& body, float share) {
    body.node.setPosition(body.node.position() + normal * overlap * share);
    body.velocity += change * share;
  };
  const float bothMasses = first.mass() + second.mass();
  giveWay(first, second.mass() / bothMasses);
  giveWay(second, -first.mass() / bothMasses);
}

void PhysicsWorld::keepInside(Body& body) {
  if (!inside_ || !body.enabled) return;
  const Vec2 position = body.node.position();
  const Vec2 allowed = glm::clamp(position, inside_->min + body.radius, inside_->max - body.radius);
  if (allowed == position || !touch(body, nullptr)) return;

  body.node.setPosition(allowed);
  const Vec2 inwards = glm::sign(allowed - position);
  for (const Vec2 normal : {Vec2{inwards.x, 0}, Vec2{0, inwards.y}}) {
    body.velocity += rebound(body.velocity, normal, body.material, walls_);
  }
}

// Notes the contact, reports it if it is new, and says whether the two collide.
bool PhysicsWorld::touch(Body& body, Body* other) {
  const std::uint32_t category = other ? other->category : Body::kAllBits;
  const auto [contact, firstThisStep] = contacts_.try_emplace({&body, other}, true);
  auto& [pair, accepted] = *contact;
  if (firstThisStep && lastContacts_.contains(pair)) {
    accepted = lastContacts_[pair];
  } else if (firstThisStep && listener_) {
    const bool reported = (body.contactMask & category) || (other && (other->contactMask & body.category));
    if (reported) accepted = listener_(body, other);
  }
  return accepted && (body.collisionMask & category) && (!other || (other->collisionMask & body.category));
}

// What a bounce adds to the velocity of one thing as seen from the other; `normal` points away from the other.
Vec2 PhysicsWorld::rebound(Vec2 velocity, Vec2 normal, const Material& first, const Material& second) const {
  const float closing = -glm::dot(velocity, normal);
  if (closing <= 0) return {};
  const float parting = std::max(closing * std::max(first.restitution, second.restitution), leastPartingSpeed_);
  const float grip = (closing + parting) * std::min(first.friction, second.friction);
  const Vec2 tangent{-normal.y, normal.x};
  return normal * (closing + parting) - tangent * std::clamp(glm::dot(velocity, tangent), -grip, grip);
}

}  // namespace engine
