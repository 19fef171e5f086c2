// Mat4: the motion library's transform, and the small Mat3.
//
// Vectors are rows: a point is moved as p * m, the translation is row 3, and a * b applies a first
// and then b. Rotations are right-handed and in radians. Beware that `Mat4Mult` takes its factors
// in the opposite order to the operator and to `mth_mult_mtx`.
#pragma once

#include <array>

#include "tav/motion/math/vec4.h"

namespace vantor::tav {

struct Mat4 {
  std::array<Vec4, 4> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  /// The identity.
  constexpr Mat4() = default;
  constexpr Mat4(const Vec4& r0, const Vec4& r1, const Vec4& r2, const Vec4& r3)
      : rows{r0, r1, r2, r3} {}
  // clang-format off
  constexpr Mat4(float m00, float m01, float m02, float m03,
                 float m10, float m11, float m12, float m13,
                 float m20, float m21, float m22, float m23,
                 float m30, float m31, float m32, float m33)
      : rows{{{m00, m01, m02, m03},
              {m10, m11, m12, m13},
              {m20, m21, m22, m23},
              {m30, m31, m32, m33}}} {}
  // clang-format on

  /// Rows 0 to 2 are the axes (w = 0) and row 3 is the origin (w = 1).
  constexpr Vec4& operator[](int row) { return rows[row]; }
  constexpr const Vec4& operator[](int row) const { return rows[row]; }

  constexpr bool operator==(const Mat4&) const = default;

  constexpr const Vec4& Origin() const { return rows[3]; }

  /// Moves the origin to the x, y and z of `p`.
  constexpr void SetOrigin(const Vec4& p) { rows[3].SetXyz(p); }

  /// Takes the three axes of `m` and keeps the origin.
  constexpr void SetRotation(const Mat4& m) { *this = {m[0], m[1], m[2], rows[3]}; }
};

/// Three rows of three floats, all zero until set.
struct Mat3 {
  std::array<std::array<float, 3>, 3> rows{};

  constexpr std::array<float, 3>& operator[](int row) { return rows[row]; }
  constexpr const std::array<float, 3>& operator[](int row) const { return rows[row]; }

  constexpr bool operator==(const Mat3&) const = default;
};

/// The row `v` times `m`, on all four components: the translation counts w times.
///
/// Each component is the sum over the rows of m, from row 0 to row 3, formed in double and rounded
/// once; a product of two floats is exact in double, so this order of sums decides every bit. The
/// four sums have the same shape, and the compiler works them out two columns at a time. A pose
/// takes several hundred 4x4 products, so this is always inlined, in them and wherever a point is
/// moved: a call would cost as much as the arithmetic.
[[gnu::always_inline]] constexpr Vec4 operator*(const Vec4& v, const Mat4& m) {
  const auto column = [&](float Vec4::*component) {
    return double{v.x} * (m[0].*component) + double{v.y} * (m[1].*component) +
           double{v.z} * (m[2].*component) + double{v.w} * (m[3].*component);
  };
  return RoundedVec4(column(&Vec4::x), column(&Vec4::y), column(&Vec4::z), column(&Vec4::w));
}

/// a, then b: the full 4x4 product, a row of a at a time.
constexpr Mat4 operator*(const Mat4& a, const Mat4& b) {
  return {a[0] * b, a[1] * b, a[2] * b, a[3] * b};
}
constexpr Mat4& operator*=(Mat4& a, const Mat4& b) { return a = a * b; }

/// The x, y and z of `v` times `m`; w is kept.
Vec4 operator*(const Vec4& v, const Mat3& m);

/// `p` turned and translated by `m`, whatever its w, which is kept.
Vec4 TransformPoint(const Vec4& p, const Mat4& m);

/// `v` turned by `m` and not translated, whatever its w, which is kept.
Vec4 TransformDirection(const Vec4& v, const Mat4& m);

constexpr Mat4 Translation(float x, float y, float z) {
  return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1}};
}
constexpr Mat4 Translation(const Vec4& by) { return Translation(by.x, by.y, by.z); }
constexpr Mat4 Scaling(float x, float y, float z) {
  return {{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}};
}

Mat4 RotationX(float angle);  ///< A quarter turn takes +y to +z.
Mat4 RotationY(float angle);  ///< A quarter turn takes +z to +x, and +x to -z.
Mat4 RotationZ(float angle);  ///< A quarter turn takes +x to +y.

/// The turn by +`angle` about `axis`, which is taken to be of unit length.
Mat4 AxisRotation(const Vec4& axis, float angle);

/// `m` with its origin at zero.
constexpr Mat4 WithoutTranslation(const Mat4& m) { return {m[0], m[1], m[2], {}}; }

/// Undoes a rotation and translation; no inverse of anything that scales or shears.
Mat4 RigidInverse(const Mat4& m);

Mat4 Transposed(const Mat4& m);
Mat3 Transposed(const Mat3& m);

// The forms that write through an output, which may be one of the inputs.

constexpr Mat4& Mat4Identity(Mat4& m) { return m = {}; }
constexpr void Mat4Copy(Mat4& dst, const Mat4& src) { dst = src; }
constexpr void Mat4CopyTo(const Mat4& src, Mat4& dst) { dst = src; }
constexpr void Mat4CopyFromRot(const Mat4& src, Mat4& dst) { dst = src; }

/// b, then a.
inline void Mat4Mult(const Mat4& a, const Mat4& b, Mat4& out) { out = b * a; }
constexpr void Mat4TransformVec4(const Mat4& m, const Vec4& v, Vec4& out) { out = v * m; }
inline void Mat4InvertRigid(Mat4& out, const Mat4& m) { out = RigidInverse(m); }

/// `m` as seen from the rigid `frame`.
inline void Mat4RelativeTo(const Mat4& frame, const Mat4& m, Mat4& out) {
  out = m * RigidInverse(frame);
}
inline void Mat4AxisRotation(const Vec4& axis, float angle, Mat4& out) {
  out = AxisRotation(axis, angle);
}

/// The transpose of `AxisRotation`: the same turn for column vectors, the opposite one for rows.
void Mat3AxisRotation(const Vec4& axis, float angle, Mat3& out);

}  // namespace vantor::tav
