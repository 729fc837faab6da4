/*
 * Holds what the knob screens share: the knob being held, a lamp for each knob and one looping
 * sound. Knobs and lamps are matched by the order in which they were added, so the first addLamp
 * belongs to the first addKnob.
 */
#include "game/levels/eye/lens_machine.h"

#include <utility>

namespace game {
namespace {

constexpr const char *kLitLamp = "ELV2_Progres.png", *kDarkLamp = "ELV2_ProgressBack.png";
constexpr float kNearEnough = 3;

}  // namespace

void KnobScreen::addKnob(const std::string& file, Vec2 position, const Look& look) {
  knobs_.push_back(addSprite(file, position, look));
}

void KnobScreen::addLamp(Vec2 position) { lamps_.push_back(addSprite(kDarkLamp, position)); }

bool KnobScreen::grabKnobAt(Vec2 point) {
  // The lowest number wins where knobs overlap. All four must have been added, since knob() throws
  // for a missing one.
  for (int number = 1; number <= kKnobs; ++number) {
    if (!knob(number)->holds(point)) continue;
    held_ = number;
    return true;
  }
  return false;
}

bool KnobScreen::letGo() {
  whirr_.stop();
  return std::exchange(held_, 0) != 0;
}

bool KnobScreen::checkKnob(int number, float value, float wanted) {
  // The limit counts as near enough: with 50 wanted, 47 and 53 light the lamp, and 54 does not.
  const bool right = std::abs(value - wanted) <= kNearEnough;
  lamps_.at(number - 1)->setPicture(right ? kLitLamp : kDarkLamp);
  return right;
}

void KnobScreen::PlayScaleSound() {
  if (busy()) return;
  lockFor(1.5f);
  whirr_.loop("sfxMeterScale.mp3");
}

}  // namespace game
