#pragma once

#include "game/common/play_screen.h"

namespace game {

// The second half of the face's care: the tube is poured over the face, and the last marks fade.
class FaceSurgeryTubeView : public PlayScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<FaceSurgeryTubeView>(); }
  FaceSurgeryTubeView();

  void HidePimples();
  void LevelComplete() override;

 private:
  void addTube();
  void showHint();
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;
  void pour();

  ChecklistView* const chk_FaceSurgeryTubeView = addChecklist(10);
  Hand_Indication* const hand_FaceSurgeryTubeView = addHints(9);
  setting_panel* const setting_FaceSurgeryTubeView = addSettings(kSideways, 9);
  CharacterPatient* CharFaceSurgeryTubeView;

  Sprite *tube_, *stream_, *target_, *follower_;
  Progress* liquid_;
  float markAlpha_ = 1;
  bool dragging_ = false;
};

}  // namespace game
