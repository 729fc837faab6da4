#pragma once

#include "game/levels/eye/lens_machine.h"

namespace game {

// An eye treatment: slide each eye's faded copy of a letter chart onto the sharp one.
class EyeLensView1 : public KnobScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<EyeLensView1>(); }
  EyeLensView1();

  // Every second: makes a knob pulse if the player has been idle.
  void MeterRandomAction();
  void LevelComplete() override;

 private:
  void addControls();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void slideHeldKnob(Vec2 point);
  bool checkAlignment();
  void finishChart();

  ChecklistView* const chk_EyeLensView1 = addChecklist(10);
  setting_panel* const setting_EyeLensView1 = addSettings(kSideways, 9);
  Hand_Indication* const hand_EyeLensView1 = addHints(8);

  Sprite* chart_;
  std::array<Sprite*, 2> copies_;
  int idleSeconds_ = 0;
};

}  // namespace game
