#pragma once

#include "game/common/play_screen.h"
#include "game/common/progress_bar.h"

namespace game {

// A face treatment: catch eight viruses in a net, among the blood's harmless cells.
class FaceSurgeryBloodView1 : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<FaceSurgeryBloodView1>(); }
  FaceSurgeryBloodView1();

  void createBloodShell();
  void checkIntersect();
  // After every catch, once the virus has slid into its place in the net.
  void LevelComplete() override;

 private:
  void addNet();
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;
  void catchVirus(Sprite* virus);
  void steadyNet();
  void letGo();

  ChecklistView* const chk_FaceSurgeryBloodView1 = addChecklist(10);
  setting_panel* const setting_FaceSurgeryBloodView1 = addSettings(kSideways, 9);

  ProgressBar* bar_;
  Sprite *net_, *upperLine_, *lowerLine_;
  std::vector<Sprite*> viruses_;    // their hit boxes, oldest first
  std::optional<Scale> heldScale_;  // the net's, from when it was first taken
  int spawned_ = 0, caught_ = 0;
  bool holding_ = false;
};

}  // namespace game
