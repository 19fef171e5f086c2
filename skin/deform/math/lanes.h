// Four numbers side by side, so that four points of a link are deformed in one pass.
//
// The deformation is written once over a number type `Real`: `float` for one point, `Float4` for
// four. Every operation of a `Float4` is the same IEEE operation on each lane that the `float` code
// does once, in the same order, so a point comes out with the same bits whether it went alone or
// with three others. What cannot be done side by side (a library sine, a look-up in a table, a rare
// branch) is done lane by lane through the helpers at the end, with the code for one point; a rare
// branch costs nothing in four where no lane takes it.
//
// `Point3x4` holds four points, one to a lane, with the operators of `Point3`; a `Point3` stands in
// for four copies of itself wherever a `Point3x4` is wanted.

#pragma once

#include <array>
#include <cmath>
#include <type_traits>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"

namespace vantor::carnelle {

/// Four floats in one register; arithmetic works lane by lane, and a float stands for four copies.
using Float4 = float __attribute__((vector_size(16)));

/// Four ints in one register.
using Int4 = int __attribute__((vector_size(16)));

/// What comparing two `Float4` gives: all bits set in a lane where it holds, none elsewhere.
using Mask4 = Int4;

inline constexpr int kLaneCount = 4;

/// `v` in every lane, with its sign even when it is zero.
inline Float4 Broadcast(float v) { return Float4{v, v, v, v}; }

struct Point3x4 {
  Float4 x{};
  Float4 y{};
  Float4 z{};

  Point3x4() = default;
  Point3x4(Float4 x, Float4 y, Float4 z) : x(x), y(y), z(z) {}
  /// The same point in every lane. Not explicit, so that a point given once for all mixes with
  /// four.
  Point3x4(const Point3& p) : x(Broadcast(p.x)), y(Broadcast(p.y)), z(Broadcast(p.z)) {}
};

// The host's forms for one point stay in view beside these, also for braced arguments.
using vantor::Cross;
using vantor::Dot;
using vantor::Length;
using vantor::operator+;
using vantor::operator-;
using vantor::operator*;

inline Point3x4 operator+(const Point3x4& a, const Point3x4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point3x4 operator-(const Point3x4& a, const Point3x4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point3x4 operator*(const Point3x4& a, Float4 s) { return {a.x * s, a.y * s, a.z * s}; }
inline Point3x4 operator*(Float4 s, const Point3x4& a) { return a * s; }

inline Float4 Dot(const Point3x4& a, const Point3x4& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Point3x4 Cross(const Point3x4& a, const Point3x4& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Four points through one transform, each as `Point3 * Matrix3` takes it.
inline Point3x4 operator*(const Point3x4& p, const Matrix3& m) {
  return p.x * m[0] + p.y * m[1] + p.z * m[2] + m[3];
}

/// The correctly rounded square root of each lane, as `std::sqrt` gives it.
inline Float4 Sqrt(Float4 v) {
#if defined(__SSE__)
  return __builtin_ia32_sqrtps(v);
#else
  return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

inline Float4 Length(const Point3x4& a) { return Sqrt(Dot(a, a)); }

/// The vector of a number type: `Point3` for float, `Point3x4` for `Float4`.
template <typename Real>
struct VectorOfReal {
  using Type = Point3;
};
template <>
struct VectorOfReal<Float4> {
  using Type = Point3x4;
};
template <typename Real>
using Vector3Of = typename VectorOfReal<Real>::Type;

/// `v` in every lane of a `Real`.
template <typename Real>
Real Splat(float v) {
  if constexpr (std::is_same_v<Real, float>) {
    return v;
  } else {
    return Broadcast(v);
  }
}

/// `a` where `condition` holds, `b` elsewhere. Both have been worked out already.
inline float Select(bool condition, float a, float b) { return condition ? a : b; }
inline Float4 Select(Mask4 condition, Float4 a, Float4 b) { return condition ? a : b; }
inline Float4 Select(Mask4 condition, float a, float b) {
  return condition ? Broadcast(a) : Broadcast(b);
}
inline Point3 Select(bool condition, const Point3& a, const Point3& b) { return condition ? a : b; }
inline Point3x4 Select(Mask4 condition, const Point3x4& a, const Point3x4& b) {
  return {condition ? a.x : b.x, condition ? a.y : b.y, condition ? a.z : b.z};
}

/// Whether `condition` holds in any lane.
inline bool AnyLane(bool condition) { return condition; }
inline bool AnyLane(Mask4 condition) {
#if defined(__SSE__)
  return __builtin_ia32_movmskps(reinterpret_cast<Float4>(condition)) != 0;
#else
  return (condition[0] | condition[1] | condition[2] | condition[3]) != 0;
#endif
}

// One lane at a time, for what has to be done with the code for one point.

inline float Lane(float v, int) { return v; }
inline float Lane(Float4 v, int lane) { return v[lane]; }
inline Point3 Lane(const Point3& v, int) { return v; }
inline Point3 Lane(const Point3x4& v, int lane) { return {v.x[lane], v.y[lane], v.z[lane]}; }

inline void SetLane(Point3& v, int, const Point3& value) { v = value; }
inline void SetLane(Point3x4& v, int lane, const Point3& value) {
  v.x[lane] = value.x;
  v.y[lane] = value.y;
  v.z[lane] = value.z;
}

/// The value whose lane `i` is `laneValue(i)`, put together in registers.
template <typename Value, typename Function>
Value FromLanes(const Function& laneValue) {
  if constexpr (std::is_same_v<Value, Float4>) {
    return Float4{laneValue(0), laneValue(1), laneValue(2), laneValue(3)};
  } else if constexpr (std::is_same_v<Value, Point3x4>) {
    const std::array<Point3, kLaneCount> p = {laneValue(0), laneValue(1), laneValue(2),
                                              laneValue(3)};
    return {Float4{p[0].x, p[1].x, p[2].x, p[3].x}, Float4{p[0].y, p[1].y, p[2].y, p[3].y},
            Float4{p[0].z, p[1].z, p[2].z, p[3].z}};
  } else {
    return laneValue(0);
  }
}

/// Calls `work(lane)` for every lane where `condition` holds.
template <typename Work>
void ForEachLaneWhere(bool condition, const Work& work) {
  if (condition) work(0);
}
template <typename Work>
void ForEachLaneWhere(Mask4 condition, const Work& work) {
  if (!AnyLane(condition)) return;
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (condition[lane]) work(lane);
  }
}

}  // namespace vantor::carnelle
