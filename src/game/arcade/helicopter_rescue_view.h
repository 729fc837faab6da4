#pragma once

#include "game/arcade/arcade_screen.h"

namespace game {

// The helicopter rescue: hold to climb, let go to sink, and pick seven people off the roofs as the city goes round.
class QV_MW_HelicopterRescue_View : public ArcadeScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<QV_MW_HelicopterRescue_View>(); }
  QV_MW_HelicopterRescue_View();

  void Update_BgMove();
  void Pick_Hostage();

 private:
  void addCity();
  void addPeople();
  void addHelicopter();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;

  void flyTo(float height);
  void takeAboard(Sprite* person);

  EndlessRow skyline_, buildings_;
  std::vector<Sprite*> people_, marks_, passengers_;
  Sprite* helicopter_;
  Sprite* pickBox_;  // its tag is the number of the next passenger
};

}  // namespace game
