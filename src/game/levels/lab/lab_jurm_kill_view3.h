#pragma once

#include "game/levels/lab/falling_germs_screen.h"

namespace game {

// A laboratory treatment: tap the falling germs, and a toy gun shoots medicine at them.
class LabJurmKillView3 : public FallingGermsScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LabJurmKillView3>(); }
  LabJurmKillView3();

  void setShootEffect(float angle, Vec2 target);
  void LevelComplete() override;

 private:
  NewGerm nextGerm() override;
  void OnTouchBegan(Vec2 point) override;
  void shoot(Sprite* germ, Vec2 target);
  void kill(Sprite* germ);

  ChecklistView* const chkLabJurmKillView3 = addChecklist(35);
  setting_panel* const settingLabJurmKillView3 = addSettings(kSideways, 34);
  Hand_Indication* const handLabJurmKillView3 = addHints(33);

  Sprite* gun_;
};

}  // namespace game
