#pragma once

#include "game/common/play_screen.h"
#include "game/levels/stomach/puzzle_popup.h"

namespace game {

// A stomach treatment: a glass of water soothes the tummy, and twelve pipes are turned until they flush its germs out.
class StomachTreatmentView2 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<StomachTreatmentView2>(); }
  StomachTreatmentView2();

  void createPopup();
  void showPopup() { popup_->open(dimmer_); }
  // Lets the water in if every pipe fits.
  void chechRotation();
  void moveJurmsAction();
  void LevelComplete() override { chkStomachTreatmentView2->showCheckList(kTreatmentRow); }

 private:
  void addStomach();
  void addGlass();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void pointToMouth();
  void takeGlass(Vec2 point);
  void drink();
  void startPouring();
  void stopPouring();
  void turnPipeAt(Vec2 point);
  void letWaterIn();

  ChecklistView* const chkStomachTreatmentView2 = addChecklist(15);
  setting_panel* const settingStomachTreatmentView2 = addSettings(kSideways, 10);
  Hand_Indication* const handStomachTreatmentView2 = addHints(8);

  Sprite *soreStomach_, *plate_, *glass_, *mouth_;
  Progress *stomachWater_, *glassWater_;
  Particles* splash_;
  std::vector<Sprite*> germs_;

  PuzzlePopup* popup_;
  Sprite *dimmer_, *board_;
  std::vector<Progress*> water_;
  std::vector<Sprite*> pipes_, flushedGerms_;

  bool dragging_ = false;
};

}  // namespace game
