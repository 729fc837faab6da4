#pragma once

#include "engine/physics/physics_world.h"
#include "game/common/play_screen.h"
#include "game/levels/eye/balloon_burst.h"

namespace game {

// The reward after the eye chart: pop the five bouncing balloons that carry the number in the frame, and no other.
class BalloonBlastMinigame : public PlayScreen {
 public:
  static std::unique_ptr<BalloonBlastMinigame> create() { return std::make_unique<BalloonBlastMinigame>(); }
  static std::unique_ptr<Scene> createScene();
  BalloonBlastMinigame();

  void createBalloons();
  // Pops every balloon that is left, and starts over.
  void WrongTapAction();
  void LevelFailed();

 private:
  void showIntro();
  void addWalls();
  void switchTouchOn() { Enable_touch(); }
  std::string drawDecoy() const;
  Body* launch(Node& balloon);
  void keepSpeed();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchEnd(Vec2) override { logTouch("posLetterInPanel"); }
  void pop(Body& balloon);

  ChecklistView* const chk_BalloonBlastMinigame = addChecklist(20);
  setting_panel* const setting_BalloonBlastMinigame = addSettings(kSideways, 15);

  const int target_ = randomInt(1, 9);
  PhysicsWorld* world_;
  std::vector<Body*> balloons_;  // a node's tag is its number, and its name the text on it
  BalloonBurst* burst_;
  int popped_ = 0;
};

}  // namespace game
