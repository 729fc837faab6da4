#pragma once

#include "game/arcade/arcade_screen.h"

namespace game {

// The ambulance race: change lanes to pass the cars until the bar is full and the finish line comes.
class QV_MW_CarRacing_View : public ArcadeScreen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<QV_MW_CarRacing_View>(); }
  QV_MW_CarRacing_View();

  void Start_Race();
  void Update_RoadMove();
  void Create_Car();
  void Accident_Two_Vehicles();
  void Ambulance_Animation();

 private:
  void addDashboard();
  void addAmbulance();
  void addCountdown();

  void OnTouchBegan(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(Vec2 point) override;
  void onKeyRealeased(Key key) override;

  void steerTowards(float x);
  void fillBarIn(float seconds);
  void moveRoad();
  void moveCar(Sprite*& car);
  void crossFinishLine();
  void endRace();

  EndlessRow road_;
  Sprite* finishLine_;
  Sprite* heartPanel_;  // never shown: while it runs an action, the horn is quiet and the back button locked
  Progress* bar_;
  Sprite *ambulance_, *body_, *light_;  // the ambulance is the crash box, and its tag is its lane
  Sprite *cover_, *number_;
  std::array<Sprite*, 40> cars_{};
  std::size_t nextSlot_ = 0;
  std::optional<int> steeringFinger_;  // the first one down; others are ignored until it lifts
  bool finished_ = false;
};

}  // namespace game
