/*
 * Sizes layers to the design size, passes scene changes to the engine and moves the whole tree by
 * one step.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() { setSize(Engine::get().designSize()); }

Transform Layer::toParent() const {
  Transform transform = Node::toParent();
  transform.origin += anchor() * size();
  return transform;
}

void Scene::leaveFor(const std::string& name, const SceneFactory& create, float fadeSeconds) {
  if (!leaving_) Engine::get().openScene(name, create, fadeSeconds);
}

void Scene::step(double seconds) {
  // Listed once, so a node that an action or timer adds now is first moved in the next step.
  const std::vector<Node*> nodes = inDrawingOrder();
  for (Node* node : nodes) node->advanceActions(seconds);
  for (Node* node : nodes) node->advanceTimers(seconds);
  for (Node* node : nodes) node->animate(seconds);
}

}  // namespace engine
