#pragma once

#include "game/common/care_screen.h"

namespace game {

// The hair ailment's care: pour any of five oils over the hair.
class HairOilView : public CareScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<HairOilView>(); }
  HairOilView();

  void LevelComplete() override;

 private:
  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;
  void pour(Sprite* oil);
  void shine();

  ChecklistView* const chk_HairOilView = addChecklist(10);
  setting_panel* const setting_HairOilView = addSettings(kSideways, 9);
  CharacterPatient* CharHairOilView;

  Sprite* target_;
  Particles *foam_, *sparkle_;
  bool poured_ = false;
};

}  // namespace game
