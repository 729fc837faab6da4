// An SDL window with an OpenGL ES 2.0 context, and the part of it that the game fills.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/platform.h"

namespace host {

// The game looks undistorted on this surface.
constexpr engine::Pixels kIdealSurface{768, 1280};

// The game's surface within a window of this size: all of it between 9:20 and 3:4, and centred between bars beyond.
engine::Rect surfaceWithin(engine::Vec2 window);

class Window {
 public:
  enum class Kind { player, hidden };

  // Throws std::runtime_error, with a sentence for the user.
  Window(const std::string& title, const engine::SurfaceFormat& format, Kind kind);

  SDL_Window* get() const { return window_.get(); }
  // In pixels, of which a dense display has more than it has points.
  engine::Rect surface() const;
  // In the points that the mouse is measured in.
  engine::Vec2 size() const;
  // Where a point, measured from the window's top-left corner, is on the surface: from 0 to 1, y up.
  engine::Vec2 shareOfSurface(engine::Vec2 point) const;
  bool minimised() const { return SDL_GetWindowFlags(get()) & SDL_WINDOW_MINIMIZED; }
  void present() { SDL_GL_SwapWindow(get()); }

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  engine::Handle<SDL_Window, SDL_DestroyWindow> window_;
  engine::Handle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace host
