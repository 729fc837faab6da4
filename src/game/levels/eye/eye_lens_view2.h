/*
 * Declares a screen built on KnobScreen, which supplies the knobs, their lamps and the sliding
 * sound, while the touch handlers here override those of the screen.
 */
#pragma once

#include "game/levels/eye/lens_machine.h"

namespace game {

// An eye treatment: bring two blurred watches into focus, then tell the time on each.
class EyeLensView2 : public KnobScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<EyeLensView2>(); }
  EyeLensView2();

  void showTimerPanel();
  void LevelComplete() override;

 private:
  struct Panel {
    Sprite *plate, *icon;
  };

  void addMeters();
  void addPanels(int leftHour, int rightHour);
  void addPanel(Vec2 position, int hour, bool right);

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void slideKnob(int number, float y);
  void pointAtUnsetKnob();
  void startAnswering();
  void answer(const Panel& panel);

  // These three are member initialisers, so they run before the constructor's body, and anything
  // that body does can already use them.
  ChecklistView* const chk_EyeLensView2 = addChecklist(10);
  setting_panel* const setting_EyeLensView2 = addSettings(kSideways, 9);
  Hand_Indication* const hand_EyeLensView2 = addHints(8);

  Sprite *leftBlur_, *rightBlur_;
  std::vector<Panel> panels_;
  // One slot more than there are knobs, so that a knob's number is its index; slot 0 matches the
  // number that means no knob.
  std::array<bool, kKnobs + 1> isMeterDone{};  // by knob, from 1
  int rightAnswers_ = 0;
};

}  // namespace game
