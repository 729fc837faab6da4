#pragma once

#include "game/common/care_screen.h"

namespace game {

// The laboratory ailment's care, despite its name: pour one of five syrups into a spoon, and feed it to the patient.
class HairSyrupDrink : public CareScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HairSyrupDrink>(); }
  HairSyrupDrink();

  void LevelComplete() override;

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  Sprite* top(int syrup) const { return tops_[syrup - 1]; }
  void pour(int syrup);
  void offerSpoon();
  void takeSpoon();
  void dropSpoon();
  void drink();
  void pointFrom(Vec2 start, float delay);

  ChecklistView* const chk_HairSyrupDrink = addChecklist(10);
  setting_panel* const setting_HairSyrupDrink = addSettings(kSideways, 9);
  Hand_Indication* const Hand_HairSyrupDrink = addHints(8);
  CharacterPatient* CharHairSyrupDrink;

  std::vector<Sprite*> tops_;
  Sprite *spoon_, *spoonSyrup_;
  Sprite* target_;  // first the pouring place, then the mouth
  Progress* stream_;
  bool spoonHeld_ = false;
};

}  // namespace game
