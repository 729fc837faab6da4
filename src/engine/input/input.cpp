/*
 * Events from the host wait in a queue, and deliver() replays them against the scene, front node
 * first. A finger's touch runs through begin(), move() and end(). The nodes that claim it at its
 * start become its followers, and its later moves and its end go to them without asking the rest
 * of the scene.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<Node*> frontToBack(Node& scene) {
  std::vector<Node*> nodes = scene.inDrawingOrder();
  std::ranges::reverse(nodes);
  return nodes;
}

}  // namespace

void Input::fingerDown(int finger, Vec2 position) { queue_.push_back({Event::Kind::down, finger, position}); }

void Input::fingerMoved(int finger, Vec2 position) {
  // Screens count moves, so a fast mouse must not count for more than a finger: one move a step.
  const auto last = std::find_if(queue_.rbegin(), queue_.rend(), [finger](const Event& event) {
    // A key event carries the default finger 0, so without this test it would pass for an event of
    // finger 0.
    return event.kind != Event::Kind::key && event.finger == finger;
  });
  // A move after a fresh down gets an entry of its own: down, move, up, down, move keeps both
  // moves.
  if (last != queue_.rend() && last->kind == Event::Kind::move) {
    last->position = position;
  } else {
    queue_.push_back({Event::Kind::move, finger, position});
  }
}

void Input::fingerUp(int finger) { queue_.push_back({Event::Kind::up, finger}); }

void Input::keyReleased(Key key) { queue_.push_back({.kind = Event::Kind::key, .key = key}); }

// Downs still in the queue are dropped before any node hears of them, so just the fingers in
// fingers_ need a cancel. It arrives with the next deliver().
void Input::liftAllFingers() {
  queue_.clear();
  for (const auto& [finger, state] : fingers_) queue_.push_back({Event::Kind::cancel, finger});
}

void Input::forget(const Node& node) {
  for (auto& [finger, state] : fingers_) {
    std::erase_if(state.followers, [&node](const Node* follower) { return follower->isWithin(node); });
  }
}

void Input::deliver(Node& scene, bool heldBack) {
  // The queue is emptied first, so what a listener adds meanwhile waits for the next call.
  for (const Event& event : std::exchange(queue_, {})) {
    const bool open = enabled_ && !heldBack && scene.isLive();
    if (event.kind == Event::Kind::up || event.kind == Event::Kind::cancel) {
      // Ends get through even while input is closed, or followers would wait for a finger that has
      // long gone.
      end(event.finger, !open || event.kind == Event::Kind::cancel);
    } else if (open && event.kind == Event::Kind::down) {
      begin(scene, event);
    } else if (open && event.kind == Event::Kind::move) {
      move(event);
    } else if (open) {
      for (Node* node : frontToBack(scene)) {
        if (node->isLive()) node->keyReleased(event.key);
      }
    }
  }
}

void Input::begin(Node& scene, const Event& event) {
  // A second down without an up between them cancels the old touch first.
  end(event.finger, true);
  Finger& finger = fingers_[event.finger] = {{event.finger, event.position, event.position}};
  for (Node* node : frontToBack(scene)) {
    const Claim claim = node->isLive() ? node->touchBegan(finger.touch) : Claim::none;
    // Asked again, because the node's own answer may have taken it out of play.
    if (claim != Claim::none && node->isLive()) finger.followers.push_back(node);
    if (claim == Claim::swallow) break;
  }
}

void Input::move(const Event& event) {
  const auto found = fingers_.find(event.finger);
  if (found == fingers_.end()) return;
  Touch& touch = found->second.touch;
  touch.previous = std::exchange(touch.position, event.position);
  // forget() erases from the followers in place, so the loop walks a copy.
  for (Node* node : std::vector(found->second.followers)) {
    if (node->isLive()) node->touchMoved(touch);
  }
}

void Input::end(int finger, bool cancelled) {
  // The finger leaves the map before its followers hear of it, and a finger that is not in the map
  // is ignored.
  const auto lifted = fingers_.extract(finger);
  if (!lifted) return;
  lifted.mapped().touch.cancelled = cancelled;
  for (Node* node : lifted.mapped().followers) {
    if (node->isLive()) node->touchEnded(lifted.mapped().touch);
  }
}

}  // namespace engine
