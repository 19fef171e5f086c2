// Lines of the playback's own picture: clipped to what the camera sees, and turned into pixels.
//
// Points are in camera space, where +z is ahead and +y up. In perspective the picture spans
// -1 to 1 in x / z and y / z, so what lies outside the four planes x = ±z and y = ±z is cut away;
// a line that passes behind the eye is first cut at the eye's plane, z = 0.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "host/geom/pixels.h"
#include "host/ui/canvas.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Bit 1: x < -z; 2: x > z; 4: y < -z; 8: y > z.
int ClipOutcode(const Vec4& p);

/// The part of the segment that can be seen; nothing when none can. Each end is moved at most
/// once, onto the plane of the lowest bit of its code.
std::optional<std::pair<Vec4, Vec4>> ClipSegment(Vec4 p0, Vec4 p1);

/// The picture's middle pixel, from a width and height in pixels.
struct PictureCenter {
  int cx = 0;
  int cy = 0;
};
PictureCenter PictureCenterOf(int width, int height);

/// The pixel of a camera-space point, seen in perspective or along parallel lines. A depth too
/// near the eye to divide by counts as a tenth. Far points are held to the reach of a pixel.
IPoint2 PerspectivePixel(const Vec4& p, PictureCenter center);
IPoint2 OrthoPixel(const Vec4& p, PictureCenter center);

/// A line of camera space onto a picture, along parallel lines or in perspective; the second is
/// clipped first, and draws nothing of a line that cannot be seen.
void DrawOrthoLine(Canvas& picture, PictureCenter center, const Vec4& a, const Vec4& b,
                   const Pen& pen);
void DrawPerspectiveLine(Canvas& picture, PictureCenter center, const Vec4& a, const Vec4& b,
                         const Pen& pen);

/// The first three vertices of a polygon that span a plane: each differs from the one before it
/// by more than 0.0001 in some coordinate. Nothing for a polygon that shrinks to a line or a point.
std::optional<std::array<Vec4, 3>> PolygonFirstThree(std::span<const Vec4> points,
                                                     std::span<const int> polygon);

/// Whether the face through a, b and c turns away from the eye. A face whose points all lie in
/// the eye's plane counts as turned away.
bool IsBackFacing(const Vec4& a, const Vec4& b, const Vec4& c, bool perspective);

}  // namespace vantor::tav
