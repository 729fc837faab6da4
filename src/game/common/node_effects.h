// Small effects to run on any node. Starting one does not stop what the node runs already.
#pragma once

#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/scene/sprite.h"
#include "game/app/state.h"

namespace game {

// The pulse of a tapped thing, or with kEndless a breathing highlight: shrinks by 0.1 from its present scale and back.
void Scale_In_out(Node* node, float delay, unsigned times);
// The same, but wider as it gets shorter.
void Jelly_effect(Node* node, float delay, unsigned times);
// Stops the node at its full size. A pulse that is merely cut short leaves it smaller, and the next starts from there.
void stopPulsing(Node* node);
void Rotation_of_Sprite(Node* node, float delay, unsigned times);
void Tint_Effect(Node* node, float delay);

// The parent owns what these two make.
Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, float scaleX, float scaleY, int z);
// `sound` 1 is a tool's sparkle, 2 a cheer, anything else silence.
Particles* Particle_Use(Node* parent, const std::string& file, float delay, Vec2 position, int z, int sound);

// Whether a point in `parent`'s space lies on the node, however deep below it the node is.
bool Object_Touch(const Node* parent, const Node* node, Vec2 point);

// Plays a sound for as long as it runs: the sound stops when the action ends or is stopped.
class SoundAction {
 public:
  static SoundAction create(std::string file, float duration) { return {std::move(file), duration}; }

  operator Action() const;
  SoundAction reverse() const { return *this; }
  const std::string& getFileName() const { return file_; }
  // Of its latest playing.
  EffectId getID() const { return *effect_; }

 private:
  SoundAction(std::string file, float duration) : file_(std::move(file)), duration_(duration) {}

  std::string file_;
  float duration_;
  std::shared_ptr<EffectId> effect_ = std::make_shared<EffectId>();
};

}  // namespace game
