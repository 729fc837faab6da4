// Pixel-exact hit tests, made by drawing off screen and reading the pixels back.
#pragma once

#include "engine/scene/canvas.h"
#include "game/app/state.h"

namespace game {

// Drawing this node reads pixels from the framebuffer, once all that was drawn before it has arrived there.
class PixelReaderNode : public Node {
 public:
  static std::unique_ptr<PixelReaderNode> create(Vec2 point) { return std::make_unique<PixelReaderNode>(point); }
  explicit PixelReaderNode(Vec2 point) { aimAt(point); }

  void aimAt(Vec2 point, Pixels size = {1, 1}) { area_ = Rect::at(glm::floor(point), size); }
  const std::vector<Bitmap::Pixel>& pixels() const { return buffer_; }

  void draw(Renderer& renderer, const Transform& toTarget) override;
  void onDraw() { buffer_ = Renderer::read(area_).pixels; }

 private:
  Rect area_;
  std::vector<Bitmap::Pixel> buffer_;
};

// The tests see sprites where and as large as the window shows them, and leave them as they found them.
class PixelCollision {
 public:
  static std::shared_ptr<PixelCollision> getInstance();
  // Must be called while OpenGL is still there.
  static void destroyInstance() { s_instance.reset(); }

  // Whether the sprite shows any red at this point of its parent's space.
  bool collidesWithPoint(Sprite* sprite, const Vec2& point);
  // Whether their boxes meet and, if `pixelExact`, their solid pixels overlap too.
  bool collidesWithSprite(Sprite* first, Sprite* second, bool pixelExact = true);

 private:
  // How a sprite was drawn before renderSprite changed it.
  struct Dress {
    Blend blend;
    std::shared_ptr<Shader> shader;
  };

  // Of their boxes, in the window.
  static Rect getIntersection(const Sprite* first, const Sprite* second);
  // Adds the sprite's shape to the canvas in one solid colour, with this point of the window at its corner.
  Dress renderSprite(Renderer& renderer, Sprite* sprite, Vec2 origin, int red, int blue);
  static void resetSprite(Sprite* sprite, const Dress& dress);

  static inline std::shared_ptr<PixelCollision> s_instance;

  std::shared_ptr<Shader> solidColour_ = Shader::load("SolidColorShader.vsh", "SolidColorShader.fsh");
  Canvas canvas_{kWindow};
  std::unique_ptr<PixelReaderNode> reader_ = PixelReaderNode::create({});
};

}  // namespace game
