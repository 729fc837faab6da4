// What every screen carries, and the layers that lie over it.
#pragma once

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/label.h"
#include "engine/scene/progress.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/app/screens.h"
#include "game/app/state.h"
#include "game/common/node_effects.h"
#include "game/common/props.h"

namespace game {

// A screen sets itself up in its constructor. It owns its nodes through the tree, and its members only watch them.
class Screen : public Layer {
 public:
  virtual void Tap_Sound();
  static void appriciation();
  static void wrong_appriciation();
  static void Enable_touch();
  static void Disable_touch();
  virtual void LevelComplete() {}

 protected:
  // Every finger is followed, and none is kept from the layers behind. Points are in the screen's own space.
  virtual void OnTouchBegan(Vec2 /*point*/) {}
  virtual void OnTouchMove(Vec2 /*point*/) {}
  virtual void OnTouchEnd(Vec2 /*point*/) {}
  virtual void onKeyRealeased(Key) {}
  Vec2 touchPoint() const { return touchPoint_; }
  // The same touch in the window's space, with its finger and where it was before.
  const Touch& lastTouch() const { return lastTouch_; }

  Sprite* addBackground(const std::string& file, Vec2 position = kCentre);
  // The busy lock is any action on the background, so a timeline run there locks the screen while it lasts.
  bool busy() const { return background_->isRunning(); }
  void lockFor(float seconds) { background_->run(wait(seconds)); }

  // The last step of the set-up: squashes the screen so that it shows y from -128 to 1152.
  void applyTallLayout();

  // Does nothing if the screen is leaving already.
  void open(ScreenId next, float fadeSeconds);

  // Lines to paste into the source when laying a screen out. The first two log the touch point and count up.
  void logTouch(const char* table);
  void logTouchAsPlacing(const char* nodes);
  void logPlace(const char* table, Vec2 point) const;
  int logCounter() const { return logCounter_; }

  Sprite* background_ = nullptr;

 private:
  Claim touchBegan(const Touch& touch) final;
  void touchMoved(const Touch& touch) final { OnTouchMove(keep(touch)); }
  void touchEnded(const Touch& touch) final { OnTouchEnd(keep(touch)); }
  void keyReleased(Key key) final { onKeyRealeased(key); }
  Vec2 keep(const Touch& touch);

  Touch lastTouch_;
  Vec2 touchPoint_{};
  int logCounter_ = 1;
};

constexpr float kTallLayoutSquash = 0.8f;

}  // namespace game
