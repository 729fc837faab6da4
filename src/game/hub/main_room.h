#pragma once

#include "game/common/character_patient.h"

namespace game {

// The lobby. Each time it opens a new patient arrives, and the player picks the surgery that matches the ailment.
class MainRoom : public Screen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<MainRoom>(); }
  MainRoom();

  void AmbulanceAction();
  void DoorAction();
  void setDoctorAnimation();
  // Either the phone rings or the computer shows television, and leads to its arcade game.
  void showMiniGames();
  void redirectLevel(int ailment);
  void Tap_Sound() override { playEffect("UiClick.mp3"); }

 private:
  static void startNewRun();
  void addEntrance();
  void addPeople();
  void addDesk();
  void addPuzzle();

  void OnTouchBegan(Vec2 point) override;
  void onKeyRealeased(Key key) override;
  void pressSurgery(Sprite* button);
  void leaveFor(ScreenId next);
  void stopAmbulance();

  CharacterPatient* char_MainRoom;
  Skeleton* doctor_;
  Sprite *ambulance_, *leftDoor_, *rightDoor_, *home_, *table_, *computer_, *television_, *phone_, *handset_;
  std::vector<Sprite*> surgeries_;
  SoundChannel ambulanceSound_, callSound_;
};

}  // namespace game
