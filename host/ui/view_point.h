// A position in a viewport, in pixels from its top left corner with y down. It has fractions,
// since a dense screen and its mouse resolve more than whole pixels.

#pragma once

#include <cmath>

namespace vantor {

struct ViewPoint {
  float x = 0;
  float y = 0;

  friend constexpr ViewPoint operator+(ViewPoint a, ViewPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr ViewPoint operator-(ViewPoint a, ViewPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr ViewPoint operator*(ViewPoint a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

constexpr float Dot(ViewPoint a, ViewPoint b) { return a.x * b.x + a.y * b.y; }
/// Twice the signed area between them; positive when `b` lies clockwise of `a` on the screen.
constexpr float Cross(ViewPoint a, ViewPoint b) { return a.x * b.y - a.y * b.x; }
inline float Length(ViewPoint a) { return std::sqrt(Dot(a, a)); }
inline float Distance(ViewPoint a, ViewPoint b) { return Length(b - a); }

}  // namespace vantor
