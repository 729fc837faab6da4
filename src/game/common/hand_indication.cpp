/*
 * Gives its hints by moving a few nodes that the constructor makes once and keeps unseen. A hand,
 * ring or arrow hint poses its node, then runs a wait, the motion and a last step that hides and
 * parks the node. Hand motions go through moveHand and ring pulses through pulseRing. An endless
 * hint never reaches that last step, so it has to be stopped from outside.
 */
#include "game/common/hand_indication.h"

#include "engine/audio/audio.h"

namespace game {
namespace {

constexpr Vec2 kAside{10000, 10000};
// The hand is placed, turned and scaled about this point, 30% of the way along its top edge.
constexpr Vec2 kFingertip{0.3f, 1};

Action appear() { return fadeIn(0); }
Action vanishTo(Vec2 place) { return sequence(fadeOut(0), placeAt(place)); }

// The actions stop first; otherwise one still running could show or move the node again.
void putAway(Node* hint, Vec2 place) {
  hint->stopActions();
  hint->setOpacity(0);
  hint->setPosition(place);
}

// The ring's scale is not reset, so the first beat starts from whatever it was: ring2_ grows from
// 0 the first time, and from 0.9 after a finished hint.
void pulseRing(Sprite* ring, Vec2 position, float delay, unsigned times, Scale out, Scale in, Vec2 parking) {
  ring->setPosition(position);
  ring->run(wait(delay), fadeIn(0.1f), repeat(times, scaleTo(0.4f, out), scaleTo(0.4f, in)), vanishTo(parking));
}

// One round takes 1 + 1 + 0.5 = 2.5 seconds. The hand goes back to `from` only once it has faded,
// so each round has to make it appear anew.
Action glideVia(Vec2 from, Vec2 via, Vec2 to, unsigned times) {
  return repeat(times, appear(), moveTo(1, via), moveTo(1, to), fadeOut(0.5f), placeAt(from));
}

}  // namespace

Hand_Indication::Hand_Indication() {
  figure_ = place(std::make_unique<Skeleton>("Hand_Indicat"), kParked, {.scale = 0, .anchor = {0, 0}, .opacity = 0});
  hand_ = addSprite("Hand_Indication.png", kAside, {.scale = 0, .anchor = kFingertip, .opacity = 0});
  ring1_ = addSprite("Round_indication.png", kAside, {.opacity = 0});
  ring2_ = addSprite("Round_indication.png", kAside, {.scale = 0, .opacity = 0});
  arrow_ = addSprite("arrow.png", kAside, {.anchor = kBottomEdge, .hidden = true});
}

// The pose is set at once and only the motion waits. Opacity is left alone: a hand not yet clear
// would show at the new place during the delay.
void Hand_Indication::moveHand(Vec2 from, int rotation, float delay, float scale, Action motion) {
  hand_->setPosition(from);
  hand_->setRotation(rotation);
  hand_->setScale(scale);
  hand_->run(wait(delay), std::move(motion));
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, unsigned times) {
  const Action glide = repeat(times, appear(), moveTo(1, to), fadeOut(0.5f), placeAt(from));
  moveHand(from, rotation, delay, scale, sequence(glide, vanishTo(kAside)));
}

void Hand_Indication::TowWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, unsigned times) {
  // The hand stays in sight between rounds, so it appears once, outside the repeat.
  const Action shuttle = repeat(times, moveTo(1, to), moveTo(1, from));
  moveHand(from, rotation, delay, scale, sequence(appear(), shuttle, vanishTo(kAside)));
}

void Hand_Indication::TwoMove(Vec2 from, Vec2 via, Vec2 to, int rotation, float delay, float scale, unsigned times) {
  moveHand(from, rotation, delay, scale, sequence(glideVia(from, via, to, times), vanishTo(kAside)));
}

void Hand_Indication::TowMove(Vec2 from, Vec2 via, Vec2 to, int rotation, float delay, float scale, unsigned times) {
  moveHand(from, rotation, delay, scale, sequence(glideVia(from, via, to, times), vanishTo(kParked)));
}

void Hand_Indication::Blink(Vec2 position, int rotation, float delay, float scale, unsigned times) {
  moveHand(position, rotation, delay, scale, sequence(repeat(times, fadeIn(0.5f), fadeOut(0.5f)), vanishTo(kAside)));
}

// Rotation comes after scale here, unlike in the other hand motions, and swapped numbers would
// still compile. A scale of 0.5 dips to 0.4 and back.
void Hand_Indication::TapEffect(Vec2 position, float delay, float scale, int rotation, unsigned times) {
  const Action pulses = repeat(times, scaleTo(0.3f, scale - 0.1f), scaleTo(0.3f, scale));
  moveHand(position, rotation, delay, scale, sequence(appear(), pulses, vanishTo(kAside)));
}

void Hand_Indication::Tap_Effect(Vec2 position, int rotation, float delay, float scale, unsigned times, int dx,
                                 int dy) {
  const Action doubleTap = repeat(2, moveBy(0.1f, {dx, dy}), moveBy(0.1f, {-dx, -dy}));
  moveHand(position, rotation, delay, scale,
           sequence(appear(), repeat(times, doubleTap, wait(0.5f)), vanishTo(kAside)));
}

void Hand_Indication::HideHand() { putAway(hand_, kAside); }

// The third argument has no effect. Only the height pulses, between 1.1 and 0.9.
void Hand_Indication::Round1Indi1(Vec2 position, float delay, float, unsigned times) {
  pulseRing(ring1_, position, delay, times, {1, 1.1f}, {1, 0.9f}, kAside);
}

void Hand_Indication::Round1Indi1(Vec2 position, float delay, unsigned times) {
  pulseRing(ring1_, position, delay, times, 1.1f, 0.9f, kParked);
}

void Hand_Indication::Round1Indi2(Vec2 position, float delay, unsigned times) {
  pulseRing(ring2_, position, delay, times, 1.1f, 0.9f, kParked);
}

void Hand_Indication::HideRound1() { putAway(ring1_, kAside); }
void Hand_Indication::HideRound2() { putAway(ring2_, kAside); }

// A finished ArrowHint leaves the arrow clear, a finished Arrow1Indi leaves it hidden. Each
// therefore undoes both: here show() and fadeIn, there appear() and showSelf().
void Hand_Indication::ArrowHint(Vec2 position, int rotation, float delay, float scale, unsigned times, bool flip) {
  arrow_->stopActions();
  arrow_->setFlipY(flip);
  arrow_->show();
  arrow_->setPosition(position);
  arrow_->setRotation(rotation);
  arrow_->setScale(scale);
  arrow_->run(wait(delay), fadeIn(0.1f), repeat(times, jumpBy(0.5f, {}, 5, 2)), vanishTo(kParked));
}

void Hand_Indication::Arrow1Indi(Vec2 position, float delay, float scale, unsigned times) {
  arrow_->setPosition(position);
  arrow_->setScale(scale);
  arrow_->run(wait(delay), appear(), showSelf(), repeat(times, jumpBy(0.4f, {}, 10)), hideSelf(), placeAt(kAside));
}

void Hand_Indication::HideArrow() { putAway(arrow_, kParked); }

void Hand_Indication::HideArrow1() {
  arrow_->stopActions();
  arrow_->hide();
  arrow_->setPosition(kAside);
}

void Hand_Indication::show_hint(Vec2 position, const std::string& animation, float scale, float delay) {
  figure_->setScale(scale);
  figure_->setPosition(position);
  // The animation starts at once, unseen. The delay holds back only its appearance, so it can come
  // into view part-way through a loop.
  figure_->play(animation, Skeleton::Play::looping);
  figure_->run(wait(delay), appear());
}

void Hand_Indication::show_hint(Vec2 position, int animation, float scale, float delay) {
  const auto& animations = figure_->data()->animations;
  // An index outside the list shows nothing: with three animations, 0 to 2 work, while -1 and 3
  // are ignored.
  if (animation >= 0 && animation < std::ssize(animations))
    show_hint(position, animations[animation].name, scale, delay);
}

void Hand_Indication::hide_hint() { putAway(figure_, kParked); }

void Hand_Indication::Particle(Vec2 position, float delay, bool fullScreen) {
  Particles* stars = addParticles(this, fullScreen ? "fullscreen_star.plist" : "toolComplete.plist", position);
  stars->run(
      wait(delay), [stars] { stars->restart(); }, sound(fullScreen ? "ending particle.mp3" : "tool_particle.mp3"));
}

void hintTapAt(Hand_Indication* hints, Vec2 place, float delay, float scale) {
  // Without this, the figure of an earlier hint would show at the new place during the delay.
  hints->hide_hint();
  hints->show_hint(place, Hand_Indication::kTap, scale, delay);
}

void hintDrag(Hand_Indication* hints, Vec2 from, Vec2 to, float delay, float scale) {
  // Without this, an earlier endless glide would go on pulling the hand along its own path.
  hints->HideHand();
  hints->OneWayMove(from, to, 0, delay, scale, kEndless);
}

}  // namespace game
