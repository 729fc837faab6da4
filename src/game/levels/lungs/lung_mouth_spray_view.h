/*
 * Shows the care row of its own checklist when the level completes, and takes touches through
 * three overridden handlers. The checklist, settings panel and hint hand come from member
 * initialisers, so they exist before the constructor's body runs.
 */
#pragma once

#include "game/common/care_screen.h"

namespace game {

// The lungs ailment's care: bring any one of ten sprays to the patient's mouth.
class LungMouthSprayView : public CareScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LungMouthSprayView>(); }
  LungMouthSprayView();

  void LevelComplete() override { chk_LungMouthSprayView->showCheckList(kCareRow); }

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  // Numbers start at 1, so shadow(1) is shadows_[0].
  Sprite* shadow(int number) const { return shadows_[number - 1]; }
  void showTheWay();
  void spray(int number);

  ChecklistView* const chk_LungMouthSprayView = addChecklist(10);
  setting_panel* const setting_LungMouthSprayView = addSettings(kSideways, 9);
  Hand_Indication* const hand_LungMouthSprayView = addHints(8);
  CharacterPatient* CharLungMouthSprayView;

  std::vector<Sprite*> shadows_;
  Sprite *inUse_, *mouth_, *finger_;
  SoundChannel hiss_;
};

}  // namespace game
