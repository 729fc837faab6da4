#pragma once

#include "game/common/play_screen.h"

namespace game {

// The eye ailment's first screen: a drop in each eye, a cotton pad to wipe them, and the eye tester.
class EyeSurgeryView : public FirstScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<EyeSurgeryView>(); }
  EyeSurgeryView();

  void checkDropComplete();
  void showLayerClock();
  void ToolComplete(int type);
  void redirectLevel();

 private:
  enum Tool { kNone, kBottle, kPad, kTester };
  struct Eye {
    Vec2 place, bottlePlace, dropPlace;
    const char* wetSlot;
    Sprite* target = nullptr;  // its tag says whether the drop is in, and its opacity how wet it still is

    bool dosed() const;
    bool wiped() const { return target->opacity() == 0; }
  };

  void addTools();
  Sprite* thumbnail(int tool) const { return thumbnails_[tool - 1]; }
  Sprite* sprite(int tool) const { return tools_[tool - 1]; }

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  bool canTake(Tool tool) const;
  void pickUp(Tool tool, Vec2 point);
  void giveDrop(const Eye& eye);
  Action bottleBackToTray() const;
  void wipe(const Eye& eye);
  void finishWiping();
  void putTesterOn();
  void pointAt(const Eye& eye, Tool from);

  ChecklistView* const chk_EyeSurgeryView = addChecklist(10);
  Hand_Indication* const hand_EyeSurgeryView = addHints(9);
  setting_panel* const setting_EyeSurgeryView = addSettings(kSideways, 9);
  CharacterPatient* CharEyeSurgeryView;

  Eye left_{{324.61, 575.71}, {428.03, 638.7}, {324.61, 628.72}, "Eye_Drop_1"};
  Eye right_{{460.8, 575.71}, {572.42, 638.7}, {470.02, 628.72}, "Eye_Drop_2"};
  std::array<Sprite*, 3> thumbnails_, tools_;
  Sprite *drop_, *fingerBox_;
  Particles* sparkle_;
  SoundChannel sponge_;

  Tool held_ = kNone;
  int toolsDone_ = 0;
};

}  // namespace game
