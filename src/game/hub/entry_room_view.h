#pragma once

#include "game/common/character_patient.h"

namespace game {

// The room before the surgery's door. It receives the ill patient, and sees the cured one off with a star.
class EntryRoomView : public Screen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<EntryRoomView>(); }
  EntryRoomView();

  // The popup that unlocks the door for three stars.
  void createPopupLayer();
  void showLayer();
  void hideLayer();
  void cancleAction();
  void DoneAction();
  void starMoveAction();

  void starCollectAction();
  void setCharAsLevelBefore();
  void setCharAsLevel();

  void redirectLevels(int ailment);
  void redirectMainLevel() { open(ScreenId::lobby, 0.3f); }

 private:
  void addDoor();
  void addStarPanel();
  void celebrateCure();

  void OnTouchBegan(Vec2 point) override;
  void onKeyRealeased(Key key) override;
  void knockOn(Sprite* part);
  bool pressInPopup(Button* button);
  void changeStars(int change);
  void enterSurgery() { redirectLevels(SurgeryNo); }
  void goBack();

  CharacterPatient* char_EntryRoomView = addPatient(this, 0.57f, {-180, -100}, 10);
  Sprite *back_, *lock_, *starPanel_, *popupLock_;
  std::vector<Sprite*> doorParts_, popupStars_;
  Layer* popup_;
  Button *blocker_, *cancel_, *done_;
  Label* starCount_;
  Particles* starBurst_;
};

}  // namespace game
