#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// A hair treatment: tap the germs that leap through the hair until the bar is full.
class HairTreatView2 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HairTreatView2>(); }
  HairTreatView2();

  // Launches one germ.
  void createJurms();
  // The pieces that a germ bursts into.
  void jurmKillAction(Vec2 point);
  void LevelComplete() override;
  void Tap_Sound() override {}

 private:
  void OnTouchBegan(Vec2 point) override;
  void burst(Sprite* germ, Vec2 point);
  void discard(Sprite* germ);

  ChecklistView* const chk_HairTreatView2 = addChecklist(15);
  setting_panel* const setting_HairTreatView2 = addSettings(kSideways, 10);

  Sprite* frontHair_;  // no germ can be tapped through it
  ProgressBar* bar_;
  std::vector<Sprite*> germs_;  // those in the air
};

}  // namespace game
