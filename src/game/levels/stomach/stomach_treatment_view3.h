#pragma once

#include "game/common/play_screen.h"

namespace game {

// A stomach treatment: a capsule walks the tummy's passages, and boxes seven germs with the player's two gloves.
// Germs are numbered from 1.
class StomachTreatmentView3 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<StomachTreatmentView3>(); }
  StomachTreatmentView3();

  void setWalkingAnimation();
  // Zooms in on a germ, and out again.
  void setFightCapsule(int germ);
  void setAfterFightEffect(int germ);
  // One punch.
  void setFightAction();
  // Walks on from this germ: to the next, or out of the screen.
  void MoveCapsule(int germ);
  void LevelComplete() override { chkStomachTreatmentView3->showCheckList(kTreatmentRow); }

 private:
  struct Glove {
    Sprite *button, *flash;
  };

  void addGloves();
  void OnTouchBegan(Vec2 point) override;

  Action wayFrom(int germ);
  Action arriveAt(int germ);
  void lightGloves(int opacity);
  void punch(const Glove& glove);
  void hurtGerm();

  ChecklistView* const chkStomachTreatmentView3 = addChecklist(15);
  setting_panel* const settingStomachTreatmentView3 = addSettings(kSideways, 10);
  Hand_Indication* const handStomachTreatmentView3 = addHints(8);

  Layer* camera_ = add<Layer>();
  Sprite *cover_, *walker_, *fighter_;
  std::vector<Sprite*> germs_;
  std::array<Glove, 2> gloves_;
  Particles* sparks_;
  SoundChannel footsteps_;

  int germ_ = 1;
  bool firstPose_ = false;
};

}  // namespace game
