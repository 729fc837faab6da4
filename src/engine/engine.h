// The engine: the clock, the running scene, and the services that scenes use.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"

namespace engine {

// The host owns the engine; there is one at a time, and everything happens on the host's frame thread.
class Engine {
 public:
  Engine(Platform& platform, PlatformSettings settings);
  ~Engine();
  static Engine& get();

  // Driven by the host.
  bool launch(Application& application);
  void enterBackground() { application_->enterBackground(); }
  void enterForeground() { application_->enterForeground(); }
  // Takes the steps that are due after so much real time, and says how many that was.
  int advance(double seconds);
  void step();
  // Draws into this part of the window's surface, in pixels, with the host's own overlay on top.
  void draw(const Rect& viewport, Node* overlay = nullptr);
  bool framesWanted() const { return framesWanted_; }
  bool ended() const { return ended_; }

  // Driven by the application.
  void openWindow(const std::string& title) { platform_.openWindow(title, surfaceFormat_); }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  // The window measures this many units, stretched over whatever surface there is.
  void setDesignSize(Vec2 size) { designSize_ = size; }
  void stopFrames() { framesWanted_ = false; }
  void startFrames() { framesWanted_ = true; }
  void pause();
  void resume();
  void end() { ended_ = true; }
  // Sets a scene up at once and fades to it through black. Scenes leave by Scene::leaveFor.
  void openScene(const std::string& name, const SceneFactory& create, float fadeSeconds = 0);

  Vec2 designSize() const { return designSize_; }
  double frameInterval() const { return frameInterval_; }
  Scene* scene() const { return scene_.get(); }
  // The game's own clock: the steps taken so far, each one frame interval long.
  double now() const { return static_cast<double>(stepNumber_) * frameInterval_; }
  bool fading() const { return fade_.leaving != nullptr; }
  const PlatformSettings& settings() const { return settings_; }

  Platform& platform() { return platform_; }
  Audio& audio() { return audio_; }
  Input& input() { return input_; }
  Pictures& pictures() { return pictures_; }
  Renderer& renderer() { return renderer_; }
  Store& store() { return store_; }

 private:
  friend class Node;
  friend void reportBadFile(const std::string& file, const std::string& reason);

  // First member: the services log through the engine while they are built and destroyed.
  struct Registration {
    explicit Registration(Engine* engine);
    ~Registration();
  };
  struct Fade {
    std::unique_ptr<Scene> leaving;
    Pictures::Hold pictures;
    double elapsed = 0, seconds = 0;
  };

  void endFade();

  Registration registration_{this};
  Platform& platform_;
  PlatformSettings settings_;
  std::set<std::string> badFiles_;
  Store store_;
  Audio audio_;
  Pictures pictures_;
  Renderer renderer_;
  Input input_;

  Application* application_ = nullptr;
  SurfaceFormat surfaceFormat_{};
  Vec2 designSize_{1, 1};
  double frameInterval_ = 1.0 / 60;
  double timeDue_ = 0;
  std::uint64_t stepNumber_ = 0;
  bool timeLost_ = true, framesWanted_ = true, paused_ = false, ended_ = false;

  std::unique_ptr<Scene> scene_;
  Fade fade_;
  // Removed nodes live to the end of the step, so that a call-back may remove the node that it runs on.
  std::vector<std::unique_ptr<Node>> removed_;
};

inline Audio& audio() { return Engine::get().audio(); }
inline Input& input() { return Engine::get().input(); }
inline Store& store() { return Engine::get().store(); }

}  // namespace engine
