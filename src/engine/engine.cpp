/*
 * Turns the host's real time into fixed steps and runs the scenes on them. In each step input is
 * delivered first, then the leaving scene and the current one advance, and last the removed nodes
 * are freed. Opening a scene moves the running one into the fade, and the end of the fade puts it
 * among the removed nodes, so it is not destroyed under a call that is still running on it.
 * Drawing only reads the fade's progress to choose a scene and a depth of black.
 */
#include "engine/engine.h"

#include <cassert>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/log.h"
#include "engine/random.h"

namespace engine {
namespace {

// At 60 steps a second this is about 83 ms; time beyond it is dropped, and the game slows down
// instead of catching up.
constexpr int kMostStepsAFrame = 5;
// A frame this close to one step counts as one, or a 60 Hz display's jitter would make the game stutter.
constexpr double kFrameJitter = 0.0005;

Engine* current = nullptr;

}  // namespace

Engine::Registration::Registration(Engine* engine) {
  assert(!current);
  current = engine;
#ifdef __GLIBC__
  // One heap for all threads. With one each, every thread that ever decoded a picture would keep that memory.
  mallopt(M_ARENA_MAX, 1);
#endif
}

Engine::Registration::~Registration() { current = nullptr; }

Engine::Engine(Platform& platform, PlatformSettings settings)
    : platform_(platform), settings_(std::move(settings)), store_(settings_.storeFile) {
  seedRandom(settings_.seed);
}

Engine::~Engine() = default;

Engine& Engine::get() { return *current; }

bool Engine::launch(Application& application) {
  application_ = &application;
  surfaceFormat_ = application.surfaceFormat();
  return application.launch();
}

int Engine::advance(double seconds) {
  // After a start, a resume or a new scene, the gap counts as one interval however long it was.
  if (std::exchange(timeLost_, false) || std::abs(seconds - frameInterval_) < kFrameJitter) seconds = frameInterval_;
  timeDue_ = std::min(timeDue_ + seconds, kMostStepsAFrame * frameInterval_);
  int steps = 0;
  // At 1/60 a step, 0.0417 seconds give two steps and carry about 0.0083 over. A step that opens a
  // scene sets timeLost_, which ends the loop and discards the rest.
  for (; timeDue_ >= frameInterval_ - kTimeSlack && !timeLost_; ++steps) {
    timeDue_ -= frameInterval_;
    step();
  }
  if (timeLost_) timeDue_ = 0;
  return steps;
}

void Engine::step() {
  if (paused_ || !scene_) return;
  input_.deliver(*scene_, fading());

  ++stepNumber_;
  // The pointers are taken before either scene runs. If one opens another scene, both stay valid
  // until removed_ is cleared below, and the new scene has its first step next time.
  Scene* const scenes[] = {fade_.leaving.get(), scene_.get()};
  if (fading()) fade_.elapsed += frameInterval_;
  for (Scene* scene : scenes) {
    if (scene) scene->step(frameInterval_);
  }
  if (fading() && fade_.elapsed >= fade_.seconds - kTimeSlack) endFade();

  // Input has to let go of the nodes while they still exist.
  for (const auto& node : removed_) input_.forget(*node);
  removed_.clear();
  pictures_.finishLoading();
}

void Engine::draw(const Rect& viewport, Node* overlay) {
  renderer_.drawToWindow(viewport, designSize_, [&] {
    const float progress = fading() ? fade_.elapsed / fade_.seconds : 1;
    if (Scene* shown = progress < 0.5f ? fade_.leaving.get() : scene_.get()) shown->visit(renderer_, {});
    // The black is 0 at both ends and full in the middle, where the scenes change over: a progress
    // of 0.25 gives 0.5, and 0.5 gives 1. Without a fade the progress is 1 and nothing is
    // darkened.
    renderer_.fill(Rect::at({}, designSize_), {0, 0, 0}, 1 - std::abs(2 * progress - 1));
    if (overlay) overlay->visit(renderer_, {});
  });
}

void Engine::pause() {
  paused_ = true;
  input_.liftAllFingers();
}

void Engine::resume() {
  paused_ = false;
  timeLost_ = true;
}

void Engine::openScene(const std::string& name, const SceneFactory& create, float fadeSeconds) {
  // Ending an unfinished fade first keeps it to two scenes at a time.
  if (fading()) endFade();
  if (scene_) {
    scene_->leaving_ = true;
    input_.forget(*scene_);
    fade_ = {std::move(scene_), pictures_.takeHold(), 0, fadeSeconds};
  }
  // Loops stop first, so that their decoded sounds can be released too.
  audio_.stopLoops();
  audio_.releaseSilentEffects();
  input_.setEnabled(true);
  platform_.sceneOpened(name);
  // The old scene has been moved out by now, so scene() is null while the new one is being
  // created.
  scene_ = create();
  scene_->setName(name);
  if (fading() && fadeSeconds <= 0) endFade();
  timeLost_ = true;
}

void Engine::endFade() {
  removed_.push_back(std::move(fade_.leaving));
  fade_ = {};
}

void logLine(const std::string& line) { Engine::get().platform().log(line); }

void reportBadFile(const std::string& file, const std::string& reason) {
  // The insert fails for a file already in the set, so each file is reported once per engine.
  if (!Engine::get().badFiles_.insert(file).second) return;
  const std::string message = fmt::format("Cannot use {}: {}", file, reason);
  logLine(message);
  Engine::get().platform().fileFailed(message);
}

}  // namespace engine
