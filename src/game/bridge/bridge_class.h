// What the screens ask of the host application.
#pragma once

#include "engine/scene/scene.h"

namespace game {

class BridgeClass : public engine::Layer {
 public:
  static constexpr const char* AppActivityClassName = "mediwinks/Activity";

  static BridgeClass* getInstance();

  // Showing one banner hides the other.
  static void showAd();
  static void showBoxAd();
  static void hideAd();
  static void admobFullAd();
  static void rewardAd();

  static void MoreGame();
  static void RateGame();
  // Asks the host for its quit popup.
  static void exitGame();

  // The share of the window's height that the banner leaves.
  static float scaleMyView();
  static void ViewScale() {}
  static void scaleAfterAd(bool) {}

  // Saves the running scene in the writable folder, and offers it for sharing.
  static void CaptureScreen();
  static void SaveMyImage();
  static void ShareMyImage();

 private:
  static std::unique_ptr<BridgeClass> _instance;
};

}  // namespace game
