#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// The reward after the watches: find the five differences between two copies of a picture.
class SpotTheDifference : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<SpotTheDifference>(); }
  SpotTheDifference();

  void LevelComplete() override;

 private:
  using Pair = std::array<Sprite*, 2>;  // one in each copy

  void addPictures(int set);

  void OnTouchBegan(Vec2 point) override;
  void OnTouchEnd(Vec2) override { logTouch("posObjectItemDown"); }
  void circle(const Pair& difference);
  void missAt(Vec2 point);

  setting_panel* const setting_SpotTheDifference = addSettings(kSideways, 9);
  ChecklistView* const chk_SpotTheDifference = addChecklist(10);

  ProgressBar* bar_;
  Pair copies_;
  std::vector<Pair> differences_;
  int found_ = 0;
};

}  // namespace game
