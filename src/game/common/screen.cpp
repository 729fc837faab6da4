/*
 * Carries out what the screens share: touches, sounds, the way to the next screen and logging for
 * layout work. A touch is stored by keep() before its handler runs, so touchPoint() and
 * lastTouch() are already current inside the handler. A screen must call addBackground() before it
 * uses busy() or lockFor(), which reach through background_.
 */
#include "game/common/screen.h"

#include <utility>

#include "engine/engine.h"
#include "game/bridge/bridge_class.h"

namespace game {
namespace {

constexpr std::array kPraise{"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                             "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};
constexpr std::array kSympathy{"No.mp3", "ohono.mp3", "wrong_ans123.mp3", "girl-oops-try-again.mp3"};

// The point (384, 512.5) becomes Vec2(POSX*384.00,POSY*512.50).
std::string asSource(Vec2 point) { return fmt::format("Vec2(POSX*{:.2f},POSY*{:.2f})", point.x, point.y); }

}  // namespace

void Screen::Tap_Sound() { playEffect("ClickSoft.mp3"); }
void Screen::appriciation() { playEffect(anyOf(kPraise)); }
void Screen::wrong_appriciation() { playEffect(anyOf(kSympathy)); }
void Screen::Enable_touch() { input().setEnabled(true); }
// This acts on the shared input, not on one screen, so touch stays off until something enables it
// again.
void Screen::Disable_touch() { input().setEnabled(false); }

Sprite* Screen::addBackground(const std::string& file, Vec2 position) {
  return background_ = addSprite(file, position);
}

void Screen::applyTallLayout() {
  // The 1280 units from -128 to 1152 then take up 1280 * 0.8 = 1024.
  if (isIphon5) setScaleY(kTallLayoutSquash);
}

void Screen::open(ScreenId next, float fadeSeconds) {
  // A second request during the fade, from a double tap or a timer, ends here.
  if (!isLive()) return;
  const ScreenEntry* entry = findScreen(next);
  if (!entry) return log("There is no screen {} yet", static_cast<int>(next));
  // A timed hand-over can come while the exit popup is open, and the popup goes with its screen.
  if (std::exchange(isExitPopupVisible, false)) BridgeClass::showAd();
  scene()->leaveFor(entry->name, entry->createScene, fadeSeconds);
}

void Screen::logTouch(const char* table) {
  logPlace(table, touchPoint_);
  ++logCounter_;
}

void Screen::logTouchAsPlacing(const char* nodes) {
  log("{}[{}]->setPosition({});", nodes, logCounter_++, asSource(touchPoint_));
}

void Screen::logPlace(const char* table, Vec2 point) const { log("{}[{}] = {};", table, logCounter_, asSource(point)); }

Claim Screen::touchBegan(const Touch& touch) {
  OnTouchBegan(keep(touch));
  return Claim::share;
}

// All fingers share this one record, so with two fingers down it holds whichever reported last.
Vec2 Screen::keep(const Touch& touch) {
  lastTouch_ = touch;
  return touchPoint_ = fromWindow(touch.position);
}

}  // namespace game
