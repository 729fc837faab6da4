#pragma once

#include "game/common/props.h"

namespace game {

// The bar of the treatments and reward games: a frame that fills from its left end.
class ProgressBar : public Sprite {
 public:
  ProgressBar() : Sprite("BCM_Progressback.png") {}

  // As it shows now, part-way through a run.
  float percent() const { return fill_->percent(); }
  // Ends any run under way: a slower one would outlast this and undo it.
  void runTo(float percent, float seconds) {
    fill_->stopActions();
    fill_->run(fillTo(seconds, percent));
  }
  // Runs to what it shows now plus `step`, at most 100, and returns where that is.
  float raise(float step, float seconds) {
    const float target = std::min(percent() + step, 100.f);
    runTo(target, seconds);
    return target;
  }
  // At once, whatever run was under way.
  void set(float percent) {
    fill_->stopActions();
    fill_->setPercent(percent);
  }
  bool filling() const { return fill_->isRunning(); }

 private:
  Progress* fill_ = addProgress(this, "BCM_Progressbar.png", middle(), Fill::fromLeft, 0);
};

constexpr Vec2 kBarAtTop{384, 874.31};
constexpr float kUpright = -90;

inline ProgressBar* addProgressBar(Node* parent, Vec2 position, const Look& look = {}) {
  return parent->place(std::make_unique<ProgressBar>(), position, look);
}

}  // namespace game
