// A node of the scene tree. A parent owns its children; every other pointer to a node only watches it.
#pragma once

#include <array>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/geometry.h"
#include "engine/input/touch.h"

namespace engine {

class Renderer;
class Scene;
class Sprite;

// How a node starts out, where that is not the usual: addSprite("Lid.png", place, {.z = 2, .scale = 0}).
struct Look {
  int z = 0;
  Scale scale = 1;
  float rotation = 0;
  Vec2 anchor{0.5f, 0.5f};
  int opacity = 255;
  bool hidden = false;
  bool flipX = false;  // sprites only
  int tag = 0;
};

// When a repeating timer first fires (after one interval, unless given), and how often.
struct Rhythm {
  std::optional<float> first;
  unsigned times = kEndless;
};

class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. Children are placed from their parent's lower-left corner. Those with z below 0 draw behind it, and
  // equal z draws in the order added or last re-ordered.
  template <class Kind>
  Kind* adopt(std::unique_ptr<Kind> child, int z = 0) {
    Kind* watched = child.get();
    insert(std::move(child), z);
    return watched;
  }
  template <class Kind, class... Arguments>
  Kind* add(Arguments&&... arguments) {
    return adopt(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
  }
  template <class Kind>
  Kind* place(std::unique_ptr<Kind> child, Vec2 position, const Look& look = {}) {
    child->setPosition(position);
    static_cast<Node&>(*child).apply(look);
    return adopt(std::move(child), look.z);
  }
  Sprite* addSprite(const std::string& file, Vec2 position, const Look& look = {});
  // Moves to another parent, keeping the position as a number.
  void moveInto(Node& parent, int z = 0);
  // Stops and leaves the tree. The node is destroyed at the end of the step.
  void remove();
  void setZ(int z);
  int z() const { return z_; }
  Node* parent() const { return parent_; }
  Scene* scene();
  bool isWithin(const Node& ancestor) const;
  // In a scene that is not leaving.
  bool isLive();
  // This node and everything below it, back to front.
  std::vector<Node*> inDrawingOrder();

  // Space.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  Vec2 anchor() const { return anchor_; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  // The middle in its own space: where a centred child goes.
  Vec2 middle() const { return size_ * 0.5f; }

  // The upright box round it, in its parent's space. Visibility and opacity play no part.
  Rect box() const { return toParent()(Rect{{}, size_}); }
  bool holds(Vec2 point) const { return box().contains(point); }
  bool meets(const Node& other) const { return box().meets(other.box()); }

  virtual Transform toParent() const;
  Transform toWindow() const;
  Vec2 toWindow(Vec2 point) const { return toWindow()(point); }
  Vec2 fromWindow(Vec2 point) const { return toWindow().inverse()(point); }

  // Looks. Hiding a node hides its children; opacity and tint do not pass to them.
  bool visible() const { return visible_; }
  bool visibleWithAncestors() const { return visible_ && (!parent_ || parent_->visibleWithAncestors()); }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
  Colour tint() const { return tint_; }
  void setTint(Colour tint) { tint_ = tint; }

  // Marks for the game's own use.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Runs these actions one after another, beside whatever runs already.
  template <class... Steps>
  void run(Steps... steps) {
    start(sequence(std::move(steps)...));
  }
  void stopActions();
  // From the call to run until the end, delays included.
  bool isRunning() const;

  // Timers call a method of this node. A timer is known by its method: setting it again replaces it.
  // Only everyFrame goes on once the scene is leaving.
  template <class Self>
  void after(float seconds, void (Self::*method)()) {
    every(seconds, method, {.times = 1});
  }
  template <class Self>
  void every(float seconds, void (Self::*method)(), Rhythm rhythm = {}) {
    setTimer(keyOf(method), seconds, rhythm, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }
  template <class Self>
  void everyFrame(void (Self::*method)()) {
    every(0, method);
  }
  template <class Self>
  void cancel(void (Self::*method)()) {
    cancelTimer(keyOf(method));
  }

  // Draws this node and its children, given the way from its parent's space to the target's.
  virtual void visit(Renderer& renderer, const Transform& parentToTarget);

 protected:
  friend class Input;
  friend class Scene;

  virtual void apply(const Look& look);
  // Draws the node itself.
  virtual void draw(Renderer&, const Transform& /*toTarget*/) {}
  // Called at every step, for nodes that move by themselves.
  virtual void animate(float /*seconds*/) {}

  // A touch goes to nodes from the front-most backwards; its moves and its end go to those that claimed it.
  virtual Claim touchBegan(const Touch&) { return Claim::none; }
  virtual void touchMoved(const Touch&) {}
  virtual void touchEnded(const Touch&) {}
  virtual void keyReleased(Key) {}

 private:
  struct Running;
  struct Timer;
  using TimerKey = std::array<std::byte, sizeof(void (Node::*)())>;

  template <class Method>
  static TimerKey keyOf(Method method) {
    return std::bit_cast<TimerKey>(method);
  }

  void insert(std::unique_ptr<Node> child, int z);
  std::unique_ptr<Node> detach();
  void collect(std::vector<Node*>& nodes);
  void start(const Action& action);
  void setTimer(TimerKey key, float interval, Rhythm rhythm, std::function<void()> callback);
  void cancelTimer(TimerKey key);
  void advanceActions(double seconds);
  void advanceTimers(double seconds);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // in drawing order
  std::vector<std::unique_ptr<Running>> actions_;
  std::vector<std::unique_ptr<Timer>> timers_;

  Vec2 position_{}, size_{}, anchor_{0.5f, 0.5f};
  Scale scale_;
  float rotation_ = 0;
  int z_ = 0, opacity_ = 255, tag_ = 0;
  Colour tint_;
  bool visible_ = true;
  std::string name_;
};

}  // namespace engine
