// Blends between two values: straight, and starting and ending at rest.
#pragma once

namespace vantor::tav {

/// a + (b - a)·t; not clamped.
constexpr float mth_lerp_float(float a, float b, float t) {
  return static_cast<float>(a + (double{b} - a) * t);
}

/// Half a cosine wave, from 0 at t = 0 to 1 at t = 1; not clamped.
double CosineEase(float t);

/// From a to b along `CosineEase`.
float mth_sin_ease(float a, float b, float t);
inline float mth_ease_float(float a, float b, float t) { return mth_sin_ease(a, b, t); }

/// Progress from 0 to 1 of a move that speeds up over the first `easeIn` of its time, slows down
/// over the last `easeOut`, and is steady between. The two fractions add up to 1 at most.
float EaseInOut(float t, float easeIn, float easeOut);
inline void mth_ease_in_out(float t, float easeIn, float easeOut, float& out) {
  out = EaseInOut(t, easeIn, easeOut);
}

}  // namespace vantor::tav
