// Easings map the share of time gone, 0 to 1, to the share of the way gone.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

using Easing = float (*)(float);

inline float linear(float t) { return t; }
inline float easeIn(float t) { return t * t; }
inline float easeOut(float t) { return t * (2 - t); }
inline float smooth(float t) { return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>); }

// Draws back a tenth of the way before it sets off.
inline float backIn(float t) { return t * t * (2.70158f * t - 1.70158f); }
// Overshoots by a tenth and settles.
inline float backOut(float t) { return 1 - backIn(1 - t); }

// Falls onto the target and bounces three times, each a quarter as high as the last.
inline float bounceOut(float t) {
  float time = t * 2.75f, halfSpan = 1;  // time is counted from the top of the current arc
  while (time > halfSpan && halfSpan > 0.125f) {
    time -= 1.5f * halfSpan;
    halfSpan /= 2;
  }
  return 1 - halfSpan * halfSpan + time * time;
}

}  // namespace engine
