// Actions: changes to a node over time. They are values, and they compose, so a timeline looks like a timeline:
//
//   tube->run(moveTo(0.5f, spot) & turnTo(0.5f, 60), wait(4), sound("Pour.mp3"), [this] { finish(); });
//
// An action reads its starting value when its turn comes, ends exactly on its target, and passes leftover time on.
// Moves and jumps on one node add up; for any other property the action started last wins.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/easing.h"
#include "engine/geometry.h"

namespace engine {

class Node;

// Times this close count as equal, so that sixty steps make exactly one second.
constexpr double kTimeSlack = 1e-5;

// One performance of an action on one node.
class Performance {
 public:
  struct Stage {
    Node& node;
    const bool& stopped;  // a call-back may stop the very action that calls it
  };

  virtual ~Performance() = default;
  // Spends up to so much time. Returns the time left over once it has ended, and nothing until then.
  virtual std::optional<double> advance(const Stage& stage, double seconds) = 0;
};

class Action {
 public:
  using Script = std::function<std::unique_ptr<Performance>()>;

  explicit Action(Script script) : script_(std::make_shared<Script>(std::move(script))) {}
  // A call-back is an action too. It does not fire once its scene is leaving.
  template <std::invocable Callback>
  requires std::is_void_v<std::invoke_result_t<Callback>> Action(Callback callback)
      : Action(call(std::move(callback))) {}

  std::unique_ptr<Performance> perform() const { return (*script_)(); }

 private:
  static Action call(std::function<void()> callback);

  std::shared_ptr<const Script> script_;
};

// Composing.
Action sequence(std::vector<Action> steps);
Action operator&(Action first, Action second);  // both at once; ends with the longer
Action repeated(unsigned times, Action action);
constexpr unsigned kEndless = -1;

template <class... Steps>
Action sequence(Action first, Steps... rest) {
  return sequence(std::vector<Action>{std::move(first), Action(std::move(rest))...});
}
template <class... Steps>
Action repeat(unsigned times, Steps... steps) {
  return repeated(times, sequence(std::move(steps)...));
}
template <class... Steps>
Action forever(Steps... steps) {
  return repeat(kEndless, std::move(steps)...);
}

// Over time.
Action wait(float seconds);
Action moveTo(float seconds, Vec2 target, Easing easing = linear);
Action moveBy(float seconds, Vec2 offset, Easing easing = linear);
Action jumpTo(float seconds, Vec2 target, float height, int hops = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int hops = 1);
Action scaleTo(float seconds, Scale scale, Easing easing = linear);
Action turnTo(float seconds, float degrees, Easing easing = linear);  // the short way round
Action turnBy(float seconds, float degrees, Easing easing = linear);
Action fadeTo(float seconds, int opacity);
inline Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
inline Action fadeOut(float seconds) { return fadeTo(seconds, 0); }
Action tintTo(float seconds, Colour colour);
Action blink(float seconds, int times);                            // ends as visible as it began
Action fillTo(float seconds, float percent);                       // on a Progress
Action frames(float secondsEach, std::vector<std::string> files);  // on a Sprite; stays on the last

// At once.
Action placeAt(Vec2 position);
Action showSelf();
Action hideSelf();
Action flipX(bool flipped);            // on a Sprite
Action flipY(bool flipped);            // on a Sprite
Action showPicture(std::string file);  // on a Sprite
Action nameSelf(std::string name);
Action removeSelf();
Action sound(std::string file);  // silent once its scene is leaving

// To build other actions from. `begin` is called when the action's turn comes, and returns what to do with each
// share of the way, which ends on exactly 1.
using Tween = std::function<void(float)>;
Action tween(float seconds, std::function<Tween(Node&)> begin, Easing easing = linear);
Action instantly(std::function<void(Node&)> change);

}  // namespace engine
