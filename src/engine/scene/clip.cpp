/*
 * Draws a layer through a stencil. One made here sits under a hidden node, and is visited
 * directly, past that parent.
 */
#include "engine/scene/clip.h"

namespace engine {

Node* Clip::addStencil() {
  Node* backstage = add<Node>();
  backstage->hide();
  return stencil_ = backstage->add<Node>();
}

void Clip::visit(Renderer& renderer, const Transform& parentToTarget) {
  if (!visible()) return;
  renderer.drawClipped(
      rule_,
      [&] {
        if (stencil_) stencil_->visit(renderer, parentToTarget * toParent());
      },
      [&] { Layer::visit(renderer, parentToTarget); });
}

}  // namespace engine
