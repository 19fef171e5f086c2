// Quaternion algebra, the link to rotation matrices, and spherical interpolation.
//
// A quaternion is a Vec4 with w as its scalar part. Its matrix is the usual column-vector one, used
// here on rows, so p * QuatMatrix(q) turns p by the CONJUGATE of q. In return products read in the
// same order as matrices: QuatProduct(a, b) is a, then b. Nothing here normalises its result.
// Vec4's own operators leave w alone and are not for quaternions.
#pragma once

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// The same rotation from the other side of the sphere: all four components negated.
constexpr Vec4 QuatNegated(const Vec4& q) { return {-q.x, -q.y, -q.z, -q.w}; }

/// Whichever of ±q lies nearer `ref`, so that interpolation from `ref` goes the short way.
constexpr Vec4 QuatAligned(const Vec4& ref, const Vec4& q) {
  return Vec4Dot(ref, q) < 0 ? QuatNegated(q) : q;
}

/// The Hamilton product: a, then b.
Vec4 QuatProduct(const Vec4& a, const Vec4& b);

/// `q` must not be zero.
Vec4 QuatInverse(const Vec4& q);

/// The exponential of the vector part of `v`.
Vec4 QuatExp(const Vec4& v);

/// The logarithm of a unit quaternion, with w = 0; zero when the vector part is.
Vec4 QuatLog(const Vec4& q);

/// The rotation of `q` (of any length but zero), with no translation.
Mat4 QuatMatrix(const Vec4& q);

/// The unit quaternion, of either sign, of the 3x3 part of `m`.
Vec4 QuatOf(const Mat4& m);

/// Along the great circle from q1 (t = 0) to q2 (t = 1), the long way if their dot product is
/// negative. Opposite inputs have no such circle: the path then ends on a perpendicular of q1.
Vec4 Slerp(const Vec4& q1, const Vec4& q2, float t);

/// The control point that makes `Squad` pass smoothly through key `q`.
Vec4 SquadControl(const Vec4& q, const Vec4& next, const Vec4& prev);

/// The spherical cubic from key q1 to key q2 with their control points s1 and s2.
Vec4 Squad(const Vec4& q1, const Vec4& s1, const Vec4& s2, const Vec4& q2, float t);

// The forms that write through an output, which may be one of the inputs.

constexpr void quat_copy(Vec4& dst, const Vec4& src) { dst = src; }
constexpr void quat_align(const Vec4& ref, Vec4& q) { q = QuatAligned(ref, q); }
inline void quat_mult(const Vec4& a, const Vec4& b, Vec4& out) { out = QuatProduct(a, b); }
inline void quat_inverse(const Vec4& q, Vec4& out) { out = QuatInverse(q); }
inline void quat_exp(const Vec4& v, Vec4& out) { out = QuatExp(v); }
inline void quat_log(const Vec4& q, Vec4& out) { out = QuatLog(q); }
inline void quat_slerp(const Vec4& q1, const Vec4& q2, Vec4& out, float t) {
  out = Slerp(q1, q2, t);
}
inline void quat_slerp_squad(const Vec4& q1, const Vec4& q2, float t, Vec4& out) {
  out = Slerp(q1, q2, t);
}
inline void quat_squad_inner(const Vec4& q, const Vec4& next, const Vec4& prev, Vec4& out) {
  out = SquadControl(q, next, prev);
}
inline void quat_squad(const Vec4& q1, const Vec4& s1, const Vec4& s2, const Vec4& q2, Vec4& out,
                       float t) {
  out = Squad(q1, s1, s2, q2, t);
}

inline void mtx_to_quat(const Mat4& m, Vec4& q) { q = QuatOf(m); }
inline void Mat4ToQuat(const Mat4& m, Vec4& q) { q = QuatOf(m); }

/// Replaces the rotation of `m` and keeps its origin.
void QuatToMat4(const Vec4& q, Mat4& m);

/// The rotation of `q`, then that of `m`; the sign of the result does not follow that of `q`.
void QuatRotateByMat4(const Mat4& m, const Vec4& q, Vec4& out);

}  // namespace vantor::tav
