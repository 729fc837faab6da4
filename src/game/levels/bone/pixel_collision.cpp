/*
 * Finds hits by drawing sprites onto an off-screen canvas and reading the pixels back. Both tests
 * first rule out sprites by their boxes, then aim the shared reader, draw the sprites and visit
 * the reader last, since its draw is what fills the pixels they judge.
 */
#include "game/levels/bone/pixel_collision.h"

#include <GLES2/gl2.h>

namespace game {
namespace {

constexpr int kFaintestHit = 50;  // alpha

// A node's box lies in its parent's space, so the parent's transform takes it to the window, not
// the node's own.
Transform parentToWindow(const Node* node) { return node->parent() ? node->parent()->toWindow() : Transform{}; }
Rect boxInWindow(const Node* node) { return parentToWindow(node)(node->box()); }

}  // namespace

void PixelReaderNode::draw(Renderer& renderer, const Transform&) {
  renderer.flush();
  onDraw();
}

std::shared_ptr<PixelCollision> PixelCollision::getInstance() {
  if (!s_instance) s_instance = std::make_shared<PixelCollision>();
  return s_instance;
}

bool PixelCollision::collidesWithPoint(Sprite* sprite, const Vec2& point) {
  // Reading back waits for OpenGL, so the sprites that are plainly elsewhere are spared it.
  if (!sprite->holds(point)) return false;
  const Transform toWindow = parentToWindow(sprite);
  reader_->aimAt(toWindow(point));
  canvas_.drawInto([&](Renderer& renderer) {
    renderer.clear();
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
    sprite->visit(renderer, toWindow);
    reader_->visit(renderer, {});
    // Only now, as the reader's visit flushes the sprite: lifted earlier, the mask would miss it,
    // and left on, it would strip green and blue from later drawing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  });
  return reader_->pixels().front().red != 0;
}

bool PixelCollision::collidesWithSprite(Sprite* first, Sprite* second, bool pixelExact) {
  if (!boxInWindow(first).meets(boxInWindow(second))) return false;
  if (!pixelExact) return true;

  // The shared part is drawn at the canvas's corner, so that sprites may meet outside the window too.
  const Rect shared = getIntersection(first, second);
  if (shared.empty() || !solidColour_) return false;
  // Rounded up to whole pixels and capped at the canvas: an overlap of 40.2 by 12.7 reads 41 by
  // 13.
  reader_->aimAt({}, glm::min(glm::ceil(shared.size()), kWindow));
  canvas_.drawInto([&](Renderer& renderer) {
    renderer.clear();
    resetSprite(first, renderSprite(renderer, first, shared.min, 255, 0));
    resetSprite(second, renderSprite(renderer, second, shared.min, 0, 255));
    reader_->visit(renderer, {});
  });
  return std::ranges::any_of(reader_->pixels(), [](Bitmap::Pixel pixel) {
    // Red comes only from the first sprite and blue only from the second, so a pixel with both is
    // covered by both.
    return pixel.red != 0 && pixel.blue != 0 && pixel.alpha > kFaintestHit;
  });
}

Rect PixelCollision::getIntersection(const Sprite* first, const Sprite* second) {
  return boxInWindow(first).overlap(boxInWindow(second));
}

PixelCollision::Dress PixelCollision::renderSprite(Renderer& renderer, Sprite* sprite, Vec2 origin, int red, int blue) {
  Dress before{sprite->blend(), sprite->shader()};
  solidColour_->set("u_color_red", red);
  solidColour_->set("u_color_blue", blue);
  // Additive, so that the second sprite's blue joins the first one's red instead of covering it.
  sprite->setBlend({Blend::one, Blend::one});
  sprite->setShader(solidColour_);
  sprite->visit(renderer, Transform{.origin = -origin} * parentToWindow(sprite));
  renderer.flush();  // before the colours change
  return before;
}

void PixelCollision::resetSprite(Sprite* sprite, const Dress& dress) {
  sprite->setBlend(dress.blend);
  sprite->setShader(dress.shader);
}

}  // namespace game
