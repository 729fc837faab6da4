/*
 * Builds short actions and runs them on nodes that the caller supplies. The pulses and the sway
 * work out their targets when they are called, not when the delay ends, so what the node looks
 * like at the call decides where it goes. SoundAction ties a sound to the lifetime of an action
 * instead.
 */
#include "game/common/node_effects.h"

#include "engine/engine.h"
#include "game/common/props.h"

namespace game {
namespace {

// The change is added, not multiplied: -0.1 takes a scale of 1 to 0.9, but 0.5 to 0.4, a fifth
// smaller.
void pulse(Node* node, float delay, unsigned times, Vec2 change) {
  const Scale rest = node->scale();
  node->run(wait(delay), repeat(times, scaleTo(0.3f, {rest.x + change.x, rest.y + change.y}), scaleTo(0.3f, rest)));
}

}  // namespace

void Scale_In_out(Node* node, float delay, unsigned times) { pulse(node, delay, times, {-0.1f, -0.1f}); }

void Jelly_effect(Node* node, float delay, unsigned times) { pulse(node, delay, times, {0.1f, -0.1f}); }

void stopPulsing(Node* node) {
  node->stopActions();
  node->setScale(1);
}

void Rotation_of_Sprite(Node* node, float delay, unsigned times) {
  // From 30 degrees this sways to 40, then 20, and ends at 20 rather than back at 30.
  node->run(wait(delay), repeat(times, turnTo(1, node->rotation() + 10), turnTo(1, node->rotation() - 10)));
}

void Tint_Effect(Node* node, float delay) {
  // Ends at the default colour, not at a tint that the node had before.
  node->run(wait(delay), tintTo(0.2f, {150, 150, 150}), wait(0.1f), tintTo(0.2f, {}));
}

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, float scaleX, float scaleY, int z) {
  return parent ? parent->addSprite(file, position, {.z = z, .scale = {scaleX, scaleY}}) : nullptr;
}

Particles* Particle_Use(Node* parent, const std::string& file, float delay, Vec2 position, int z, int sound) {
  if (!parent) return nullptr;
  Particles* particles = addParticles(parent, file, position, z);
  particles->run(wait(delay), [particles, sound] {
    particles->restart();
    if (sound == 1) playEffect("tool_particle.mp3");
    if (sound == 2) playEffect("cheer sound.mp3");
  });
  return particles;
}

bool Object_Touch(const Node* parent, const Node* node, Vec2 point) {
  if (node->parent() == parent) return node->holds(point);
  // The position is in the space of the node's own parent, so it goes by way of the window into
  // `parent`'s space. The box is centred there, whatever the node's anchor.
  const Vec2 centre = parent->fromWindow(node->parent()->toWindow(node->position()));
  return Rect::around(centre, node->size()).contains(point);
}

SoundAction::operator Action() const {
  // The tween lives exactly as long as the action runs, and takes the sound with it.
  return tween(duration_, [file = file_, latest = effect_](Node&) {
    const EffectId effect = *latest = audio().play(file);
    // A shared_ptr calls its deleter even for a null pointer, once the last copy is gone. It holds
    // this playing's own id, because *latest may belong to a later one by then.
    const std::shared_ptr<void> stopper(nullptr, [effect](void*) { audio().stop(effect); });
    return [stopper](float) {};
  });
}

}  // namespace game
