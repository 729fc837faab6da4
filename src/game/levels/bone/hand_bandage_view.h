#pragma once

#include "game/common/care_screen.h"

namespace game {

// The bone ailment's care: five bandages to try on the arm. The patient goes home in the last one.
class HandBandageView : public FittingScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HandBandageView>(); }
  HandBandageView();

  void DoneButtonAction() override { chk_HandBandageView->showRowOnce(kCareRow); }

 private:
  void putOn(int number) override;
  void hideHint() override { hand_HandBandageView->HideHand(); }
  void showHintAfterMiss(int) override { showHint(); }
  void showHint();

  ChecklistView* const chk_HandBandageView = addChecklist(10);
  setting_panel* const setting_HandBandageView = addSettings(kSideways, 9);
  Hand_Indication* const hand_HandBandageView = addHints(8);
  CharacterPatient* CharHandBandageView;
};

}  // namespace game
