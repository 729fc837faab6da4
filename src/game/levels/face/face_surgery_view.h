/*
 * Declares a screen whose tools are used in a fixed order, with the numbers of Tool tying together
 * the plate's array, the sprites and the touch handling. held_ links the three touch methods: a
 * touch sets it, moves act on it, and a finished step or a lifted finger clears it.
 */
#pragma once

#include "game/common/play_screen.h"
#include "game/common/tools.h"

namespace game {

// The face ailment's first screen: a thermometer, cream for twelve pimples, and an injection.
class FaceSurgeryView : public FirstScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<FaceSurgeryView>(); }
  FaceSurgeryView();

  void startToolsEntry();
  void ToolComplete(int tool);
  void showLayerClock();
  void showInjectionEffect();
  // The filled syringe leaves its bottle for the screen.
  void ChangeParent();
  void LevelRedirect();

 private:
  // The numbers 1 to 3 are also part of the picture names, and the order must match that of
  // kGrips.
  enum Tool { kNone, kThermometer, kCream, kEmptySyringe, kFilledSyringe };

  void addTools();
  void addMeter();
  void addCreamDabs();
  void addBottle();
  // Takes 1 to 3; kNone and kFilledSyringe fall outside the array.
  const PlateTool& onPlate(int tool) const { return tools_[tool - 1]; }
  Sprite* thumbnail(int tool) const { return onPlate(tool).thumbnail; }
  Sprite* sprite(int tool) const { return tool == kFilledSyringe ? syringe_ : onPlate(tool).inUse; }

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void offer(Tool tool);
  void pickUp(Tool tool, Vec2 point);
  void callBottle();
  void takeTemperature();
  void spreadCream();
  void putSyringeInBottle();
  void inject();
  void pointFrom(Vec2 start);

  ChecklistView* const chk_FaceSurgeryView = addChecklist(20);
  setting_panel* const setting_FaceSurgeryView = addSettings(kSideways, 19);
  Hand_Indication* const hand_FaceSurgeryView = addHints(18);
  CharacterPatient* CharFaceSurgeryView;

  Sprite *plate_, *target_, *follower_, *meter_;
  std::array<PlateTool, 3> tools_;
  Progress *thermometerBar_, *meterColumn_;
  // Entry 0 belongs to Pimple_1, and so on.
  std::array<Sprite*, CharacterPatient::kPimples> creamDabs_;
  Sprite *bottle_, *bottleLiquid_, *syringe_, *syringeLiquid_, *plunger_;

  Tool held_ = kNone;
  int toolsDone_ = 0, pimplesCreamed_ = 0;
};

}  // namespace game
