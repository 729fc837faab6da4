#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {

// A layer that shows its children only inside a stencil, or only outside it. Clips nest.
class Clip : public Layer {
 public:
  explicit Clip(ClipRule rule = {}) : rule_(rule) {}

  // The stencil stands in the clip's own space. It may be a node that is drawn elsewhere too, and must outlive the
  // clip.
  void setStencil(Node* stencil) { stencil_ = stencil; }
  // Makes a stencil that the clip owns and that is drawn nowhere: an empty node to put pictures into.
  Node* addStencil();

  void visit(Renderer& renderer, const Transform& parentToTarget) override;

 private:
  ClipRule rule_;
  Node* stencil_ = nullptr;
};

}  // namespace engine
