// Points and rectangles on the screen, in whole pixels: x runs to the right and y down.
#pragma once

#include <algorithm>
#include <limits>

namespace vantor {

struct IPoint2 {
  int x = 0;
  int y = 0;

  friend constexpr IPoint2 operator+(IPoint2 a, IPoint2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr IPoint2 operator-(IPoint2 a, IPoint2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(IPoint2, IPoint2) = default;
};

/// Holds its left and top edges but not its right and bottom ones.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  /// A far edge that would lie beyond the last int stops at it.
  static constexpr Rect Sized(int x, int y, int width, int height) {
    return {x, y, EdgeAfter(x, width), EdgeAfter(y, height)};
  }
  /// The smallest rectangle that holds both pixels.
  static constexpr Rect Spanning(IPoint2 a, IPoint2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
  }
  /// From `center - radius` to `center + radius` on each axis.
  static constexpr Rect Around(IPoint2 center, int radiusX, int radiusY) {
    return {center.x - radiusX, center.y - radiusY, center.x + radiusX, center.y + radiusY};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr IPoint2 Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool Contains(IPoint2 p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  constexpr bool Contains(const Rect& r) const {
    return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

 private:
  static constexpr int EdgeAfter(int start, int length) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(start) + length,
                                                  std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
  }
};

}  // namespace vantor
