// The two sides that the engine stands between: the application that it runs, and the platform that it runs on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Bits for each pixel of the drawing surface.
struct SurfaceFormat {
  int red, green, blue, alpha, depth, stencil, samples;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual SurfaceFormat surfaceFormat() const = 0;
};

// A call to a static method of the host application.
struct HostCall {
  std::string classPath, method, signature;
  std::vector<std::variant<int, std::string>> arguments;
};

struct PlatformSettings {
  std::string assetFolder;
  std::string writableFolder;
  std::string storeFile;  // empty: nothing is kept
  std::uint32_t seed = 0;
};

// What a host provides. It outlives its engine.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual bool hasWindow() const = 0;
  // Opens a window and makes its OpenGL ES 2.0 context current.
  virtual void openWindow(const std::string& title, const SurfaceFormat& format) = 0;
  // The method's answer, empty if it gives none, or nothing if the host has no such method.
  virtual std::optional<std::string> call(const HostCall& call) = 0;
  virtual void log(const std::string& line) = 0;

  // News of what the game does, for a host that watches it.
  virtual void sceneOpened(const std::string& /*name*/) {}
  virtual void effectPlayed(const std::string& /*file*/, bool /*loop*/) {}
  virtual void musicPlayed(const std::string& /*file*/, bool /*loop*/) {}
  virtual void valueStored(const std::string& /*key*/, std::variant<bool, int> /*value*/) {}
  virtual void milestoneReached(const std::string& /*name*/, int /*number*/) {}
  virtual void fileFailed(const std::string& /*message*/) {}
};

}  // namespace engine
