#pragma once

#include "game/common/play_screen.h"

namespace game {

// The first half of the face's care: fill the tube with drops of the wanted colour.
class DropBloodMinigame : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<DropBloodMinigame>(); }
  DropBloodMinigame();

  void createBloodShell();
  void checkIntersect();
  void setTubeRightEffect(int level);
  void setTubeWrongEffect(int level);
  void LevelComplete() override;

 private:
  void addTube();
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void catchDrop(Sprite* drop);
  void takeRightDrop();
  void takeWrongDrop();
  void slideIn(float seconds, void (DropBloodMinigame::*splash)(int));
  void splash(Sprite* splash, int height, std::vector<std::string> pictures, const char* sound);
  void win();

  const int wanted_ = WhichTubeLiquid = randomInt(1, 5);
  setting_panel* const setting_DropBloodMinigame = addSettings(kSideways, 9);

  Sprite *curtain_, *tube_, *catchLine_, *glow_, *caughtDrop_, *rightSplash_, *wrongSplash_;
  Progress* liquid_;
  std::vector<Sprite*> drops_;  // their hit boxes, oldest first; the tag is the colour
  SoundChannel splashSound_;
  int spawned_ = 0, level_ = 0;
  bool holding_ = false;
};

}  // namespace game
