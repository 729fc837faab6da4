/*
 * Turns what the screens ask for into calls on the host application. Most advertising goes through
 * Lumabridge, while the other requests call a method of the activity class by name and signature.
 * CaptureScreen is the one with work of its own: it draws the running scene into a picture file,
 * and only then offers that file to the host.
 */
#include "game/bridge/bridge_class.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/bridge/lumabridge.h"

namespace game {
namespace {

using namespace engine;

constexpr const char* kScreenShot = "ScreenShot.png";

// The signature must match the arguments passed. The default takes nothing and returns nothing, so
// a call with a string needs its own, as in offerScreenShot.
void callActivity(const char* method, const char* signature = "()V", decltype(HostCall::arguments) with = {}) {
  Engine::get().platform().call({BridgeClass::AppActivityClassName, method, signature, with});
}

void offerScreenShot(const char* purpose) {
  log("{} the screen shot", purpose);
  log("Handing {} to the host", kScreenShot);
  callActivity("ShareImageAndroidJNI", "(Ljava/lang/String;)V", {kScreenShot});
}

}  // namespace

std::unique_ptr<BridgeClass> BridgeClass::_instance;

BridgeClass* BridgeClass::getInstance() {
  if (!_instance) _instance = std::make_unique<BridgeClass>();
  return _instance.get();
}

void BridgeClass::showAd() {
  Lumabridge::showBannerAdsTop();
  Lumabridge::hideRectangleBanner();
}

void BridgeClass::showBoxAd() {
  Lumabridge::showRectangleBanner(kRectangleBannerInPopup);
  Lumabridge::hideBannerAds();
}

void BridgeClass::hideAd() {
  Lumabridge::hideBannerAds();
  Lumabridge::hideRectangleBanner();
}

void BridgeClass::admobFullAd() { Lumabridge::showInterstitialAds(); }
void BridgeClass::rewardAd() { callActivity("CallVieoAds"); }
void BridgeClass::MoreGame() { Lumabridge::showMoreApps(); }
void BridgeClass::RateGame() { callActivity("launchMarket"); }
void BridgeClass::exitGame() { callActivity("popup1"); }

// A banner of 128 in a design height of 1024 gives 1 - 0.125 = 0.875. An unreadable height counts
// as 0 and gives 1, the full window.
float BridgeClass::scaleMyView() {
  const int height = Lumabridge::getBannerHeight();
  log("Banner height {}", height);
  return 1 - height / Engine::get().designSize().y;
}

void BridgeClass::CaptureScreen() {
  Engine& engine = Engine::get();
  Renderer& renderer = engine.renderer();
  const Vec2 window = engine.designSize();
  const std::string path = engine.settings().writableFolder + '/' + kScreenShot;
  // The scene is drawn once more, into an image of the design size. If saving fails, the return
  // keeps the host from being offered a picture that was not written.
  if (!renderer.capture(window, window, [&] { engine.scene()->visit(renderer, {}); }).savePng(path)) {
    return log("Cannot save {}", path);
  }
  log("File path ::  {}", path);
  ShareMyImage();
}

void BridgeClass::SaveMyImage() { offerScreenShot("Saving"); }
void BridgeClass::ShareMyImage() { offerScreenShot("Sharing"); }

}  // namespace game
