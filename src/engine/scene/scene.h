// Scenes and layers: the window-sized nodes at the top of the tree.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// A window-sized node. Its position is an offset, and it scales and turns about its centre.
class Layer : public Node {
 public:
  Layer();
  Transform toParent() const override;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// The root of a tree. The engine owns the running scene, and the leaving one while it fades.
class Scene : public Layer {
 public:
  // A leaving scene keeps moving, but its timers and call-backs no longer fire.
  bool leaving() const { return leaving_; }
  // A second request is ignored before anything is built.
  void leaveFor(const std::string& name, const SceneFactory& create, float fadeSeconds);

 private:
  friend class Engine;
  void step(double seconds);

  bool leaving_ = false;
};

// A new scene holding one new layer of this kind.
template <class Kind>
std::unique_ptr<Scene> sceneOf() {
  auto scene = std::make_unique<Scene>();
  scene->add<Kind>();
  return scene;
}

}  // namespace engine
