#pragma once

#include "game/common/screen.h"

namespace game {

// The title: the hospital under a drifting sky, the logo, and the way in.
class QV_MW_MainScreen : public Screen {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<QV_MW_MainScreen>(); }
  QV_MW_MainScreen();

  void setDoctorAnimation();
  void TitleSound();
  void Replace_LevelScreen();

 private:
  void addSky();
  void addLogo();
  void addButtons();

  void OnTouchBegan(Vec2 point) override;
  void onKeyRealeased(Key key) override;
  void pressPlay();
  bool pressSideButton(Sprite* button, Vec2 point);

  Sprite* sky_;  // its actions lock the two side buttons, as the background's lock the title voice
  Sprite *helicopter_, *logoArea_, *play_, *moreGames_, *rate_;
  Skeleton* doctor_;
  Particles* shine_;
  SoundChannel helicopterSound_;
};

}  // namespace game
