#include "game/levels/dental/dental_surgery_view.h"

namespace game {
namespace {

constexpr Vec2 kMouth{390, 385.8};
// Each quarter of the mouth from its back tooth to its front one: upper left and right, then lower left and right.
constexpr Vec2 kTeeth[] = {
    {187.39, 465.18}, {234.5, 481.3},   {289.79, 496.65}, {356.35, 502.02},  //
    {598.02, 462.87}, {549.89, 481.3},  {494.59, 495.88}, {430.08, 502.02},  //
    {167.94, 337.75}, {214.02, 308.58}, {271.36, 281.72}, {347.14, 264.83},  //
    {610.3, 340.05},  {567.3, 308.58},  {509.95, 279.41}, {434.18, 264.06},
};

}  // namespace

DentalSurgeryView::DentalSurgeryView() {
  addBackground("DSV_backgroundZoom.png");
  CharDentalSurgeryView = addPatient(this, 1.65f, {10, -480});
  CharDentalSurgeryView->sadExpression();
  addSprite("Char1_OpenmouthBack.png", kMouth);
  addSprite("DSV_OpenMouth.png", kMouth);
  addSprite("Char1Nose1.png", {392.19, 587.23});
  for (const Vec2 place : kTeeth) teeth_.push_back(addSprite(fmt::format("DSV_Tooth{}.png", teeth_.size() + 1), place));
  addSprite("DSV_Panel.png", lowered({384, -20}));
}

void DentalSurgeryView::OnTouchMove(Vec2 point) {
  if (logCounter() <= std::ssize(teeth_)) teeth_[logCounter() - 1]->setPosition(point);
}

}  // namespace game
