#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"
#include "game/levels/eye/answer_icon.h"
#include "game/levels/eye/balloon_burst.h"

namespace game {

// The reward after the lens fitting: pick each balloon's colour from a ring of sixteen, five times.
class BalloonColorMinigame : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<BalloonColorMinigame>(); }
  BalloonColorMinigame();

  void resetBalloon();
  void LevelComplete() override;

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchEnd(Vec2) override { logTouchAsPlacing("imgColorBox"); }
  void answerRight();
  void answerWrong();

  ChecklistView* const chk_BalloonColorMinigame = addChecklist(10);
  setting_panel* const setting_BalloonColorMinigame = addSettings(kDownwards, 9);
  Hand_Indication* const hand_BalloonColorMinigame = addHints(8);

  Sprite *board_, *balloon_;
  std::vector<Sprite*> boxes_;  // a box's tag is its colour
  ProgressBar* bar_;
  BalloonBurst* burst_;
  AnswerIcon* icon_;
  int colour_ = 0;  // from 1; 0 while no balloon waits for an answer
  int rightAnswers_ = 0;
};

}  // namespace game
