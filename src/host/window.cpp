/*
 * Starts SDL's video system, then opens a window and its OpenGL ES context, and throws if one of
 * these steps fails. surfaceWithin() decides which part of the window the game fills. Both the
 * drawing area in pixels and the mouse position in points go through it, so a click lands on what
 * is drawn there.
 */
#include "host/window.h"

#include <stdexcept>

namespace host {
namespace {

using namespace engine;

constexpr float kNarrowest = 9.f / 20, kWidest = 3.f / 4;
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar

std::runtime_error failure(const std::string& what) { return std::runtime_error(what + " (" + SDL_GetError() + ")."); }

// The ideal size, shrunk in proportion until it fits the share of the display, and not enlarged.
// With 1920 x 1080 usable, the height decides: 972 / 1280 is about 0.76, which gives 583 x 972.
Pixels sizeThatFits() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kIdealSurface;
  const Vec2 scale = Vec2{room.w, room.h} * kShareOfDisplay / Vec2(kIdealSurface);
  return Vec2(kIdealSurface) * std::min({scale.x, scale.y, 1.f});
}

}  // namespace

// Each side is capped by what the other allows. For 1920 x 1080 the width is cut to 1080 * 3/4 =
// 810 and the height stays, so the left corner is at (1920 - 810) / 2 = 555. Rounding keeps the
// surface on whole pixels.
Rect surfaceWithin(Vec2 window) {
  const Vec2 size = glm::round(glm::min(window, Vec2{window.y * kWidest, window.x / kNarrowest}));
  return Rect::at(glm::floor((window - size) / 2.f), size);
}

Window::Video::Video(Kind kind) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("There is no display to open a window on");
  // With no display SDL falls back on drivers that show nothing.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (kind == Kind::player && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("There is no display to open a window on.");
  }
}

Window::Window(const std::string& title, const SurfaceFormat& format, Kind kind) : video_(kind) {
  const std::pair<SDL_GLattr, int> attributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, format.red},
      {SDL_GL_GREEN_SIZE, format.green},
      {SDL_GL_BLUE_SIZE, format.blue},
      {SDL_GL_ALPHA_SIZE, format.alpha},
      {SDL_GL_DEPTH_SIZE, format.depth},
      {SDL_GL_STENCIL_SIZE, format.stencil},
      {SDL_GL_MULTISAMPLESAMPLES, format.samples},
  };
  // SDL takes these into account when it creates the window and the context, so they must be set
  // before both.
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

  const Pixels size = kind == Kind::player ? sizeThatFits() : kIdealSurface;
  const Uint32 flags = kind == Kind::player ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL));
  // Without a window context_ stays empty, so the one check below covers both failures.
  if (window_) context_.reset(SDL_GL_CreateContext(get()));
  if (!context_) throw failure("OpenGL ES 2.0 is not available");
  SDL_SetWindowMinimumSize(get(), kIdealSurface.x / 8, kIdealSurface.y / 8);
  // Acts on the current context, which creating it has just made this one. A hidden window does
  // not wait for the display.
  SDL_GL_SetSwapInterval(kind == Kind::player);
}

Rect Window::surface() const {
  Pixels pixels;
  SDL_GL_GetDrawableSize(get(), &pixels.x, &pixels.y);
  return surfaceWithin(pixels);
}

Vec2 Window::size() const {
  Pixels points;
  SDL_GetWindowSize(get(), &points.x, &points.y);
  return points;
}

// Works in points throughout, as the mouse does. SDL counts y downwards, hence the subtraction
// from the height. A point on one of the bars gives a share below 0 or above 1.
Vec2 Window::shareOfSurface(Vec2 point) const {
  const Rect surface = surfaceWithin(size());
  return (Vec2{point.x, size().y - point.y} - surface.min) / surface.size();
}

}  // namespace host
