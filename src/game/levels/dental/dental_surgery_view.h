#pragma once

#include "game/common/play_screen.h"

namespace game {

// A close-up of the open mouth, for laying its teeth out: each touch drags the next tooth and logs where it was left.
// No ailment leads here, and it leads nowhere.
class DentalSurgeryView : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<DentalSurgeryView>(); }
  DentalSurgeryView();

 private:
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2) override { logTouchAsPlacing("imgToothInMouth"); }

  ChecklistView* const chkDentalSurgeryView = addChecklist(15);
  setting_panel* const settingDentalSurgeryView = addSettings(kSideways, 10);
  Hand_Indication* const handDentalSurgeryView = addHints(8);
  CharacterPatient* CharDentalSurgeryView;

  std::vector<Sprite*> teeth_;
};

}  // namespace game
