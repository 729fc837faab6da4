// The actions that change a node.
#include "engine/actions/action.h"
#include "engine/engine.h"
#include "engine/scene/progress.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// std::lerp gives exactly the second value at a share of 1, and goes beyond it when an easing
// overshoots.
float between(float from, float to, float share) { return std::lerp(from, to, share); }

// Carries a node to the target in hops of this height. Whatever else moves it meanwhile is added on.
Tween travel(Node& node, Vec2 target, float height = 0, int hops = 0) {
  // The lambda is mutable because last and drift carry over from one call to the next. It holds
  // the node by reference, so it must not outlive the node.
  return [&node, target, height, hops, start = node.position(), last = node.position(),
          drift = Vec2{}](float share) mutable {
    const float hop = std::fmod(share * hops, 1.f);
    // The lift is a parabola, 0 at both ends of a hop and the full height in its middle. With
    // height 40 and 2 hops, a share of 0.25 gives hop 0.5 and a lift of 4 * 40 * 0.5 * 0.5 = 40.
    // With 0 hops the path is straight.
    const Vec2 own{between(start.x, target.x, share), between(start.y, target.y, share) + 4 * height * hop * (1 - hop)};
    // Any difference from the position set last was made by something else. If that was x = 10 and
    // the node now stands at 13, all later positions are shifted by 3. For this, last has to
    // include the drift.
    drift += node.position() - last;
    node.setPosition(last = own + drift);
  };
}

Tween turn(Node& node, float from, float to) {
  return [&node, from, to](float share) { node.setRotation(between(from, to, share)); };
}

// Throws std::bad_cast if the node is not a Sprite.
Sprite& asSprite(Node& node) { return dynamic_cast<Sprite&>(node); }

}  // namespace

Action wait(float seconds) {
  // The tween does nothing; only the time it takes matters.
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 target, Easing easing) {
  const auto begin = [=](Node& node) { return travel(node, target); };
  return tween(seconds, begin, easing);
}

Action moveBy(float seconds, Vec2 offset, Easing easing) {
  // The target is worked out when the turn comes, not when the action is built, so moving by 10
  // three times in a row goes 30.
  const auto begin = [=](Node& node) { return travel(node, node.position() + offset); };
  return tween(seconds, begin, easing);
}

Action jumpTo(float seconds, Vec2 target, float height, int hops) {
  return tween(seconds, [=](Node& node) { return travel(node, target, height, hops); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int hops) {
  return tween(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, hops); });
}

Action scaleTo(float seconds, Scale scale, Easing easing) {
  const auto begin = [scale](Node& node) {
    return [&node, scale, from = node.scale()](float share) {
      node.setScale({between(from.x, scale.x, share), between(from.y, scale.y, share)});
    };
  };
  return tween(seconds, begin, easing);
}

Action turnTo(float seconds, float degrees, Easing easing) {
  const auto begin = [degrees](Node& node) {
    // Shifts the start by whole turns and leaves the target alone. From 350 to 10 the remainder of
    // -340 is 20, so the turn runs from -10 to 10 and ends on exactly the angle asked for.
    return turn(node, degrees - std::remainder(degrees - node.rotation(), 360.f), degrees);
  };
  return tween(seconds, begin, easing);
}

Action turnBy(float seconds, float degrees, Easing easing) {
  // Nothing is shortened here: 720 degrees are two full turns.
  const auto begin = [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); };
  return tween(seconds, begin, easing);
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, [opacity](Node& node) {
    return [&node, opacity, from = node.opacity()](float share) { node.setOpacity(between(from, opacity, share)); };
  });
}

Action tintTo(float seconds, Colour colour) {
  return tween(seconds, [colour](Node& node) {
    return [&node, colour, from = node.tint()](float share) {
      // Takes one channel by its member pointer. The conversion drops the fraction, so halfway
      // from 0 to 255 is 127.
      const auto mix = [&](auto channel) -> std::uint8_t { return between(from.*channel, colour.*channel, share); };
      node.setTint({mix(&Colour::red), mix(&Colour::green), mix(&Colour::blue)});
    };
  });
}

Action blink(float seconds, int times) {
  return tween(seconds, [times](Node& node) {
    return [&node, times, before = node.visible()](float share) {
      // Each blink is hidden for its first half and shown for its second: with 2 blinks, a share
      // of 0.1 gives 0.2, hidden, and 0.3 gives 0.6, shown. At exactly 1 the fraction would be 0
      // and leave the node hidden, hence the separate case.
      node.setVisible(share == 1 ? before : std::fmod(share * times, 1.f) > 0.5f);
    };
  });
}

Action fillTo(float seconds, float percent) {
  return tween(seconds, [percent](Node& node) {
    // Throws std::bad_cast when the turn comes if the node is not a Progress.
    auto& progress = dynamic_cast<Progress&>(node);
    return [&progress, percent, from = progress.percent()](float share) {
      progress.setPercent(between(from, percent, share));
    };
  });
}

Action frames(float secondsEach, std::vector<std::string> files) {
  std::vector<Action> steps;
  for (std::string& file : files) {
    Engine::get().pictures().frame(file);  // loaded now, so that the animation does not stall
    // Moves the name away, so the loading above has to come first. Each picture, the last
    // included, is followed by its wait: 3 files at 0.1 seconds take 0.3.
    steps.push_back(showPicture(std::move(file)));
    steps.push_back(wait(secondsEach));
  }
  return sequence(std::move(steps));
}

Action placeAt(Vec2 position) {
  return instantly([position](Node& node) { node.setPosition(position); });
}

// std::function can call a member function pointer with the node as its object, so no lambda is
// needed.
Action showSelf() { return instantly(&Node::show); }

Action hideSelf() { return instantly(&Node::hide); }

Action flipX(bool flipped) {
  return instantly([flipped](Node& node) { asSprite(node).setFlipX(flipped); });
}

Action flipY(bool flipped) {
  return instantly([flipped](Node& node) { asSprite(node).setFlipY(flipped); });
}

Action showPicture(std::string file) {
  return instantly([file = std::move(file)](Node& node) { asSprite(node).setPicture(file); });
}

Action nameSelf(std::string name) {
  return instantly([name = std::move(name)](Node& node) { node.setName(name); });
}

Action removeSelf() { return instantly(&Node::remove); }

Action sound(std::string file) {
  // The lambda turns into an Action through the call-back constructor, and so gets the isLive
  // check in Action::call.
  return [file = std::move(file)] { playEffect(file); };
}

}  // namespace engine
