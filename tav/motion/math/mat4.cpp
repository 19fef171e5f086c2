/*
 * Builds rotations, applies matrices to row vectors and inverts or transposes them. Sines and
 * cosines are worked out in double and rounded to float once, as entries. The functions return new
 * values and keep no state, so a caller may assign a result over its own input.
 */
#include "tav/motion/math/mat4.h"

#include <cmath>

namespace vantor::tav {
namespace {

struct CosSin {
  float cos, sin;
};

CosSin OnUnitCircle(double angle) {
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

/// x, y and z of `v` times `m`, with the translation counted `weight` times.
Vec4 TransformWeighted(const Vec4& v, float weight, const Mat4& m) {
  // `weight` stands in for w in the product only. The difference of two points still has w = 1,
  // yet with weight 0 it is not translated, and its w comes back as 1.
  return Vec4{v}.SetXyz(Vec4{v.x, v.y, v.z, weight} * m);
}

template <int kSize, typename Matrix>
Matrix TransposedSquare(const Matrix& m) {
  Matrix result;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) result[row][column] = m[column][row];
  }
  return result;
}

}  // namespace

Vec4 operator*(const Vec4& v, const Mat3& m) {
  const auto column = [&](int j) { return Vec4{m[0][j], m[1][j], m[2][j]}; };
  return {Dot3(v, column(0)), Dot3(v, column(1)), Dot3(v, column(2)), v.w};
}

Vec4 TransformPoint(const Vec4& p, const Mat4& m) { return TransformWeighted(p, 1, m); }

Vec4 TransformDirection(const Vec4& v, const Mat4& m) { return TransformWeighted(v, 0, m); }

Mat4 RotationX(float angle) {
  const auto [c, s] = OnUnitCircle(angle);
  // The empty last row is Vec4's default (0, 0, 0, 1), a zero origin, and not four zeros.
  return {{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {}};
}

Mat4 RotationY(float angle) {
  const auto [c, s] = OnUnitCircle(angle);
  return {{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {}};
}

Mat4 RotationZ(float angle) {
  const auto [c, s] = OnUnitCircle(angle);
  return {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {}};
}

// Rodrigues' formula.
Mat4 AxisRotation(const Vec4& axis, float angle) {
  const double x = axis.x, y = axis.y, z = axis.z;
  const double c = std::cos(double{angle}), s = std::sin(double{angle}), d = 1 - c;
  return {RoundedVec4(c + x * x * d, x * y * d + z * s, x * z * d - y * s, 0),
          RoundedVec4(x * y * d - z * s, c + y * y * d, y * z * d + x * s, 0),
          RoundedVec4(x * z * d + y * s, y * z * d - x * s, c + z * z * d, 0),
          {}};
}

void Mat3AxisRotation(const Vec4& axis, float angle, Mat3& out) {
  const Mat4 turn = AxisRotation(axis, angle);
  // Column i of the row-vector turn becomes row i here, which reverses the turn when a row is
  // multiplied by `out`.
  for (int i = 0; i < 3; ++i) out[i] = {turn[0][i], turn[1][i], turn[2][i]};
}

Mat4 RigidInverse(const Mat4& m) {
  // The transpose undoes the turn only while the axes are unit and perpendicular. The new origin
  // is the old one measured along those axes and negated: a quarter turn about z with origin (5,
  // 0, 0) gives (0, 5, 0), which brings the old origin back to zero.
  const Vec4& origin = m.Origin();
  return {{m[0].x, m[1].x, m[2].x, 0},
          {m[0].y, m[1].y, m[2].y, 0},
          {m[0].z, m[1].z, m[2].z, 0},
          {-Dot3(origin, m[0]), -Dot3(origin, m[1]), -Dot3(origin, m[2]), 1}};
}

Mat4 Transposed(const Mat4& m) { return TransposedSquare<4>(m); }

Mat3 Transposed(const Mat3& m) { return TransposedSquare<3>(m); }

}  // namespace vantor::tav
