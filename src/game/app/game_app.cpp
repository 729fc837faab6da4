/*
 * Starts the game and passes moves to the background and back on to the engine. The entry function
 * creates the application; launch then prepares the window, makes sure the store has its first
 * values, loads the patients' skeletons, starts the music and opens the title screen. The layout
 * values are set before that screen is opened, because screens place their parts by them.
 */
#include "game/app/game_app.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/app/screens.h"
#include "game/app/state.h"

namespace game {
namespace {

constexpr int kFirstStars = 10;
constexpr float kTallLayoutOffset = 130;

void storeFirstRunValues() {
  // A first run that was cut short has the flag but no stars yet, and is done again.
  if (store().flag(kInstalledKey) && store().values().contains(kStarsKey)) return;
  // An interrupted first run keeps a cured count that was already stored; a fresh one starts at 0.
  const int cured = store().flag(kInstalledKey) ? store().number(kCuredKey) : 0;
  const std::pair<const char*, Store::Value> values[] = {
      {kInstalledKey, true}, {kCuredKey, cured}, {kStarsKey, kFirstStars}};
  // The stars come last because their presence marks the work as complete. Flushing after each
  // value keeps that order on the disk.
  for (const auto& [key, value] : values) {
    store().set(key, value);
    store().flush();
  }
}

}  // namespace

SurfaceFormat GameApp::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApp::launch() {
  Engine& engine = Engine::get();
  if (!engine.platform().hasWindow()) engine.openWindow("mediwinks");
  engine.setFrameInterval(1.0 / 60);
  engine.setDesignSize(kWindow);

  storeFirstRunValues();
  for (int look = 1; look <= isTotalMainCharacter; ++look) patientSkeleton(look);

  audio().setMusicVolume(kMusicVolume);
  audio().playMusic("BackgroundMusic.mp3", true);

  i5Height = kTallLayoutOffset;
  isIphon5 = true;

  const ScreenEntry& title = *findScreen(ScreenId::title);
  engine.openScene(title.name, title.createScene);
  return true;
}

void GameApp::enterBackground() {
  Engine::get().stopFrames();
  Engine::get().pause();
}

void GameApp::enterForeground() {
  Engine::get().startFrames();
  Engine::get().resume();
  if (isMusic == 1) audio().setMusicVolume(kMusicVolume);
}

}  // namespace game

engine::Application* mediwinks_start() {
  static std::unique_ptr<game::GameApp> app;
  engine::log("main: Mediwinks starts");
  // The new application is built before the assignment destroys an earlier one, so both exist for
  // a moment.
  app = std::make_unique<game::GameApp>();
  return app.get();
}
