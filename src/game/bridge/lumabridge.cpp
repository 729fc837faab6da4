/*
 * Carries advertising requests to the host and its reports back. Requests and questions share one
 * call helper, and the answer to a question comes back as text that is parsed here. Reports arrive
 * through the C functions at the end, which tellListener passes to the one registered listener.
 */
#include "game/bridge/lumabridge.h"

#include <atomic>
#include <charconv>

#include "engine/engine.h"

namespace game {
namespace {

// Atomic because the host may report on another thread than the one that sets it. There is room
// for one listener, so setting a second replaces the first. It is not owned, and must be removed
// before it is destroyed.
std::atomic<LumaBridgeRewardListener*> rewardListener = nullptr;

// No answer becomes an empty string, which the questions below read as "not loaded" or as a height
// of 0.
std::string call(const char* method, const char* signature = "()V", decltype(engine::HostCall::arguments) with = {}) {
  return engine::Engine::get().platform().call({Lumabridge::kClassPath, method, signature, with}).value_or("");
}

std::string ask(const char* method) { return call(method, "()Ljava/lang/String;"); }

void tellListener(void (LumaBridgeRewardListener::*news)()) {
  // The pointer is read once, so the test and the call use the same listener even if it is
  // replaced in between.
  if (LumaBridgeRewardListener* listener = rewardListener) (listener->*news)();
}

}  // namespace

void Lumabridge::showBannerAdsTop() { call("bannerAdTop"); }
void Lumabridge::showBannerAdsBottom() { call("bannerAdBottom"); }
void Lumabridge::hideBannerAds() { call("hideBanner"); }
void Lumabridge::showRectangleBanner(rectangleBannerPostion position) {
  call("showRectangleBanner", "(I)V", {int{position}});
}
void Lumabridge::hideRectangleBanner() { call("rectangleBannerHide"); }
void Lumabridge::showInterstitialAds() { call("interstitialAd"); }
void Lumabridge::showMoreApps() { call("moreApps"); }
void Lumabridge::showRewardAds() { call("RewardVideoAD"); }
void Lumabridge::ShowOverlayAD() { call("ShowAlertAD"); }

void Lumabridge::showIconAd(float x, float y, float width, float height) {
  // Converts the centre to a corner: centre (100, 80) with size 40 by 20 sends 80, 70, 40, 20. The
  // casts drop fractions.
  call("showIconAd", "(IIII)V", {int(x - width / 2), int(y - height / 2), int(width), int(height)});
}
void Lumabridge::hideIconAd() { showIconAd(0, 0, 0, 0); }

bool Lumabridge::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }
bool Lumabridge::isOverlayADLoaded() { return ask("isAlertLoaded") == "YES"; }

int Lumabridge::getBannerHeight() {
  const std::string text = ask("bannerHeight");
  int height = 0;
  // Reads leading digits only, so "90px" gives 90. With no digits, or a number too big for an int,
  // height keeps its 0.
  std::from_chars(text.data(), text.data() + text.size(), height);
  return height;
}

void Lumabridge::setLumaBridgeRewardListener(LumaBridgeRewardListener* listener) { rewardListener = listener; }
void Lumabridge::removeLumaBridgeRewardListener() { rewardListener = nullptr; }

}  // namespace game

void LumaBridgeOnRewardADLoaded() { game::tellListener(&game::LumaBridgeRewardListener::onRewardAdLoaded); }
void LumaBridgeOnRewardAdFailedToLoad() { game::tellListener(&game::LumaBridgeRewardListener::onRewardAdFailedToLoad); }
void LumaBridgeOnUserEarnedReward() { game::tellListener(&game::LumaBridgeRewardListener::onUserEarnedReward); }
