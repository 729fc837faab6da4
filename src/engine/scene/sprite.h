#pragma once

#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

// A node that shows a picture, and has that picture's size.
class Sprite : public Node {
 public:
  Sprite() = default;
  // A picture file, or a frame of a sprite sheet that has been loaded.
  explicit Sprite(const std::string& file) { setPicture(file); }

  void setPicture(const std::string& file);
  void setFrame(Frame frame);
  const std::string& file() const { return file_; }
  const Frame& frame() const { return frame_; }

  // A flip mirrors the picture alone, not the children.
  void setFlipX(bool flipped) { flipX_ = flipped; }
  void setFlipY(bool flipped) { flipY_ = flipped; }
  bool flippedX() const { return flipX_; }
  bool flippedY() const { return flipY_; }

  void setBlend(Blend blend) { blend_ = blend; }
  void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  Blend blend() const { return blend_; }
  const std::shared_ptr<Shader>& shader() const { return shader_; }

 protected:
  void apply(const Look& look) override;
  void draw(Renderer& renderer, const Transform& toTarget) override;
  Paint paint() const { return {tint(), opacity() / 255.f, blend_, shader_.get()}; }

 private:
  std::string file_;
  Frame frame_;
  bool flipX_ = false, flipY_ = false;
  Blend blend_;
  std::shared_ptr<Shader> shader_;
};

}  // namespace engine
