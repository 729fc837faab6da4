#pragma once

#include "game/levels/lab/falling_germs_screen.h"

namespace game {

// A laboratory treatment: tap the falling germs of the kind that the poster shows.
class LabJurmKillView2 : public FallingGermsScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LabJurmKillView2>(); }
  LabJurmKillView2();

  void LevelComplete() override;

 private:
  NewGerm nextGerm() override;
  void OnTouchBegan(Vec2 point) override;
  void killFirstGerm();
  void kill(Sprite* germ);
  void shake(Sprite* germ);
  void chooseWanted();

  ChecklistView* const chkLabJurmKillView2 = addChecklist(35);
  setting_panel* const settingLabJurmKillView2 = addSettings(kSideways, 34);
  Hand_Indication* const handLabJurmKillView2 = addHints(33);

  Sprite *portrait_, *firstGerm_;
  int wanted_ = 1;
  bool started_ = false;
};

}  // namespace game
