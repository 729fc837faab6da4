#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// A bone treatment: hold the bone's box open for the food that is thrown at it, and let it close for the bombs.
class BoneCalciumMiniGame : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<BoneCalciumMiniGame>(); }
  BoneCalciumMiniGame();

  void startLevel();
  // Throws one item.
  void createCalciumBar();
  // Catches what touches the bone while the box is held open.
  void checkCalciumUpdate();
  void BlastEffect(Node* item);

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void hintAtBone(float delay);
  void showGoodSample();
  void showBadSample();
  void setLidOpen(bool open);
  void hold(bool holding);
  void catchItem(Sprite* item);
  void win();

  ChecklistView* const chk_BoneCalciumMiniGame = addChecklist(10);
  setting_panel* const setting_BoneCalciumMiniGame = addSettings(kDownwards, 9);
  Hand_Indication* const hand_BoneCalciumMiniGame = addHints(8);

  Sprite *dimmer_, *box_, *bone_, *lid_, *smoke_, *sample_;
  ProgressBar* bar_;
  std::vector<Sprite*> items_;  // every one thrown, the oldest first
  SoundChannel catchSound_;

  int itemsThrown_ = 0;
  bool holding_ = false, playing_ = false;
};

}  // namespace game
