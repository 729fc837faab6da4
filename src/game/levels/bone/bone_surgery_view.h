#pragma once

#include "game/common/play_screen.h"
#include "game/common/ward.h"

namespace game {

// The bone ailment's first screen: the lamp, an x-ray of four cracks, the drip and an injection.
class BoneSurgeryView : public FirstScreen {
 public:
  static std::unique_ptr<BoneSurgeryView> create() { return std::make_unique<BoneSurgeryView>(); }
  static std::unique_ptr<Scene> createScene();
  BoneSurgeryView();

  void createCharacter() { CharBoneSurgeryView = addWardPatient(room_); }
  // Shows the room through a clip that cuts the machine's window out of it, so that the x-ray beneath shows there.
  void Mask_Image(std::unique_ptr<Layer> room);
  void XrayToolEntry();
  // A crack is photographed at its second tick in the window.
  void XrayMachineTimeCounter();
  void XrayMredLight();
  // The frame's corners close on the crack, and open again.
  void setCornorsEffect();
  void resetCornorsEffect();
  void ToolComplete(int step);
  void redirectLevel();
  void playInstructionVocal() {}

 private:
  enum Tool { kMachine = 1, kInjection };
  enum Step { kXray = 1, kBlood };

  void addXrayPicture();
  void addRoom();
  void addMachine();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void switchMachineOn();
  void grabMachine();
  void moveMachine(float y);
  void releaseMachine();
  void showHowToScan();
  void pulseRing();
  void photograph();
  void finishPhotograph();
  void startDrip();
  void inject();

  ChecklistView* const chk_BoneSurgeryView = addChecklist(10);
  Hand_Indication* const hand_BoneSurgeryView = addHints(9);
  setting_panel* const setting_BoneSurgeryView = addSettings(kSideways, 9);
  CharacterPatient* CharBoneSurgeryView;

  Layer* room_;
  Node* window_;  // the stencil; it goes wherever the head does
  Sprite *lamp_, *dimmer_, *arm_, *head_, *switch_, *glass_, *scanLine_, *detector_, *redLight_, *tray_, *target_;
  std::array<Sprite*, 4> cracks_, rings_, corners_;
  std::optional<Drip> drip_;
  std::optional<Syringe> syringe_;
  SoundChannel hum_;

  Tool tool_ = kMachine;
  bool dragging_ = false, onCrack_ = false;
  int stepsDone_ = 0, ticks_ = 0;
  std::size_t crack_ = 0, redLightSlot_ = 0;
};

}  // namespace game
