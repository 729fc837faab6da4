#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// A laboratory treatment: find five germs in the dark by their glowing eyes, and hold the lens on each.
class LabJurmKillView1 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LabJurmKillView1>(); }
  LabJurmKillView1();

  // The darkness, with a hole of the lens's shape in it.
  void Mask_Image();
  // A germ goes up in a puff under the lens, to show how it is done.
  void showStartingKill();
  void showAllJurms();
  void MoveJurmsRandomly();
  // One beat of the hunt: the lens picks a germ on one beat, and kills it on the next.
  void checkJurmsIntersect();
  void MoveMirror();
  void setKillAnimation(float x, float y);
  void LevelComplete() override;

 private:
  // The body is under the darkness and the eyes are above it. The eyes' tag is the germ's state.
  struct Germ {
    std::array<Sprite*, 2> parts() const { return {body, eyes}; }
    void run(const Action& action) const;
    void stop() const;

    Sprite *body, *eyes;
  };

  Sprite* addGermBody(int kind, Vec2 position);
  std::array<Node*, 3> lens() const { return {lensHole_, lensTop_, lensFrame_}; }
  Vec2 aim() const;

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void killOrLose(const Germ& germ);
  void kill(const Germ& germ);
  void selectGermUnderLens();

  ChecklistView* const chkLabJurmKillView1 = addChecklist(35);
  setting_panel* const settingLabJurmKillView1 = addSettings(kSideways, 34);

  std::array<Germ, 5> germs_;
  Node *mask_, *lensHole_;
  Sprite *lensFrame_, *lensTop_, *fingerBox_;
  ProgressBar* bar_;

  bool touchDown_ = false;
  int selected_ = 0;  // a germ's kind, from 1; 0 is none
};

}  // namespace game
