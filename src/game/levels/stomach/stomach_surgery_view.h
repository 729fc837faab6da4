#pragma once

#include "game/common/play_screen.h"
#include "game/common/ward.h"
#include "game/levels/stomach/xray_view.h"

namespace game {

// The stomach ailment's first screen: an injection, the drip, and then a scanner that is stood up, filled with gel
// and moved over the belly.
class StomachSurgeryView : public FirstScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<StomachSurgeryView>(); }
  StomachSurgeryView();

  void ToolComplete(int tool);
  void LevelComplete() override;
  static std::unique_ptr<Sprite> getMaskedSprite(const Rect& cut) { return maskedXray(cut); }

 private:
  enum Tool { kInjection = 1, kDrip };
  enum Drag { kNothing, kSyringe, kMachineToStand, kGel, kMachineToBelly, kProbe };

  void addScanner();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void moveSyringe(Vec2 point);
  void inject();
  void startDrip();

  void startDrag(Drag drag);
  void takeMachine(Drag drag, Vec2 point);
  void moveMachine(Vec2 point);
  void standMachineUp();
  void returnMachineToPlate();

  void takeGel(Vec2 point);
  void moveGel(Vec2 point);
  void squeezeGel();
  void returnGel();

  void putMachineOnBelly();
  void returnMachineToStand();
  void takeProbe(Vec2 point);
  void moveProbe(Vec2 point);
  void finishScan();
  void returnProbe();

  // The hint hand, from here to the target.
  void pointFrom(Vec2 start, float delay);

  ChecklistView* const chkStomachSurgeryView = addChecklist(15);
  setting_panel* const settingStomachSurgeryView = addSettings(kSideways, 10);
  Hand_Indication* const handStomachSurgeryView = addHints(8);
  CharacterPatient* charStomachSurgeryView;

  std::optional<Syringe> syringe_;
  std::optional<Drip> drip_;
  Sprite *plate_, *gelPanel_, *scanPanel_, *tube_, *machine_, *probe_, *monitor_;
  Sprite* target_;     // the arm, the scanner's stand, the side of the belly and its middle, in turn
  Sprite* fingerBox_;  // rides with the scanner's head, whose pictures are too large to test
  Sprite* view_ = nullptr;
  Progress* gel_;
  SoundChannel loop_;

  Drag drag_ = kNothing;
  int stepsDone_ = 0;
};

}  // namespace game
