/*
 * Takes a snapshot of the node tree under the running screen and answers questions from that copy.
 * The constructor walks the nodes in drawing order and sorts what it finds into three lists:
 * things, skeletons and emitters. The queries then filter those lists by file pattern and do not
 * go back to the nodes, so a Sight describes the moment it was made and must be taken again after
 * a step. The order of each list is the drawing order, and the queries about what is in front rest
 * on it.
 */
#include "stage/sight.h"

#include <fnmatch.h>

#include <set>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/label.h"
#include "engine/scene/progress.h"
#include "engine/skeleton/skeleton.h"

namespace stage {
namespace {

using namespace engine;

// fnmatch returns 0 for a match. With no flags set, a star also matches slashes and a leading dot.
bool matches(const auto& thing, const std::string& pattern) {
  return fnmatch(pattern.c_str(), thing.file.c_str(), 0) == 0;
}

// Asks only whether a thing and its ancestors are visible. A skeleton at opacity 0 or outside the
// window still passes, so callers that care must test that themselves.
template <class Thing>
std::vector<Thing> visibleOf(const std::vector<Thing>& things, const std::string& pattern) {
  std::vector<Thing> found;
  for (const Thing& thing : things) {
    if (thing.visible && matches(thing, pattern)) found.push_back(thing);
  }
  return found;
}

}  // namespace

Sight::Sight(Node& screen) {
  const Transform windowToScreen = screen.toWindow().inverse();
  const Rect window = windowToScreen(Rect{{}, Engine::get().designSize()});
  // The reference it returns points into things_ and holds only until the next call adds an entry,
  // so callers fill in the remaining fields at once.
  const auto see = [&](const Node& node, std::string file, const Transform& inNode, Vec2 size, int opacity) -> Seen& {
    const Transform toScreen = windowToScreen * node.toWindow();
    // `inNode` is applied first: the identity for a sprite, the piece's place in its skeleton for
    // a slot.
    const Rect box = (toScreen * inNode)(Rect{{}, size});
    const bool visible = node.visibleWithAncestors();
    return things_.emplace_back(Seen{.file = std::move(file),
                                     .box = box,
                                     .place = toScreen(node.anchor() * node.size()),
                                     .visible = visible,
                                     .opacity = opacity,
                                     .rotation = node.rotation(),
                                     .tag = node.tag(),
                                     .name = node.name(),
                                     .showing = visible && opacity > 0 && !box.overlap(window).empty(),
                                     .node = &node,
                                     .position = node.position(),
                                     .scale = {node.scale().x, node.scale().y},
                                     .anchor = node.anchor(),
                                     .z = node.z(),
                                     .parent = node.parent()});
  };

  const std::vector<Node*> nodes = screen.inDrawingOrder();
  // Bodies belong to the physics worlds, not to the sprites, and a world may be drawn after its
  // sprites. They are therefore gathered in a pass of their own before anything is recorded.
  std::set<const Node*> solid;
  for (const Node* node : nodes) {
    if (const auto* world = dynamic_cast<const PhysicsWorld*>(node)) {
      for (const Body& body : world->bodies()) {
        if (body.enabled) solid.insert(&body.node);
      }
    }
  }
  for (const Node* node : nodes) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
      Seen& seen = see(*node, sprite->file(), {}, node->size(), node->opacity());
      seen.solid = solid.contains(node);
      // Labels and bars are sprites too, so they are told apart inside this branch. For other
      // sprites the text stays empty and the percentage unset.
      if (const auto* label = dynamic_cast<const Label*>(node)) seen.text = label->text();
      if (const auto* bar = dynamic_cast<const Progress*>(node)) seen.percent = bar->percent();
      seen.flipX = sprite->flippedX();
      seen.flipY = sprite->flippedY();
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(node)) {
      const Transform toScreen = windowToScreen * node->toWindow();
      // Filled by position, so the values must keep the order of the members of Animated.
      skeletons_.push_back({skeleton->data()->file, skeleton->playing(), skeleton->playingTime(),
                            skeleton->playingLoops(), node->visibleWithAncestors(), node->opacity(),
                            toScreen(node->anchor() * node->size()), node, node->position(),
                            Vec2{node->scale().x, node->scale().y}, node->rotation(), node->z()});
      for (const Skeleton::Piece& piece : skeleton->pieces()) {
        // Alpha from 0 to 1 becomes opacity from 0 to 255, so 0.5 gives 128. All slots of a
        // skeleton share its node pointer and its place; only their boxes, names and opacities are
        // their own.
        see(*node, piece.slot, piece.toSkeleton, piece.frame.area.size(), std::lround(piece.alpha * 255)).isSlot = true;
      }
    } else if (const auto* emitter = dynamic_cast<const Particles*>(node)) {
      const Transform toScreen = windowToScreen * node->toWindow();
      emitters_.push_back({emitter->file(), emitter->emitting(), emitter->count(), node->visibleWithAncestors(),
                           toScreen(node->anchor() * node->size()), node, node->position(),
                           Vec2{node->scale().x, node->scale().y}, node->rotation(), node->z()});
    }
  }
}

std::vector<Animated> Sight::skeletons(const std::string& pattern) const { return visibleOf(skeletons_, pattern); }
std::vector<Emitter> Sight::emitters(const std::string& pattern) const { return visibleOf(emitters_, pattern); }

// An index in things_ is a depth. With `behind` at 2 and an overlapping `front` at 5 the answer is
// true; another overlapping `front` at 1 makes it false. If nothing of the two overlaps, it is
// false as well.
bool Sight::inFront(const std::string& front, const std::string& behind) const {
  bool both = false, seenFront = false;
  for (std::size_t back = 0; back < things_.size(); ++back) {
    if (!things_[back].showing || !matches(things_[back], behind)) continue;
    for (std::size_t other = 0; other < things_.size(); ++other) {
      const Seen& thing = things_[other];
      if (!thing.showing || !matches(thing, front)) continue;
      seenFront = true;
      if (thing.box.overlap(things_[back].box).empty()) continue;
      if (other < back) return false;
      both = true;
    }
  }
  return seenFront && both;
}

std::vector<Seen> Sight::all(const std::string& pattern) const {
  std::vector<Seen> found;
  for (const Seen& thing : things_) {
    if (thing.showing && matches(thing, pattern)) found.push_back(thing);
  }
  return found;
}

std::optional<Seen> Sight::find(const std::string& pattern) const {
  const std::vector<Seen> found = all(pattern);
  // The last in drawing order lies on top.
  return found.empty() ? std::nullopt : std::optional(found.back());
}

Seen Sight::any(const std::string& pattern) const {
  const auto found = std::ranges::find_if(things_, [&](const Seen& thing) { return matches(thing, pattern); });
  if (found == things_.end()) throw std::runtime_error("there is no " + pattern + " on the screen");
  return *found;
}

// Compares the whole text, not a pattern.
bool Sight::reads(const std::string& text) const {
  return std::ranges::any_of(things_, [&](const Seen& thing) { return thing.showing && thing.text == text; });
}

}  // namespace stage
