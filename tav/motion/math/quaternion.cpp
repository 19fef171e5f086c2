/*
 * Multiplies, inverts and interpolates quaternions and converts them to and from matrices.
 * Arithmetic is widened to double and rounded on return. Squad control points are built from the
 * logarithm, exponential and product, and `Squad` itself is three calls of `Slerp`.
 */
#include "tav/motion/math/quaternion.h"

#include <cmath>

#include "tav/motion/math/constants.h"

namespace vantor::tav {
namespace {

/// A quaternion's components, widened for arithmetic.
struct Wide {
  explicit Wide(const Vec4& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

  double VectorNorm() const { return std::sqrt(x * x + y * y + z * z); }
  double SquaredNorm() const { return x * x + y * y + z * z + w * w; }

  double x, y, z, w;
};

/// ka·a + kb·b, on all four components.
Vec4 Combination(double ka, const Vec4& a, double kb, const Vec4& b) {
  return RoundedVec4(ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z,
                     ka * a.w + kb * b.w);
}

int LargestDiagonal(const Mat4& m) {
  const int axis = m[1][1] > m[0][0] ? 1 : 0;
  return m[2][2] > m[axis][axis] ? 2 : axis;
}

}  // namespace

Vec4 QuatProduct(const Vec4& first, const Vec4& second) {
  const Wide a(first), b(second);
  return RoundedVec4(
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

Vec4 QuatInverse(const Vec4& q) {
  const double norm = Wide(q).SquaredNorm();
  return RoundedVec4(-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm);
}

Vec4 QuatExp(const Vec4& v) {
  const double angle = Wide(v).VectorNorm();
  // sin(angle) / angle tends to 1, so a tiny angle takes that limit and a zero vector gives the
  // identity instead of 0 / 0.
  const double k = angle > kZeroTolerance ? std::sin(angle) / angle : 1;
  return RoundedVec4(k * v.x, k * v.y, k * v.z, std::cos(angle));
}

Vec4 QuatLog(const Vec4& q) {
  const double sine = Wide(q).VectorNorm();
  // atan2 gives an angle in [0, π] and, unlike acos, accepts a w that rounding has pushed past 1.
  const double k = sine > 0 ? std::atan2(sine, double{q.w}) / sine : 0;
  return RoundedVec4(k * q.x, k * q.y, k * q.z, 0);
}

Mat4 QuatMatrix(const Vec4& q) {
  const auto [x, y, z, w] = Wide(q);
  // Dividing by the squared norm cancels the length of q: (0, 0, 2, 0) has s = 0.5 and still gives
  // a half turn about z.
  const double s = 2 / Wide(q).SquaredNorm();
  return {RoundedVec4(1 - s * (y * y + z * z), s * (x * y - w * z), s * (x * z + w * y), 0),
          RoundedVec4(s * (x * y + w * z), 1 - s * (x * x + z * z), s * (y * z - w * x), 0),
          RoundedVec4(s * (x * z - w * y), s * (y * z + w * x), 1 - s * (x * x + y * y), 0),
          {}};
}

// The diagonal gives one component, and the others follow from it by a division; so start from one
// that is known to be large.
Vec4 QuatOf(const Mat4& m) {
  const auto at = [&](int row, int column) { return double{m[row][column]}; };
  if (const double trace = at(0, 0) + at(1, 1) + at(2, 2); trace > 0) {
    // The root is 2w, here above 1, so the division is well conditioned. The identity has trace 3,
    // root 2 and w = 1.
    const double root = std::sqrt(trace + 1), s = 0.5 / root;
    return RoundedVec4((at(2, 1) - at(1, 2)) * s, (at(0, 2) - at(2, 0)) * s,
                       (at(1, 0) - at(0, 1)) * s, root / 2);
  }
  // With a trace of 0 or less, w is at most 1/2 in size, so for a rotation the largest of x, y and
  // z is at least 1/2. A half turn about x has the diagonal (1, -1, -1), which picks i = 0, root 2
  // and x = 1.
  const int i = LargestDiagonal(m), j = (i + 1) % 3, k = (j + 1) % 3;
  const double root = std::sqrt(at(i, i) - (at(j, j) + at(k, k)) + 1), s = 0.5 / root;
  double v[3];
  v[i] = root / 2;
  v[j] = (at(j, i) + at(i, j)) * s;
  v[k] = (at(k, i) + at(i, k)) * s;
  return RoundedVec4(v[0], v[1], v[2], (at(k, j) - at(j, k)) * s);
}

Vec4 Slerp(const Vec4& q1, const Vec4& q2, float t) {
  const double cosine = Vec4Dot(q1, q2), rest = 1.0 - t;
  // Both special cases must precede the general one: sin(arc) nears 0 at either end, and acos has
  // no value for a cosine that rounding took outside [-1, 1].
  if (1 + cosine <= kZeroTolerance) {
    const Vec4 perpendicular{-q1.y, q1.x, -q1.w, q1.z};
    return Combination(std::sin(rest * kHalfPi), q1, std::sin(t * kHalfPi), perpendicular);
  }
  if (1 - cosine <= kZeroTolerance) return Combination(rest, q1, t, q2);  // The chord is the arc.
  const double arc = std::acos(cosine), sine = std::sin(arc);
  return Combination(std::sin(rest * arc) / sine, q1, std::sin(t * arc) / sine, q2);
}

Vec4 SquadControl(const Vec4& q, const Vec4& next, const Vec4& prev) {
  const auto tangentToward = [inverse = QuatInverse(q)](const Vec4& key) {
    return QuatLog(QuatProduct(inverse, key));
  };
  // Vec4's operators will do here, as `QuatExp` does not read w. Neighbours at equal and opposite
  // turns from q cancel, and the control point is q itself.
  return QuatProduct(q, QuatExp((tangentToward(next) + tangentToward(prev)) * -0.25));
}

Vec4 Squad(const Vec4& q1, const Vec4& s1, const Vec4& s2, const Vec4& q2, float t) {
  // The last weight is 0 at both ends, so the curve meets the keys there, and peaks at 0.5 for t =
  // 0.5.
  return Slerp(Slerp(q1, q2, t), Slerp(s1, s2, t), static_cast<float>(2.0 * t * (1.0 - t)));
}

void QuatToMat4(const Vec4& q, Mat4& m) { m.SetRotation(QuatMatrix(q)); }

void QuatRotateByMat4(const Mat4& m, const Vec4& q, Vec4& out) { out = QuatOf(QuatMatrix(q) * m); }

}  // namespace vantor::tav
