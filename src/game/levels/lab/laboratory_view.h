#pragma once

#include "game/common/play_screen.h"

namespace game {

// The laboratory ailment's first screen: fill a dish with four drops, stir it, cover it and put it into the machine.
class LaboratoryView : public FirstScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LaboratoryView>(); }
  LaboratoryView();

  // Offers the tube once the droppers are done, and the stick once the tube is.
  void checkAllBottle();
  // Clears the bench and raises the machine.
  void setMachineAction();
  void LevelComplete() override;

 private:
  enum Held { kNothing, kTube, kStick, kSecondDish, kMixedDish };

  // A bottle, with the dropper that stands between its back and its front.
  struct Reagent {
    Sprite *back, *dropper, *front, *hangingDrop;
    Progress* level;
  };

  void addReagents();
  void addDishes();
  void addTube();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void touchDroppers(Vec2 point);
  void liftDropper(int index);
  void squeezeDropper();
  void releaseDrop();

  void take(Held thing);
  void takeTube(Vec2 point);
  void moveTube(Vec2 point);
  void pourTube();
  void dropTube();

  void takeStick(Vec2 point);
  void moveStick(Vec2 point);
  void stir();
  void finishStirring();
  void dropStick();

  void takeSecondDish(Vec2 point);
  void moveSecondDish(Vec2 point);
  void dropSecondDish();

  void takeMixedDish(Vec2 point);
  void moveMixedDish(Vec2 point);
  void dropMixedDish();

  void hintAt(Held thing);

  ChecklistView* const chkLaboratoryView = addChecklist(15);
  setting_panel* const settingLaboratoryView = addSettings(kSideways, 10);
  Hand_Indication* const handLaboratoryView = addHints(8);

  std::array<Reagent, 3> reagents_;
  std::array<Sprite*, 4> dishDrops_;  // one from each dropper, and the tube's
  Sprite *dish_, *dishColour_, *secondDish_, *mixedDish_;
  Sprite *tube_, *tubeInHand_, *tubeContents_, *tubeDrop_;
  Sprite *stick_, *machine_, *targetLine_, *fingerBox_;
  SoundChannel stirringSound_;

  int selected_ = 0;  // an index into the reagents
  bool dropperAtWork_ = false, stirred_ = false;
  Held held_ = kNothing;
};

}  // namespace game
