/*
 * Cuts camera-space segments to the visible pyramid, maps points to pixels, and decides which
 * faces are turned away. A perspective line goes through `ClipSegment`, then each end through
 * `PerspectivePixel`; a parallel line goes straight to `OrthoPixel`, relying on `ToPixel` to bound
 * what lies far outside. For faces, `PolygonFirstThree` picks the vertices from which
 * `IsBackFacing` takes a normal.
 */
#include "tav/playback/line_clipping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantor::tav {
namespace {

enum ClipBit : int { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

constexpr float kNearDepth = 0.0001f;
constexpr float kDepthInstead = 0.1f;
constexpr float kDistinct = 0.0001f;
/// Far beyond any screen, and well within an int.
constexpr double kPixelReach = 1 << 24;

/// Moves `moved` along the segment from `other` until `plane(p)` is 0; a parallel segment stays.
template <class Plane>
void MoveOntoPlane(Vec4& moved, const Vec4& other, const Plane& plane) {
  const float from = plane(moved), to = plane(other);
  if (from == to) return;
  // The plane's value runs linearly along the segment: from -1 at `moved` to 3 at `other`, it is 0
  // at s = -1 / -4 = 0.25.
  const float s = from / (from - to);
  moved = {moved.x + s * (other.x - moved.x), moved.y + s * (other.y - moved.y),
           moved.z + s * (other.z - moved.z), moved.w};
}

void MoveOntoBitPlane(Vec4& moved, const Vec4& other, int code) {
  if (code & kLeft) return MoveOntoPlane(moved, other, [](const Vec4& p) { return p.x + p.z; });
  if (code & kRight) return MoveOntoPlane(moved, other, [](const Vec4& p) { return p.x - p.z; });
  if (code & kBelow) return MoveOntoPlane(moved, other, [](const Vec4& p) { return p.y + p.z; });
  MoveOntoPlane(moved, other, [](const Vec4& p) { return p.y - p.z; });
}

// Held in range before the cast, because converting a double that does not fit an int is
// undefined.
int ToPixel(double value) { return static_cast<int>(std::clamp(value, -kPixelReach, kPixelReach)); }

bool Differs(const Vec4& a, const Vec4& b) {
  return std::abs(a.x - b.x) > kDistinct || std::abs(a.y - b.y) > kDistinct ||
         std::abs(a.z - b.z) > kDistinct;
}

}  // namespace

int ClipOutcode(const Vec4& p) {
  // The comparisons are strict, so a point exactly on a plane counts as inside.
  return (p.x < -p.z ? kLeft : 0) | (p.x > p.z ? kRight : 0) | (p.y < -p.z ? kBelow : 0) |
         (p.y > p.z ? kAbove : 0);
}

std::optional<std::pair<Vec4, Vec4>> ClipSegment(Vec4 p0, Vec4 p1) {
  const auto depth = [](const Vec4& p) { return p.z; };
  // Depth comes first because the side tests need z of at least 0: behind the eye, x = 0 and z =
  // -1 would be both left and right.
  if (p0.z < 0 && p1.z < 0) return std::nullopt;
  if (p0.z >= 0 && p1.z < 0) MoveOntoPlane(p1, p0, depth);
  if (p0.z < 0 && p1.z >= 0) MoveOntoPlane(p0, p1, depth);
  int code0 = ClipOutcode(p0), code1 = ClipOutcode(p1);
  while (code0 || code1) {
    // Both ends lie beyond the same plane, so nothing between them can be seen.
    if (code0 & code1) return std::nullopt;
    if (code0) {
      MoveOntoBitPlane(p0, p1, code0);
      // Cleared rather than worked out again, which limits the loop to two passes.
      code0 = 0;
    } else {
      MoveOntoBitPlane(p1, p0, code1);
      code1 = 0;
    }
  }
  return std::pair{p0, p1};
}

PictureCenter PictureCenterOf(int width, int height) { return {(width - 1) / 2, (height - 1) / 2}; }

IPoint2 PerspectivePixel(const Vec4& p, PictureCenter center) {
  const double z = std::abs(p.z) < kNearDepth ? kDepthInstead : p.z;
  // Rows grow downwards, so y is subtracted. With cx = 320, x / z of -1, 0.5 and 1 give columns 0,
  // 480 and 640.
  return {ToPixel((p.x / z + 1) * center.cx), ToPixel((1 - p.y / z) * center.cy)};
}

IPoint2 OrthoPixel(const Vec4& p, PictureCenter center) {
  return {ToPixel((double(p.x) + 1) * center.cx), ToPixel((1 - double(p.y)) * center.cy)};
}

void DrawOrthoLine(Canvas& picture, PictureCenter center, const Vec4& a, const Vec4& b,
                   const Pen& pen) {
  picture.Line(OrthoPixel(a, center), OrthoPixel(b, center), pen);
}

void DrawPerspectiveLine(Canvas& picture, PictureCenter center, const Vec4& a, const Vec4& b,
                         const Pen& pen) {
  if (const auto seen = ClipSegment(a, b)) {
    picture.Line(PerspectivePixel(seen->first, center), PerspectivePixel(seen->second, center),
                 pen);
  }
}

std::optional<std::array<Vec4, 3>> PolygonFirstThree(std::span<const Vec4> points,
                                                     std::span<const int> polygon) {
  if (polygon.empty()) return std::nullopt;
  std::array<Vec4, 3> three{points[polygon[0]]};
  int found = 1;
  for (std::size_t i = 1; i < polygon.size() && found < 3; ++i) {
    const Vec4& p = points[polygon[i]];
    // Compared with the last vertex kept, not the last one visited, so a run of tiny steps still
    // counts once it has gone far enough.
    if (Differs(p, three[found - 1])) three[found++] = p;
  }
  if (found < 3) return std::nullopt;
  return three;
}

bool IsBackFacing(const Vec4& a, const Vec4& b, const Vec4& c, bool perspective) {
  if (a.z == 0 && b.z == 0 && c.z == 0) return true;
  const Vec4 e1{b.x - a.x, b.y - a.y, b.z - a.z, 0};
  const Vec4 e2{c.x - b.x, c.y - b.y, c.z - b.z, 0};
  const Vec4 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x, 0};
  // The eye is the origin, so `a` is also the line of sight to the face. The corners (0, 0, 1),
  // (1, 0, 1), (0, 1, 1), counter-clockwise in the picture, give n = (0, 0, 1) and a product of 1,
  // which faces the eye; a face seen edge on gives 0 and is turned away.
  if (perspective) return !(n.x * a.x + n.y * a.y + n.z * a.z > 0);
  return !(n.z > 0);
}

}  // namespace vantor::tav
