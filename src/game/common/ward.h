// What the first screens of the bone, lungs and stomach levels share: the ward's lamp, its patient, the drip and the
// syringe. The screen owns their sprites.
#pragma once

#include "game/common/character_patient.h"
#include "game/common/hand_indication.h"

namespace game {

constexpr Vec2 kLampPlace{630.78, 802.93};
// Where the syringe must be brought.
constexpr Vec2 kInjectionSpot{482.3, 462.1};
// The opacity of the dimmer while the lamp is off.
constexpr int kGloom = 100;

// The lit lamp, which covers the unlit one of the background.
Sprite* addLamp(Node* room, bool lit);
// If the unlit lamp is there: lights it, lifts the gloom and hides the hint figure.
bool switchLampOnAt(Vec2 point, Sprite* lamp, Node* gloom, Hand_Indication* hints);

void addWardShadow(Node* room);
// The sad patient, in a layer of its own.
CharacterPatient* addWardPatient(Node* room);

// The blood bag on its stand, and the line that the player taps. It waits off screen to the left.
class Drip {
 public:
  explicit Drip(Node* screen);

  void slideIn();
  // Whether the line is there and waits for its tap.
  bool readyAt(Vec2 point) const;
  // Clicks, empties the bag in three seconds, and then goes on with `afterwards`.
  void drain(Action afterwards);
  void slideOut();

 private:
  Sprite *stand_, *line_;
  Progress* blood_;
};

// The syringe that is dragged from its tray, and the one in layers that takes its place in the arm.
class Syringe {
 public:
  // It starts flat. `liquid` is the end of the barrel that the liquid clings to as it drains.
  Syringe(Node* screen, Fill liquid);

  // The one that is dragged.
  Sprite* sprite() const { return loose_; }
  void unfold();
  // Jumps to the finger, and rings the spot on the arm.
  void pickUp(Vec2 point, Hand_Indication* hints);
  // Flies back to its tray, and the hand shows the way again.
  void putBack(Hand_Indication* hints);
  // Takes a second to settle in the arm.
  void settle(Hand_Indication* hints, Action afterwards = wait(0));
  // Swaps it for the layered one, with the injection's sound.
  void prick();
  // After `delay` the plunger goes in for a second, the syringe vanishes, and `afterwards` follows.
  void push(float delay, Action afterwards);

  // The hint hand, from the tray to the arm.
  static void showTheWay(Hand_Indication* hints, float delay);

 private:
  Sprite *loose_, *inArm_, *plunger_;
  Progress* liquid_;
};

}  // namespace game
