// The hints: a gliding hand, pulsing rings, a hopping arrow and a tapping figure.
// Each waits for its delay, plays so many times (usually kEndless), and parks itself. Only the arrow's hint stops the
// one before it: hide any other before showing it anew.
#pragma once

#include "engine/scene/scene.h"
#include "game/common/props.h"

namespace game {

class Hand_Indication : public Layer {
 public:
  // The hint figure's animation that the screens use.
  static constexpr const char* kTap = "Animation_2";

  static std::unique_ptr<Scene> createScene() { return sceneOf<Hand_Indication>(); }
  Hand_Indication();

  // The hand: one way, there and back, by way of a second point, and on the spot.
  void OneWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, unsigned times);
  void TowWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, unsigned times);
  void TwoMove(Vec2 from, Vec2 via, Vec2 to, int rotation, float delay, float scale, unsigned times);
  void TowMove(Vec2 from, Vec2 via, Vec2 to, int rotation, float delay, float scale, unsigned times);
  void Blink(Vec2 position, int rotation, float delay, float scale, unsigned times);
  void TapEffect(Vec2 position, float delay, float scale, int rotation, unsigned times);
  void Tap_Effect(Vec2 position, int rotation, float delay, float scale, unsigned times, int dx, int dy);
  void HideHand();

  void Round1Indi1(Vec2 position, float delay, float /*unused*/, unsigned times);
  void Round1Indi1(Vec2 position, float delay, unsigned times);
  void Round1Indi2(Vec2 position, float delay, unsigned times);
  void HideRound1();
  void HideRound2();

  void ArrowHint(Vec2 position, int rotation, float delay, float scale, unsigned times, bool flip);
  void Arrow1Indi(Vec2 position, float delay, float scale, unsigned times);
  void HideArrow();
  void HideArrow1();

  // The figure loops until it is hidden.
  void show_hint(Vec2 position, const std::string& animation, float scale, float delay);
  void show_hint(Vec2 position, int animation, float scale, float delay);
  void hide_hint();

  void Particle(Vec2 position, float delay, bool fullScreen);

 private:
  void moveHand(Vec2 from, int rotation, float delay, float scale, Action motion);

  Skeleton* figure_;
  Sprite *hand_, *ring1_, *ring2_, *arrow_;
};

// The two hints that nearly every screen gives. Each ends the one of its kind before it, starts after so many seconds,
// and goes on until it is hidden.
void hintTapAt(Hand_Indication* hints, Vec2 place, float delay = 2, float scale = 0.2f);
void hintDrag(Hand_Indication* hints, Vec2 from, Vec2 to, float delay, float scale = 0.5f);

}  // namespace game
