// Takes touches and keys from the host, and hands them to the scene's nodes at the start of each step.
#pragma once

#include <map>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class Node;

class Input {
 public:
  // From the host, in the window's units.
  void fingerDown(int finger, Vec2 position);
  void fingerMoved(int finger, Vec2 position);
  void fingerUp(int finger);
  void keyReleased(Key key);

  // The game's own switch for all touches and keys. A finger that was down already still gets its end, cancelled.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

 private:
  friend class Engine;

  struct Event {
    enum class Kind { down, move, up, cancel, key } kind;
    int finger = 0;
    Vec2 position{};
    Key key = Key::other;
  };
  struct Finger {
    Touch touch;
    std::vector<Node*> followers;
  };

  void deliver(Node& scene, bool heldBack);
  void liftAllFingers();
  // Stops following for this node and everything below it.
  void forget(const Node& node);

  void begin(Node& scene, const Event& event);
  void move(const Event& event);
  void end(int finger, bool cancelled);

  std::vector<Event> queue_;
  std::map<int, Finger> fingers_;
  bool enabled_ = true;
};

}  // namespace engine
