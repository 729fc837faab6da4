#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"
#include "game/levels/lungs/paddle_court.h"

namespace game {

// Keep a ball in the air with a paddle until it has knocked out twenty germs.
class LungsTreatmentView3 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LungsTreatmentView3>(); }
  LungsTreatmentView3();

  // A germ lets a drop fall. It touches nothing.
  void createBullets();
  // Brings the next germ into play.
  void updateJurms();
  // Starts a germ's patrol from side to side.
  void MoveAction(Sprite* germ);
  void setKillAnimation(Vec2 point, int kind);
  // Of the first germ in play.
  Vec2 getCurrentJurmsPosition() const;
  void LevelComplete() override { chkLungsTreatmentView3->showCheckList(kTreatmentRow); }

 private:
  void addCourt();
  void addGerms();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override { court_->dragTo(point); }
  void OnTouchEnd(Vec2 point) override;

  void launch();
  void update();
  void bounce();
  void loseBall();
  Sprite* bringIn(int number);
  void kill(int number);
  void win();

  ChecklistView* const chkLungsTreatmentView3 = addChecklist(15);
  setting_panel* const settingLungsTreatmentView3 = addSettings(kSideways, 10);
  Hand_Indication* const handLungsTreatmentView3 = addHints(8);

  Sprite *paddle_, *ball_, *floor_;
  std::optional<PaddleCourt> court_;
  std::vector<Sprite*> germs_;
  ProgressBar* bar_;
  SoundChannel bounceSound_;
  int shown_ = 0, kills_ = 0, bullets_ = 0;
};

}  // namespace game
