// What the three eyesight treatments have in common.
#pragma once

#include "game/common/play_screen.h"

namespace game {

// The room of the treatments and their reward games.
constexpr const char* kEyeRoom = "ELV_Background.png";

// Whatever was added before it is seen through its eyepieces.
inline void addLensMachine(Node* screen) { screen->addSprite("ELV_LensMachine.png", kCentre); }

// A treatment that is played with four knobs, each with a lamp that is lit while it is set right.
class KnobScreen : public PlayScreen {
 public:
  // Starts the sliders' whirr afresh, at most every one and a half seconds.
  void PlayScaleSound();

 protected:
  static constexpr int kKnobs = 4;  // numbered from 1; 0 is none

  void addKnob(const std::string& file, Vec2 position, const Look& look = {});
  void addLamp(Vec2 position);
  Sprite* knob(int number) const { return knobs_.at(number - 1); }

  // Takes the knob that is there, if there is one.
  bool grabKnobAt(Vec2 point);
  // False if none was held.
  bool letGo();
  // Lights a knob's lamp if the value is near enough to the wanted one, and says whether it is.
  bool checkKnob(int number, float value, float wanted);

  int held_ = 0;
  SoundChannel whirr_;

 private:
  std::vector<Sprite*> knobs_, lamps_;
};

}  // namespace game
