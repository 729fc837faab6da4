/*
 * Collects quads as triangles and sends them to OpenGL in batches: a quad joins the batch while
 * picture, blend and shader stay the same, and a change flushes what came before. Drawing happens
 * inside a callback, between the binding of a target and a last flush. A clip first runs its
 * stencil in a recording mode that only notes the quads down; they reach the stencil buffer when
 * content is drawn through them. OpenGL state that batched quads depend on may only change after a
 * flush.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
  attribute vec2 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;
  varying lowp vec4 colour; varying vec2 source;
  void main() { gl_Position = vec4(a_position, 0.0, 1.0); colour = a_color; source = a_texCoord; })";

// Half precision cannot tell a background's rows apart.
const std::string kFragmentHeader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  varying vec4 colour; varying vec2 source; uniform sampler2D picture; uniform float threshold;)";
constexpr const char* kTextured = "void main() { gl_FragColor = texture2D(picture, source) * colour; }";
constexpr const char* kFlat = "void main() { gl_FragColor = colour; }";
constexpr const char* kCutOut =
    "void main() { if (texture2D(picture, source).a <= threshold) discard; gl_FragColor = colour; }";

constexpr Blend kReplace{Blend::one, Blend::zero};
constexpr std::size_t kStencilBits = 8;

GLenum glFactor(Blend::Factor factor) {
  // Indexed by Blend::Factor, so the order here must follow that enum.
  constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[factor];
}

Bitmap::Pixel premultiplied(Colour colour, float alpha) {
  // Adding 0.5 makes the cut to a whole number round: 255 at alpha 0.5 gives 127.5 + 0.5 = 128.
  // The clamp keeps the result within a byte.
  const auto times = [alpha](int channel) -> std::uint8_t { return channel * std::clamp(alpha, 0.f, 1.f) + 0.5f; };
  return {times(colour.red), times(colour.green), times(colour.blue), times(255)};
}

// The quad that shows this part of a picture, whose point `origin` the transform takes as (0, 0).
Quad quadOf(const Rect& part, Vec2 origin = {}, const Transform& toTarget = {}) {
  const auto corner = [&](float x, float y) { return Corner{toTarget(Vec2{x, y} - origin), {x, y}}; };
  return {corner(part.min.x, part.min.y), corner(part.max.x, part.min.y), corner(part.max.x, part.max.y),
          corner(part.min.x, part.max.y)};
}

Rect boundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Corner& corner : quad) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

}  // namespace

void Renderer::drawToWindow(const Rect& viewport, Vec2 units, const Drawing& drawing) {
  drawTo(nullptr, viewport, units, [&] {
    glClearColor(0, 0, 0, 1);
    // glClear takes no notice of the viewport, so the borders around it turn black as well.
    glClear(GL_COLOR_BUFFER_BIT);
    drawing();
  });
}

void Renderer::drawToPicture(Picture& picture, Vec2 units, const Drawing& drawing) {
  // drawQuad widens the first patch to take in what it draws, so there must be one, even if empty.
  if (picture.patches_.empty()) picture.patches_.emplace_back();
  drawTo(&picture, {{}, picture.size()}, units, drawing);
}

Bitmap Renderer::capture(Pixels size, Vec2 units, const Drawing& drawing) {
  Picture picture(size);
  Bitmap captured;
  drawToPicture(picture, units, [&] {
    drawing();
    // The last quads may still be waiting in the batch, and the pixels must be read before drawTo
    // unbinds the framebuffer.
    flush();
    captured = read(viewport_);
  });
  return captured;
}

Bitmap Renderer::read(const Rect& area) {
  const Pixels size = area.size();
  Bitmap bitmap{size, std::vector<Bitmap::Pixel>(size.x * size.y)};
  glReadPixels(area.min.x, area.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

void Renderer::drawTo(Picture* picture, const Rect& viewport, Vec2 units, const Drawing& drawing) {
  if (!textured_) {
    textured_.emplace(kVertexShader, kFragmentHeader + kTextured);
    flat_.emplace(kVertexShader, kFragmentHeader + kFlat);
    cutOut_.emplace(kVertexShader, kFragmentHeader + kCutOut);
  }
  // These are overwritten and not put back afterwards, so the drawing for one target has to end
  // before the next begins.
  target_ = picture;
  viewport_ = viewport;
  units_ = units;
  window_ = {{}, units};
  glBindFramebuffer(GL_FRAMEBUFFER, picture ? picture->framebuffer() : 0);
  glViewport(viewport.min.x, viewport.min.y, viewport.size().x, viewport.size().y);
  drawing();
  flush();
  // Lets go of the last picture, which the batch would otherwise keep alive until something else
  // is drawn.
  material_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::clear() {
  // Quads still in the batch would otherwise be drawn after the clearing and show on top of it.
  flush();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (target_) target_->patches_ = {Rect{}};
}

void Renderer::drawFrame(const Frame& frame, const Transform& toTarget, const Paint& paint) {
  if (!frame.picture) return;
  frame.picture->finishLoading();
  const auto drawPart = [&](const Rect& patch) {
    // A patch from x = 0 to 100 in a frame from 40 to 60 leaves 40 to 60, which lands at 0 to 20
    // in the frame's own space.
    const Rect part = patch.overlap(frame.area);
    if (!part.empty()) drawQuad(frame.picture, quadOf(part, frame.area.min, toTarget), paint);
  };
  // The patches leave out clear pixels, which matter in three cases: a stencil without a threshold
  // counts whole quads, a custom shader may colour them, and a destination factor of zero wipes
  // what lies beneath.
  const bool clearPixelsCount =
      recording_ ? !recording_->rule.alphaThreshold : paint.shader || paint.blend.destination == Blend::zero;
  if (clearPixelsCount) return drawPart({{}, frame.picture->size()});
  for (const Rect& patch : frame.picture->patches_) drawPart(patch);
}

void Renderer::fill(const Rect& area, Colour colour, float alpha) { drawQuad(nullptr, quadOf(area), {colour, alpha}); }

void Renderer::drawQuad(const std::shared_ptr<Picture>& picture, const Quad& quad, const Paint& paint) {
  const Rect shown = boundsOf(quad).overlap(window_);
  if (shown.empty()) return;
  if (picture) picture->finishLoading();
  // A stencil's quads are kept for writeStencils, and their paint is ignored. The bounds gather
  // only what lies inside the window that was open before this clip.
  if (recording_) {
    recording_->shapes.push_back({picture, quad});
    recording_->bounds = recording_->bounds.joined(shown);
    return;
  }
  if (paint.alpha <= 0 && paint.blend.destination != Blend::zero) return;

  // Looking at the innermost clip is enough, since writeStencils always writes every clip that is
  // still waiting.
  if (!clips_.empty() && !clips_.back().written) writeStencils();
  if (target_) {
    const Vec2 pixelsAUnit = target_->size() / units_;
    // Rounded outwards with a pixel to spare: at 2 pixels to the unit, 10.2 to 20.3 becomes 20.4
    // to 40.6, and so 19 to 42.
    const Rect touched{glm::floor(shown.min * pixelsAUnit) - 1.f, glm::ceil(shown.max * pixelsAUnit) + 1.f};
    target_->patches_[0] = target_->patches_[0].joined(touched.overlap(viewport_));
  }
  // With a source alpha of 1 the usual blend leaves nothing of what was there, so replacing gives
  // the same result without the cost of blending.
  const bool covers = picture && picture->opaque_ && paint.alpha >= 1 && paint.blend == Blend{} && !paint.shader;
  const Shader* usual = picture ? &*textured_ : &*flat_;
  batch({picture, covers ? kReplace : paint.blend, paint.shader ? paint.shader : usual}, quad,
        premultiplied(paint.tint, paint.alpha));
}

void Renderer::batch(const Material& material, const Quad& quad, Bitmap::Pixel colour) {
  if (material != material_) {
    flush();
    material_ = material;
  }
  const Vec2 pictureSize = material.picture ? material.picture->size() : Vec2{1};
  for (const int index : {0, 1, 2, 0, 2, 3}) {
    // Maps 0 to units_ onto clip space, -1 to 1: at 100 units, position 25 becomes 0.25 * 2 - 1 =
    // -0.5.
    vertices_.push_back({quad[index].position / units_ * 2.f - 1.f, quad[index].source / pictureSize, colour});
  }
}

void Renderer::flush() {
  // Also covers the time before the first batch, when material_ has no shader to use.
  if (vertices_.empty()) return;
  material_.shader->use();
  glBindTexture(GL_TEXTURE_2D, material_.picture ? material_.picture->texture() : 0);
  (material_.blend == kReplace ? glDisable : glEnable)(GL_BLEND);
  glBlendFunc(glFactor(material_.blend.source), glFactor(material_.blend.destination));
  // OpenGL reads straight from vertices_ here, so the vector must stay as it is until glDrawArrays
  // returns.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].colour);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].source);
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  glDrawArrays(GL_TRIANGLES, 0, vertices_.size());
  vertices_.clear();
}

void Renderer::drawClipped(const ClipRule& rule, const Drawing& stencil, const Drawing& content) {
  // Each clip needs a stencil bit of its own, so a ninth nested one is passed over and its content
  // shows through the outer eight. So is a clip met while a stencil is being recorded.
  if (recording_ || clips_.size() == kStencilBits) return content();

  ActiveClip clip{.rule = rule, .outerWindow = window_};
  recording_ = &clip;
  stencil();
  recording_ = nullptr;

  // Two clips that hide nothing, and so need no stencil.
  const auto coversWindow = [this](const Shape& shape) {
    // Only an upright quad fills its bounding box; a rotated one could have bounds that cover the
    // window while its corners leave gaps. The margin of 0.01 allows for rounding.
    const Vec2 first = shape.quad[0].position, second = shape.quad[1].position, last = shape.quad[3].position;
    const Rect bounds = boundsOf(shape.quad);
    const bool upright = first.y == second.y && first.x == last.x;
    return upright && glm::all(glm::lessThanEqual(bounds.min - 0.01f, window_.min)) &&
           glm::all(glm::greaterThanEqual(bounds.max + 0.01f, window_.max));
  };
  if (rule.inverted ? clip.shapes.empty() : !rule.alphaThreshold && std::ranges::any_of(clip.shapes, coversWindow)) {
    return content();
  }

  // drawQuad now drops whatever misses the stencil's bounds. An inverted clip shows what is around
  // its shapes, so its window stays as it was.
  if (!rule.inverted) window_ = clip.bounds;
  clips_.push_back(std::move(clip));
  content();
  // Read through clips_ again, as clips nested in the content may have made the vector move its
  // elements.
  const bool written = clips_.back().written;
  window_ = clips_.back().outerWindow;
  clips_.pop_back();
  if (written) {
    // The content still in the batch must be drawn under this clip's test, before the outer clips'
    // test replaces it.
    flush();
    applyClips();
  }
}

void Renderer::writeStencils() {
  flush();
  attachStencilBuffer();
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  // From here on shapes leave their mark in the stencil only, not in the colours.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  for (std::size_t depth = 0; depth < clips_.size(); ++depth) {
    ActiveClip& clip = clips_[depth];
    if (std::exchange(clip.written, true)) continue;
    // An earlier clip may have left this bit set anywhere that this one is open.
    glStencilMask(1 << depth);
    // The clearing is bounded by both the scissor and the stencil mask, so it leaves the other
    // clips' bits alone.
    scissor(clip.rule.inverted ? clip.outerWindow : clip.bounds);
    glClear(GL_STENCIL_BUFFER_BIT);

    glStencilFunc(GL_ALWAYS, 0xff, 0xff);
    if (clip.rule.alphaThreshold) cutOut_->set("threshold", *clip.rule.alphaThreshold);
    for (const Shape& shape : clip.shapes) {
      // A shape without a picture has no alpha to test, so it counts whole even under a threshold.
      const bool cut = clip.rule.alphaThreshold && shape.picture;
      batch({cut ? shape.picture : nullptr, kReplace, cut ? &*cutOut_ : &*flat_}, shape.quad, {});
    }
    // The next clip changes the mask, scissor and threshold, so these shapes have to go out first.
    flush();
  }
  glStencilMask(0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  applyClips();
}

void Renderer::applyClips() {
  if (clips_.empty()) {
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  int wanted = 0;
  // An ordinary clip wants its bit set, an inverted one wants it clear. With an ordinary clip 0
  // and an inverted clip 1, wanted is 1 and the mask 3.
  for (std::size_t depth = 0; depth < clips_.size(); ++depth) wanted |= !clips_[depth].rule.inverted << depth;
  glStencilFunc(GL_EQUAL, wanted, (1 << clips_.size()) - 1);
  // Outside the window the bits were not cleared for these clips and may be stale, so the scissor
  // must keep drawing out of there.
  scissor(window_);
}

// Few pictures are drawn into through a clip, so they get a stencil buffer only then.
void Renderer::attachStencilBuffer() {
  if (!target_ || target_->stencilBuffer_) return;
  glGenRenderbuffers(1, &target_->stencilBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, target_->stencilBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target_->size().x, target_->size().y);
  // This attaches to whichever framebuffer is bound, so it relies on drawTo having bound the
  // target's.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target_->stencilBuffer_);
}

void Renderer::scissor(const Rect& area) const {
  const Vec2 pixelsAUnit = viewport_.size() / units_;
  // Rounded outwards so that partly covered edge pixels stay in: from 20.5 to 50.5 gives 20 to 51,
  // a width of 31.
  const Pixels from = glm::floor(viewport_.min + area.min * pixelsAUnit);
  const Pixels to = glm::ceil(viewport_.min + area.max * pixelsAUnit);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace engine
