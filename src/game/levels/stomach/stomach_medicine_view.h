#pragma once

#include "game/common/care_screen.h"

namespace game {

// The stomach ailment's care: take a dose from any of five bottles, and drop it on the patient's mouth.
class StomachMedicineView : public CareScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<StomachMedicineView>(); }
  StomachMedicineView();

  void LevelComplete() override { chk_StomachMedicineView->showCheckList(kCareRow); }

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void takeDose(int bottle, Vec2 point);
  void swallowDose();
  void dropDose(int bottle);
  void pointToMouth();

  ChecklistView* const chk_StomachMedicineView = addChecklist(10);
  setting_panel* const setting_StomachMedicineView = addSettings(kSideways, 9);
  Hand_Indication* const hand_StomachMedicineView = addHints(8);
  CharacterPatient* CharStomachMedicineView;

  std::vector<Sprite*> caps_;
  Sprite *dose_, *mouth_;
};

}  // namespace game
