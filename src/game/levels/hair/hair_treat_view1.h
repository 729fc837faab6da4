#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// A hair treatment: tap ten lice, then vacuum up their ten nits.
class HairTreatView1 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HairTreatView1>(); }
  HairTreatView1();

  void startLevel();
  // Sets a louse walking up and down for ever.
  void setZooAction(Sprite* louse);

 private:
  // Each spot has two lice and two nits. The second of each waits for the first louse to be beaten.
  static constexpr int kSpots = 5, kLice = 2 * kSpots;

  void addHairAndLice();
  void addVacuum();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void killLouseAt(Vec2 point);
  void kill(int index);
  void layNitAndHatch(int parent);
  void lowerVacuum();
  void takeVacuum(Vec2 point);
  void suckUp(Sprite* nit);

  ChecklistView* const chk_HairTreatView1 = addChecklist(12);
  setting_panel* const setting_HairTreatView1 = addSettings(kSideways, 11);
  Hand_Indication* const hand_HairTreatView1 = addHints(10);

  std::array<Vec2, kSpots> posZooInHair;
  std::array<Sprite*, kLice> lice_, nits_;
  ProgressBar* bar_;
  Sprite *tube_, *mouth_;
  Particles* suction_;

  int _whichZooKilled = 0;  // numbered from 1
  int liceKilled_ = 0, nitsCleaned_ = 0;
  bool vacuumHeld_ = false;
};

}  // namespace game
