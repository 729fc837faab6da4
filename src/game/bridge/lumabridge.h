// The host's advertising service. Every request is fire-and-forget, and skipped if the host has no such method.
#pragma once

namespace game {

enum rectangleBannerPostion { kRectangleBannerInPopup = 4 };

class LumaBridgeRewardListener {
 public:
  virtual ~LumaBridgeRewardListener() = default;
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;
};

class Lumabridge {
 public:
  static constexpr const char* kClassPath = "mediwinks/Advertising";

  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  static void showInterstitialAds();
  static void showMoreApps();
  static void showRewardAds();
  static void ShowOverlayAD();
  // Centred on (x, y).
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();

  static bool isIconADLoaded();
  static bool isOverlayADLoaded();
  // 0 if the host's answer is not a number.
  static int getBannerHeight();

  // The listener is only watched, and is called on whatever thread the host uses.
  static void setLumaBridgeRewardListener(LumaBridgeRewardListener* listener);
  static void removeLumaBridgeRewardListener();
};

}  // namespace game

// For the host to report reward advertisements.
extern "C" {
void LumaBridgeOnRewardADLoaded();
void LumaBridgeOnRewardAdFailedToLoad();
void LumaBridgeOnUserEarnedReward();
}
