// The patient: a body and arms of sprites under an animated head, built for WhichCharacter and SurgeryNo.
#pragma once

#include "game/common/screen.h"

namespace game {

class CharacterPatient : public Screen {
 public:
  static constexpr int kPimples = 12, kDustPieces = 4, kSmokePatches = 5;

  static std::unique_ptr<CharacterPatient> create() { return std::make_unique<CharacterPatient>(); }
  static std::unique_ptr<Scene> createScene() { return sceneOf<CharacterPatient>(); }
  CharacterPatient();

  // About the window's centre, and as an offset from where it rests.
  void setCharacterScale(float scale) { figure_->setScale(scale); }
  void setCharPosition(float x, float y) { figure_->setPosition({x, y}); }

  void IdalExpression();
  void sadExpression();
  void sickExpression();
  void SleepExpression();
  void HappyExpression();
  void OpenMouthExression();
  // 1 down, 2 up, 3 left, 4 right. Any other changes nothing.
  void LookingExpression(int direction);
  void StopExpression();

  // Every mark of an ailment, but not the goggles.
  void hideslots();
  void hideRedEyes();
  void hideHairItems();
  void showZooInHair();
  // The red pimples, and the pale marks under them.
  void setPimpleAlpha(float alpha);
  void setTreatedMarkAlpha(float alpha);
  // A number outside 1 to 10 shows none.
  void showGoggleChar(int goggles);
  void hideGoogles() { showGoggleChar(0); }
  void showBandedHand(int colour);
  void showDantalHand();

  Skeleton* head() const { return head_; }
  // Where a bone of the head is in the window, which the tall layout squashes.
  Vec2 boneInWindow(const std::string& bone) const { return head_->toWindow(head_->bonePosition(bone)); }

 private:
  void buildFigure();
  void showAilment();
  void setAlpha(const std::vector<std::string>& slots, float alpha);

  Layer* figure_ = add<Layer>();
  Skeleton* head_;
  Sprite* shadow_;
  std::array<Sprite*, 3> rightArm_, bandages_;
  std::array<Sprite*, 2> raisedArm_;
};

// Adds the patient at this scale and offset.
CharacterPatient* addPatient(Node* parent, float scale, Vec2 offset, int z = 0);

}  // namespace game
