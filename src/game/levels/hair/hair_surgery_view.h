#pragma once

#include "game/common/play_screen.h"
#include "game/common/tools.h"

namespace game {

// The hair ailment's first screen: tweezers for four bits of dust, a spray for five smelly patches, and a louse
// catcher.
class HairSurgeryView : public FirstScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HairSurgeryView>(); }
  HairSurgeryView();

  void startToolsEntry();
  // The held dust leaves the tweezers for the tray.
  void ChangeParent();
  // One stroke of the spray on this patch.
  void hideDirt(int patch);
  void ToolComplete(int tool);
  // The caught louse comes into view.
  void setZooAction();
  void redirectLevel();

 private:
  enum Tool { kNone, kTweezers, kSpray, kCatcher };

  void addTools();
  void assembleTweezers();
  void assembleSpray();
  const PlateTool& onPlate(int tool) const { return tools_[tool - 1]; }
  Sprite* thumbnail(int tool) const { return onPlate(tool).thumbnail; }
  Sprite* sprite(int tool) const { return onPlate(tool).inUse; }
  Skeleton* head() const { return CharHairSurgeryView->head(); }

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void pickUp(Tool tool, Vec2 point);
  bool isOver(const std::string& mark) const;
  void pluckDust();
  void dropDustOnTray();
  void dropDustInHair();
  void openTweezers();
  void spray();
  void finishSpraying();
  void catchLouse();
  void pointFrom(Vec2 start);

  ChecklistView* const chk_HairSurgeryView = addChecklist(12);
  setting_panel* const setting_HairSurgeryView = addSettings(kSideways, 11);
  Hand_Indication* const hand_HairSurgeryView = addHints(10);
  CharacterPatient* CharHairSurgeryView;

  Sprite *plate_, *tray_, *jet_, *target_, *follower_, *louse_;
  std::array<PlateTool, 3> tools_;
  std::array<Sprite*, CharacterPatient::kDustPieces> dust_;
  std::optional<TweezerJaw> jaw_;
  SoundChannel hiss_;

  Tool held_ = kNone;
  int heldDust_ = 0;  // numbered from 1; 0 is none
  int dustOnTray_ = 0, toolsDone_ = 0;
};

}  // namespace game
