/*
 * Runs the game in a desktop window: the loop takes in SDL events, settles whether the game is in
 * the background, then advances and draws a frame. Mouse and fingers pass through one touch
 * function, which maps them to the game's design size. While the quit popup exists it takes the
 * touches and keys itself, and only its answer removes it or ends the engine.
 */
#include "host/desktop.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

#include "game/app/game_app.h"
#include "game/bridge/bridge_class.h"

namespace host {
namespace {

using namespace engine;

constexpr int kMouseFinger = -1;

PlatformSettings findFolders() {
  // SDL allocates both strings and may return null, so the handles free them and each is tested.
  // Without a program folder the assets are sought relative to the working directory; without a
  // data folder the game runs on but stores nothing.
  const Handle<char, SDL_free> programFolder(SDL_GetBasePath()), dataFolder(SDL_GetPrefPath(nullptr, "mediwinks"));
  PlatformSettings settings{.assetFolder = std::string(programFolder ? programFolder.get() : "") + "assets",
                            .seed = std::random_device()()};
  if (!std::filesystem::is_directory(settings.assetFolder)) {
    throw std::runtime_error("The folder " + settings.assetFolder + " is missing; ./play makes it.");
  }
  if (dataFolder) {
    settings.writableFolder = dataFolder.get();
    settings.storeFile = settings.writableFolder + "store.json";
  } else {
    std::fprintf(stderr, "Progress cannot be stored: %s\n", SDL_GetError());
  }
  return settings;
}

}  // namespace

void Desktop::run() {
  // Each finger is to be one touch, not a touch and a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  PlatformSettings settings = findFolders();
  // Before anything else can have its say, so that having no display is one sentence.
  openWindow("mediwinks", game::GameApp().surfaceFormat());
  engine_.emplace(*this, std::move(settings));
  engine_->launch(*mediwinks_start());

  while (!engine_->ended()) {
    SDL_Event event;
    // Sleeps until something happens when no frames are wanted, instead of spinning. The inner
    // loop then empties the queue before the next frame.
    if (!engine_->framesWanted() && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    followBackground();
    if (!window_->minimised()) frame();
  }
}

void Desktop::frame() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - std::exchange(lastFrame_, now)) / SDL_GetPerformanceFrequency();
  // Nothing advanced means nothing new to draw, so the loop rests for a millisecond. With no
  // frames wanted, time stands still but the picture and the popup are still drawn.
  if (engine_->framesWanted() && engine_->advance(seconds) == 0) return SDL_Delay(1);
  engine_->draw(window_->surface(), quitPopup_ ? &*quitPopup_ : nullptr);
  window_->present();
}

void Desktop::handle(const SDL_Event& event) {
  const auto mouse = [&](Phase phase) {
    if (event.button.button == SDL_BUTTON_LEFT) touch(phase, kMouseFinger, {event.button.x, event.button.y});
  };
  const auto finger = [&](Phase phase) {
    // SDL gives finger positions as fractions of the window, unlike the mouse's.
    touch(phase, static_cast<int>(event.tfinger.fingerId), Vec2{event.tfinger.x, event.tfinger.y} * window_->size());
  };
  switch (event.type) {
    case SDL_QUIT: return engine_->end();
    case SDL_MOUSEBUTTONDOWN: return mouse(Phase::down);
    case SDL_MOUSEBUTTONUP: return mouse(Phase::up);
    case SDL_MOUSEMOTION: return touch(Phase::move, kMouseFinger, {event.motion.x, event.motion.y});
    case SDL_FINGERDOWN: return finger(Phase::down);
    case SDL_FINGERMOTION: return finger(Phase::move);
    case SDL_FINGERUP: return finger(Phase::up);
    case SDL_KEYUP: return releaseKey(event.key.keysym.sym);
  }
}

void Desktop::touch(Phase phase, int finger, Vec2 point) {
  const Vec2 share = window_->shareOfSurface(point);
  const Vec2 onSurface = glm::clamp(share, 0.f, 1.f);
  const Vec2 position = onSurface * engine_->designSize();
  if (quitPopup_) {
    if (phase == Phase::down) answer(quitPopup_->answerAt(position));
    return;
  }
  // A press must start on the game's surface, but a drag may leave it and is held at the edge: a
  // share of (1.2, 0.5) is refused as a press and counts as (1, 0.5) in a move.
  if (phase == Phase::down && share == onSurface) input().fingerDown(finger, position);
  if (phase == Phase::move) input().fingerMoved(finger, position);
  if (phase == Phase::up) input().fingerUp(finger);
}

void Desktop::releaseKey(SDL_Keycode key) {
  // Returning here keeps the Escape that brings up the popup from also answering it.
  if (!quitPopup_) return input().keyReleased(key == SDLK_ESCAPE ? Key::back : Key::other);
  if (key == SDLK_ESCAPE) answer(QuitPopup::Answer::stay);
  if (key == SDLK_RETURN) answer(QuitPopup::Answer::quit);
}

void Desktop::answer(QuitPopup::Answer answer) {
  if (answer == QuitPopup::Answer::stay) quitPopup_.reset();
  if (answer == QuitPopup::Answer::quit) engine_->end();
}

void Desktop::followBackground() {
  const bool inBackground = window_->minimised() || quitPopup_;
  // Acts only on a change. Restoring a minimised window with the popup still up changes nothing,
  // so the game stays paused.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  audio().setDevicePaused(inBackground);
  inBackground ? engine_->enterBackground() : engine_->enterForeground();
}

void Desktop::openWindow(const std::string& title, const SurfaceFormat& format) {
  window_.emplace(title, format, Window::Kind::player);
}

// Answers one request and returns nothing for the others. It does not wait for the player: the
// popup is only created here, and the main loop collects the answer later.
std::optional<std::string> Desktop::call(const HostCall& call) {
  if (call.classPath != game::BridgeClass::AppActivityClassName || call.method != "popup1") return std::nullopt;
  log("Asking whether to quit");
  quitPopup_.emplace();
  return "";
}

void Desktop::log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace host
