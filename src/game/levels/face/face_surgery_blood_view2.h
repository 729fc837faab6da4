#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// A face treatment: tap ten germs as they peek out of seven holes.
class FaceSurgeryBloodView2 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<FaceSurgeryBloodView2>(); }
  FaceSurgeryBloodView2();

  void startLevel();
  void createJurmsL();
  void createJurmsR();
  void createBloodShell();
  void LevelComplete() override;

 private:
  void OnTouchBegan(Vec2 point) override;
  void popOut(Sprite* germ, int firstHole, int lastHole, float retreat);
  void killFirstGerm();
  void kill(Sprite* germ);

  ChecklistView* const chk_FaceSurgeryBloodView2 = addChecklist(10);
  setting_panel* const setting_FaceSurgeryBloodView2 = addSettings(kDownwards, 9);
  Hand_Indication* const hand_FaceSurgeryBloodView2 = addHints(8);

  Sprite *firstGerm_, *leftGerm_, *rightGerm_;  // a germ's tag is its kind
  ProgressBar* bar_;
  int kills_ = 0;
};

}  // namespace game
