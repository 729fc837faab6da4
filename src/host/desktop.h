// The desktop host: a window, the mouse and fingers as touches, Escape as the back key, and a quit popup.
// It has no advertising service, rating page or more-apps page.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "host/quit_popup.h"
#include "host/window.h"

namespace host {

class Desktop : public engine::Platform {
 public:
  // Plays until the player quits. Throws std::runtime_error, with a sentence for the user, if it cannot start.
  void run();

  bool hasWindow() const override { return window_.has_value(); }
  void openWindow(const std::string& title, const engine::SurfaceFormat& format) override;
  std::optional<std::string> call(const engine::HostCall& call) override;
  void log(const std::string& line) override;
  void sceneOpened(const std::string& name) override { log("Screen " + name); }

 private:
  enum class Phase { down, move, up };

  void frame();
  void handle(const SDL_Event& event);
  void touch(Phase phase, int finger, engine::Vec2 point);
  void releaseKey(SDL_Keycode key);
  void answer(QuitPopup::Answer answer);
  // The game waits in the background while the window is minimised or the quit popup is up.
  void followBackground();

  std::optional<Window> window_;
  std::optional<engine::Engine> engine_;  // goes before the window, whose context it draws with
  std::optional<QuitPopup> quitPopup_;
  Uint64 lastFrame_ = 0;
  bool inBackground_ = false;
};

}  // namespace host
