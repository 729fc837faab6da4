#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// Burn the dirt off the lungs with a laser, then tap the germs that were hiding there.
class LungsTreatmentView1 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LungsTreatmentView1>(); }
  LungsTreatmentView1();

  void showJurms();
  // Germs are numbered from 1.
  void setKillAnimation(Vec2 point, int germ);
  // The hint hand, from the laser to the first spot that is still dirty.
  void showIndication();
  void LevelComplete() override { chkLungsTreatmentView1->showCheckList(kTreatmentRow); }

 private:
  void addDirtAndGerms();
  void addLaser();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void takeLaser(Vec2 point);
  void switchLaserOff();
  void putLaserBack();
  void clean(Sprite* spot);
  void finishCleaning();
  Sprite* germ(int number) const { return germs_[number - 1]; }
  void letOut(int number);
  void hit(int number, Vec2 point);

  ChecklistView* const chkLungsTreatmentView1 = addChecklist(15);
  setting_panel* const settingLungsTreatmentView1 = addSettings(kSideways, 10);
  Hand_Indication* const handLungsTreatmentView1 = addHints(8);

  std::vector<Sprite*> dirt_, germs_;
  Sprite *laser_, *beam_, *beamEnd_;
  ProgressBar* bar_;
  SoundChannel hum_;

  bool dragging_ = false;
  std::size_t cleaned_ = 0;
};

}  // namespace game
