#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// Tap away the fifteen germs that crowd one lung. The oxygen bubbles that burst on them count for nothing.
class LungsTreatmentView2 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LungsTreatmentView2>(); }
  LungsTreatmentView2();

  void createOxygen();
  // Bursts the bubbles that touch a germ.
  void checkIntersect();
  void setKillAnimation(Vec2 point);
  void checkJurmAction() {}
  void LevelComplete() override;

 private:
  void addGerms();
  void OnTouchBegan(Vec2 point) override;
  void kill(Sprite* germ, Vec2 point);
  void bringNextGerm();

  ChecklistView* const chkLungsTreatmentView2 = addChecklist(15);
  setting_panel* const settingLungsTreatmentView2 = addSettings(kSideways, 10);
  Hand_Indication* const handLungsTreatmentView2 = addHints(8);

  std::vector<Sprite*> germs_, bubbles_;
  ProgressBar* bar_;
  std::size_t shown_ = 8, kills_ = 0;
};

}  // namespace game
