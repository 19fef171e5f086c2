// Vec4: the motion library's point, direction and quaternion.
//
// Components are stored as floats; sums of products are formed in double. The figure's frame has y
// up and the ground in the x-z plane.
//
// What happens to w. Geometry is done on x, y and z, and w rides along:
//  - the operators and the value-returning functions give their result the w of their FIRST vector;
//  - the `Vec4...` operations that write through an output leave the output's w as it was;
//  - only `==`, `Vec4Dot`, `Vec4Copy` and the product with a Mat4 look at w.
// So the difference of two points still has w = 1: take its `Dot3`, not its `Vec4Dot`, and turn it
// with `TransformDirection`. Quaternion algebra, on all four components, is in quaternion.h.
#pragma once

#include "host/geom/point3.h"

namespace vantor::tav {

/// Three floats with no w: the host's own point type.
using Vector3 = Point3;

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 1;

  /// The origin as a point, the identity as a quaternion.
  constexpr Vec4() = default;
  constexpr Vec4(float x, float y, float z, float w = 1) : x(x), y(y), z(z), w(w) {}
  explicit Vec4(const Vector3& p, float w = 1) : x(p.x), y(p.y), z(p.z), w(w) {}

  /// Component 0 to 3.
  constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
  constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

  /// Exact, on all four components.
  constexpr bool operator==(const Vec4&) const = default;

  Vector3 Xyz() const { return {x, y, z}; }

  /// Takes x, y and z from `v` and keeps w.
  constexpr Vec4& SetXyz(const Vec4& v) { return *this = {v.x, v.y, v.z, w}; }
};

inline constexpr Vec4 kUnitX{1, 0, 0};  ///< Where the figure faces.
inline constexpr Vec4 kUnitY{0, 1, 0};  ///< Up.
inline constexpr Vec4 kUnitZ{0, 0, 1};  ///< To the figure's right.

/// A vector from components worked out in double, each rounded once.
constexpr Vec4 RoundedVec4(double x, double y, double z, double w = 1) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
          static_cast<float>(w)};
}

constexpr Vec4 operator+(const Vec4& a, const Vec4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w};
}
constexpr Vec4 operator-(const Vec4& a, const Vec4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w};
}
constexpr Vec4 operator-(const Vec4& v) { return {-v.x, -v.y, -v.z, v.w}; }
constexpr Vec4 operator*(const Vec4& v, double s) {
  return RoundedVec4(v.x * s, v.y * s, v.z * s, v.w);
}
constexpr Vec4 operator*(double s, const Vec4& v) { return v * s; }
constexpr Vec4 operator/(const Vec4& v, double s) {
  return RoundedVec4(v.x / s, v.y / s, v.z / s, v.w);
}
constexpr Vec4& operator+=(Vec4& a, const Vec4& b) { return a = a + b; }
constexpr Vec4& operator-=(Vec4& a, const Vec4& b) { return a = a - b; }
constexpr Vec4& operator*=(Vec4& v, double s) { return v = v * s; }
constexpr Vec4& operator/=(Vec4& v, double s) { return v = v / s; }

/// The dot product of x, y and z alone.
constexpr float Dot3(const Vec4& a, const Vec4& b) {
  return static_cast<float>(double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z);
}

/// The dot product of all four components: for two points it is 1 more than `Dot3`.
constexpr float Vec4Dot(const Vec4& a, const Vec4& b) {
  return static_cast<float>(double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z +
                            double{a.w} * b.w);
}

constexpr Vec4 Cross(const Vec4& a, const Vec4& b) {
  return RoundedVec4(double{a.y} * b.z - double{a.z} * b.y, double{a.z} * b.x - double{a.x} * b.z,
                     double{a.x} * b.y - double{a.y} * b.x, a.w);
}

/// a + (b - a)·t; not clamped.
constexpr Vec4 Lerp(const Vec4& a, const Vec4& b, double t) {
  const auto blend = [t](double from, double to) { return from + (to - from) * t; };
  return RoundedVec4(blend(a.x, b.x), blend(a.y, b.y), blend(a.z, b.z), a.w);
}

/// `v` dropped onto the ground plane: y becomes 0.
constexpr Vec4 OnGround(const Vec4& v) { return {v.x, 0, v.z, v.w}; }

/// The length of x, y and z.
float Vec4Length(const Vec4& v);
float Vec4Distance(const Vec4& a, const Vec4& b);

/// `v` at unit length; the zero vector stays zero.
Vec4 Normalized(const Vec4& v);

/// `v` turned by MINUS `angle` about `axis` (of any length): a quarter turn about +z takes +x to
/// -y. To turn a onto b, pass the axis b × a. A zero axis gives v·cos(angle).
Vec4 RotatedAboutAxis(const Vec4& v, const Vec4& axis, float angle);

// The forms that write through an output, which may be one of the inputs.

constexpr Vec4& Vec4Reset(Vec4& v) { return v = {}; }
constexpr void Vec4Copy(Vec4& dst, const Vec4& src) { dst = src; }
constexpr Vec4& Vec4Scale(float factor, Vec4& v) { return v *= factor; }
constexpr void Vec4Add(const Vec4& a, const Vec4& b, Vec4& out) { out.SetXyz(a + b); }
constexpr void Vec4Sub(const Vec4& a, const Vec4& b, Vec4& out) { out.SetXyz(a - b); }
constexpr void Vec4Cross(const Vec4& a, const Vec4& b, Vec4& out) { out.SetXyz(Cross(a, b)); }
inline void Vec4Normalize(Vec4& v) { v = Normalized(v); }
inline void Vec4RotateAboutAxis(const Vec4& v, const Vec4& axis, float angle, Vec4& out) {
  out.SetXyz(RotatedAboutAxis(v, axis, angle));
}

/// The unit direction `down` radians below the ground plane and `around` radians about y from +z
/// toward +x. Sets w to 1.
void Vec4FromAngles(float down, float around, Vec4& out);

/// The inverse, for a unit vector; one that rounding left slightly long is taken as vertical.
void Vec4ToAngles(float& down, float& around, const Vec4& v);

}  // namespace vantor::tav
