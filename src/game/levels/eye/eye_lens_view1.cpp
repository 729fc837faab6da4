/*
 * Has the player align two faded chart copies with the sharp chart by four knobs. Knob n follows
 * kSliders[n - 1]: each move shifts the knob and its copy along one axis, then compares all four
 * again, and finishChart ends the play once they match together. Meanwhile MeterRandomAction
 * counts idle seconds, which a grab or a move of a knob sets back to 0.
 */
#include "game/levels/eye/eye_lens_view1.h"

namespace game {
namespace {

enum Side { kLeft, kRight };
// Also the index into a Vec2: 0 is x and 1 is y.
enum Axis { kX, kY };

// What a knob does: between two bounds, it carries one copy along one axis.
struct Slider {
  Side copy;
  Axis axis;
  float lowest, highest;
  float lead;  // of the copy over the knob
  Vec2 lamp;
  const char* matchLine;
};
// In the order in which addControls adds the knobs. With the chart at x = 384, the leads put the
// third knob's match at 264 and the fourth's at 504, both within bounds.
constexpr Slider kSliders[] = {
    {kLeft, kY, 425, 740, 0, {44.03, 357.52}, "Left :: Match Y POS"},
    {kRight, kY, 425, 740, 0, {728.06, 355.6}, "Right :: Match Y POS"},
    {kLeft, kX, 50, 350, 120, {58.37, 280.76}, "Left :: Match X POS"},
    {kRight, kX, 436, 730, -120, {723.97, 281.72}, "Right :: Match X POS"},
};

constexpr const char* kChartPicture = "ELV_letterBoard1.png";
constexpr int kFinished = 10;  // the chart's tag
constexpr int kSecondsToRemind = 5;

void setAlong(Axis axis, Node* node, float value) { axis == kX ? node->setX(value) : node->setY(value); }

}  // namespace

EyeLensView1::EyeLensView1() {
  addBackground(kEyeRoom);
  chart_ = addSprite(kChartPicture, {384, 598.74});
  copies_[kLeft] = addSprite(kChartPicture, {262.34, 531.96}, {.opacity = 100});
  copies_[kRight] = addSprite(kChartPicture, {535.36, 634.05}, {.opacity = 100});
  addLensMachine(this);
  addControls();
  hand_EyeLensView1->TowWayMove({336.9, 219.54}, {76.8, 221.84}, 0, 2, 0.6f, kEndless);
  every(1, &EyeLensView1::MeterRandomAction, {.first = 2});
  applyTallLayout();
}

void EyeLensView1::addControls() {
  addSprite("ELV_ScaleVerticle.png", {34.82, 581.09}, {.flipX = true});
  addSprite("ELV_ScaleVerticle.png", {736.25, 581.09});
  addSprite("ELV_ScaleHorizontal.png", {198.75, 232.59});
  addSprite("ELV_ScaleHorizontal.png", {578.61, 232.89});
  // Each knob starts in step with its copy, or the copy would jump at the first drag: the third
  // stands at x = 142.34, and 142.34 + 120 is the left copy's 262.34.
  addKnob("ELV_ScaleMeterH.png", {43.01, 531.96}, {.z = 1, .flipX = true});
  addKnob("ELV_ScaleMeterH.png", {727.04, 634.05}, {.z = 1});
  addKnob("ELV_ScaleMeterV.png", {142.34, 239.5}, {.z = 1});
  addKnob("ELV_ScaleMeterV.png", {655.36, 239.5}, {.z = 1});
  for (const Slider& slider : kSliders) addLamp(slider.lamp);
}

void EyeLensView1::OnTouchBegan(Vec2 point) {
  if (held_ || chart_->tag() == kFinished || !grabKnobAt(point)) return;
  hand_EyeLensView1->HideHand();
  idleSeconds_ = 0;
}

void EyeLensView1::OnTouchMove(Vec2 point) {
  if (!held_) return;
  idleSeconds_ = 0;
  slideHeldKnob(point);
  if (checkAlignment()) finishChart();
}

void EyeLensView1::OnTouchEnd(Vec2) {
  logTouch("posLetterInPanel");
  letGo();
}

void EyeLensView1::slideHeldKnob(Vec2 point) {
  const Slider& slider = kSliders[held_ - 1];
  const float value = point[slider.axis];
  // Out of bounds, or just on one, the move is dropped, not clamped, so the knob stays where it
  // last was.
  if (value <= slider.lowest || value >= slider.highest) return;
  setAlong(slider.axis, knob(held_), value);
  setAlong(slider.axis, copies_[slider.copy], value + slider.lead);
  PlayScaleSound();
}

bool EyeLensView1::checkAlignment() {
  int matches = 0;
  for (const int number : {3, 1, 4, 2}) {
    const Slider& slider = kSliders[number - 1];
    if (!checkKnob(number, copies_[slider.copy]->position()[slider.axis], chart_->position()[slider.axis])) continue;
    logLine(slider.matchLine);
    ++matches;
  }
  return matches == kKnobs;
}

void EyeLensView1::finishChart() {
  // Dropping the knob makes later moves of this touch return early, so the chart is finished only
  // once.
  letGo();
  chart_->setTag(kFinished);
  chart_->setPicture("ELV_letterBoard3.png");
  for (Sprite* copy : copies_) copy->hide();
  cancel(&EyeLensView1::MeterRandomAction);
  after(1, &EyeLensView1::LevelComplete);
}

void EyeLensView1::MeterRandomAction() {
  Sprite* drawn = knob(randomInt(1, kKnobs));
  // Four calls only count; the fifth makes a knob pulse and starts the count again.
  if (++idleSeconds_ < kSecondsToRemind) return;
  idleSeconds_ = 0;
  drawn->stopActions();
  drawn->run(repeat(2, scaleTo(0.4f, 1.1f), scaleTo(0.4f, 1)));
}

void EyeLensView1::LevelComplete() { open(ScreenId::balloonPopping, 0.5f); }

}  // namespace game
