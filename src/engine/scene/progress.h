#pragma once

#include "engine/scene/sprite.h"

namespace engine {

// Where a progress display starts. The two radial ones start at twelve o'clock.
enum class Fill { fromLeft, fromRight, fromBottom, fromTop, clockwise, anticlockwise };

// Shows a share of its picture.
class Progress : public Sprite {
 public:
  Progress(const std::string& file, Fill fill, float percent = 0) : Sprite(file), fill_(fill) { setPercent(percent); }

  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  void drawBar(Renderer& renderer, const Transform& toTarget, float share) const;
  void drawPie(Renderer& renderer, const Transform& toTarget, float share) const;

  Fill fill_;
  float percent_ = 0;
};

}  // namespace engine
