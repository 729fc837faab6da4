/*
 * Keeps a sprite's size equal to its frame's and draws that frame, mirrored if asked.
 */
#include "engine/scene/sprite.h"

#include "engine/engine.h"

namespace engine {

void Sprite::setPicture(const std::string& file) {
  setFrame(Engine::get().pictures().frame(file));
  file_ = file;
}

void Sprite::setFrame(Frame frame) {
  frame_ = std::move(frame);
  setSize(frame_.area.size());
}

void Sprite::apply(const Look& look) {
  Node::apply(look);
  flipX_ = look.flipX;
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
  // Scaling by -1 throws the picture across the origin, and the shift by its size brings it back:
  // at width 100, x 30 lands on 70.
  const Transform mirror = Transform::of(size() * Vec2{flipX_, flipY_}, 0, {flipX_ ? -1.f : 1.f, flipY_ ? -1.f : 1.f});
  renderer.drawFrame(frame_, toTarget * mirror, paint());
}

}  // namespace engine
