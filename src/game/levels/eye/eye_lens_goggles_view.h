#pragma once

#include "game/common/care_screen.h"

namespace game {

// The eye ailment's care: the patient tries on goggles, and goes home in the last pair.
class EyeLensGogglesView : public FittingScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<EyeLensGogglesView>(); }
  EyeLensGogglesView();

  void DoneButtonAction() override { chk_EyeLensGogglesView->showRowOnce(kCareRow); }

 private:
  void putOn(int number) override;
  void hideHint() override { hand_EyeLensGogglesView->HideHand(); }
  void showHintAfterMiss(int number) override { pointFrom(number); }
  void pointFrom(int number);

  ChecklistView* const chk_EyeLensGogglesView = addChecklist(10);
  setting_panel* const setting_EyeLensGogglesView = addSettings(kSideways, 9);
  Hand_Indication* const hand_EyeLensGogglesView = addHints(8);
  CharacterPatient* CharEyeLensGogglesView;
};

}  // namespace game
