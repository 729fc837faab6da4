/*
 * Keeps a tree of nodes that own their children, draws it in z order and drives each node's
 * actions and timers. Children are sorted by z, and those below zero come before their parent.
 * Callbacks may change the tree and start or stop things while a step is running, so removed nodes
 * are handed to the engine, and ended actions and timers are marked first and erased after the
 * loop.
 */
#include "engine/scene/node.h"

#include "engine/engine.h"
#include "engine/scene/sprite.h"

namespace engine {

// Actions and timers sit out the step in which they were started: its time went by before they were there.
// They are only marked when they end, and erased once nothing of theirs is on the call stack.
struct Node::Running {
  std::unique_ptr<Performance> performance;
  std::uint64_t startStep;
  bool stopped = false;
};

struct Node::Timer {
  TimerKey key;
  std::function<void()> callback;
  double interval, remaining;
  unsigned times;
  std::uint64_t startStep;
};

Node::Node() = default;
Node::~Node() = default;

Sprite* Node::addSprite(const std::string& file, Vec2 position, const Look& look) {
  return place(std::make_unique<Sprite>(file), position, look);
}

void Node::apply(const Look& look) {
  scale_ = look.scale;
  rotation_ = look.rotation;
  anchor_ = look.anchor;
  opacity_ = look.opacity;
  visible_ = !look.hidden;
  tag_ = look.tag;
}

void Node::insert(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  // Inserting after all children of equal z puts the newest on top and keeps the order that
  // collect and visit depend on.
  children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
}

std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Ownership is taken out before the slot is erased, or the node would be destroyed with it. The
  // node must have a parent.
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  parent_ = nullptr;
  return self;
}

void Node::moveInto(Node& parent, int z) { parent.insert(detach(), z); }

void Node::remove() {
  if (!parent_) return;
  for (Node* node : inDrawingOrder()) node->stopActions();
  // The node may be removing itself from its own callback, so it is not destroyed here.
  Engine::get().removed_.push_back(detach());
}

void Node::setZ(int z) {
  if (z != z_ && parent_) moveInto(*parent_, z);
}

Scene* Node::scene() { return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this); }

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Node::isLive() {
  const Scene* home = scene();
  return home && !home->leaving();
}

std::vector<Node*> Node::inDrawingOrder() {
  std::vector<Node*> nodes;
  collect(nodes);
  return nodes;
}

void Node::collect(std::vector<Node*>& nodes) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes);
  nodes.push_back(this);
  for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

void Node::visit(Renderer& renderer, const Transform& parentToTarget) {
  if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
  const Transform toTarget = parentToTarget * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, toTarget);
  draw(renderer, toTarget);
  for (; child != children_.end(); ++child) (*child)->visit(renderer, toTarget);
}

Transform Node::toParent() const {
  Transform transform = Transform::of(position_, rotation_, scale_);
  // Moves the origin so that the anchor lands on the position: size 100 by 40, anchor 0.5, 0.5,
  // unscaled and unrotated at (200, 100), gives an origin of (150, 80).
  transform.origin -= transform.along(anchor_ * size_);
  return transform;
}

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

void Node::start(const Action& action) {
  actions_.push_back(std::make_unique<Running>(action.perform(), Engine::get().stepNumber_));
}

void Node::stopActions() {
  for (const auto& running : actions_) running->stopped = true;
}

bool Node::isRunning() const { return !std::ranges::all_of(actions_, &Running::stopped); }

void Node::advanceActions(double seconds) {
  // An action may start others, which grows the vector. The index stays good, and so does the
  // reference below, because each entry is allocated on its own.
  for (std::size_t index = 0; index < actions_.size(); ++index) {
    Running& running = *actions_[index];
    if (running.stopped || running.startStep == Engine::get().stepNumber_) continue;
    if (running.performance->advance({*this, running.stopped}, seconds)) running.stopped = true;
  }
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

void Node::setTimer(TimerKey key, float interval, Rhythm rhythm, std::function<void()> callback) {
  cancelTimer(key);
  timers_.push_back(std::make_unique<Timer>(key, std::move(callback), interval, rhythm.first.value_or(interval),
                                            rhythm.times, Engine::get().stepNumber_));
}

void Node::cancelTimer(TimerKey key) {
  for (const auto& timer : timers_) {
    // Zero marks the timer as ended, and advanceTimers erases it later, so a callback may cancel
    // its own timer.
    if (timer->key == key) timer->times = 0;
  }
}

void Node::advanceTimers(double seconds) {
  for (std::size_t index = 0; index < timers_.size(); ++index) {
    Timer& timer = *timers_[index];
    if (timer.times == 0 || timer.startStep == Engine::get().stepNumber_) continue;
    if ((timer.remaining -= seconds) > kTimeSlack) continue;
    const bool perFrame = timer.interval == 0 && timer.times == kEndless;
    // Adding to what is left carries the overshoot on: with 0.01 left, a step of 0.016 and an
    // interval of 0.5, the next wait is 0.494. A timer fires at most once a step.
    timer.remaining += timer.interval;
    // Counted before the callback, which may cancel this timer: lowering times from 0 afterwards
    // would wrap round.
    if (timer.times != kEndless) --timer.times;
    // Endless timers with no interval go on while their scene is leaving; others stay silent then,
    // though the turn is used up.
    if (perFrame ? scene() != nullptr : isLive()) timer.callback();
  }
  std::erase_if(timers_, [](const auto& timer) { return timer->times == 0; });
}

}  // namespace engine
