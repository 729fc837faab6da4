#pragma once

#include "game/common/play_screen.h"

namespace game {

// A hair treatment: comb twenty lice out of the hair, five to a stroke, and tap them before they climb back.
class HairTreatView3 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HairTreatView3>(); }
  HairTreatView3();

  void createJurms();
  // Sets a louse's legs going.
  void setZooAction(Sprite* louse);
  // Brings hidden lice out after a stroke.
  void zooOutAction();
  void showHintFirtTime();
  void hideHintFirtTime();
  void LevelComplete() override;
  void Tap_Sound() override {}

 private:
  static constexpr int kLice = 20;

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void takeComb();
  void releaseComb();
  void finishStroke();
  void kill(Sprite* louse);

  ChecklistView* const chk_HairTreatView3 = addChecklist(15);
  setting_panel* const setting_HairTreatView3 = addSettings(kSideways, 10);
  Hand_Indication* const hand_HairTreatView3 = addHints(8);

  Sprite *comb_, *stopBox_;
  std::array<Sprite*, kLice> lice_;
  SoundChannel combing_;

  bool combHeld_ = false;
  int liceKilled_ = 0;
};

}  // namespace game
