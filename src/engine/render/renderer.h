// Draws quads through OpenGL ES 2.0, in batches. Alpha is premultiplied.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/render/picture.h"
#include "engine/render/shader.h"

namespace engine {

// result = source colour * `source` + what is there * `destination`
struct Blend {
  enum Factor { zero, one, destinationAlpha, oneMinusSourceAlpha };
  bool operator==(const Blend&) const = default;
  Factor source = one, destination = oneMinusSourceAlpha;
};

struct Paint {
  Colour tint;
  float alpha = 1;
  Blend blend;
  const Shader* shader = nullptr;
};

// A corner of a quad: where it goes, in the target's units, and where it comes from, in the picture's pixels.
struct Corner {
  Vec2 position, source;
};
using Quad = std::array<Corner, 4>;

struct ClipRule {
  bool inverted = false;
  // Only the stencil's pixels with more alpha than this count. Without it, its whole quads do.
  std::optional<float> alphaThreshold;
};

class Renderer {
 public:
  using Drawing = std::function<void()>;

  // Each runs `drawing` with so many units stretched over its target. The window is cleared first.
  void drawToWindow(const Rect& viewport, Vec2 units, const Drawing& drawing);
  void drawToPicture(Picture& picture, Vec2 units, const Drawing& drawing);
  // What `drawing` gives on a clear picture of this size.
  Bitmap capture(Pixels size, Vec2 units, const Drawing& drawing);

  // While drawing.
  void clear();
  void drawFrame(const Frame& frame, const Transform& toTarget, const Paint& paint);
  void drawQuad(const std::shared_ptr<Picture>& picture, const Quad& quad, const Paint& paint);
  void fill(const Rect& area, Colour colour, float alpha);
  void drawClipped(const ClipRule& rule, const Drawing& stencil, const Drawing& content);
  // Sends what has been batched to OpenGL.
  void flush();

  // The pixels of this part of the framebuffer that is bound.
  static Bitmap read(const Rect& area);

 private:
  struct Vertex {
    Vec2 position, source;
    Bitmap::Pixel colour;
  };
  // What the quads of one batch have in common.
  struct Material {
    bool operator==(const Material&) const = default;
    std::shared_ptr<Picture> picture;
    Blend blend;
    const Shader* shader = nullptr;
  };
  struct Shape {
    std::shared_ptr<Picture> picture;
    Quad quad;
  };
  // A clip takes one bit of the stencil buffer, which is only written once something is drawn through it.
  struct ActiveClip {
    ClipRule rule;
    std::vector<Shape> shapes;
    Rect bounds;
    Rect outerWindow;
    bool written = false;
  };

  void drawTo(Picture* picture, const Rect& viewport, Vec2 units, const Drawing& drawing);
  void batch(const Material& material, const Quad& quad, Bitmap::Pixel colour);
  void writeStencils();
  void applyClips();
  void attachStencilBuffer();
  void scissor(const Rect& area) const;

  std::optional<Shader> textured_, flat_, cutOut_;
  Picture* target_ = nullptr;  // null: the window
  Rect viewport_;
  Vec2 units_{};
  Rect window_;  // the part of the target, in its units, that the clips leave open
  Material material_;
  std::vector<Vertex> vertices_;
  std::vector<ActiveClip> clips_;
  ActiveClip* recording_ = nullptr;  // the clip whose stencil is being drawn
};

}  // namespace engine
