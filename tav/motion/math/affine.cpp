/*
 * Implements the out-of-line `mth_` operations on top of the `Mat4` and `Vec4` ones, computing
 * each result before its output is written.
 */
#include "tav/motion/math/affine.h"

#include "tav/motion/math/angles.h"
#include "tav/motion/math/constants.h"

namespace vantor::tav {
namespace {

/// `m` with the fourth column of a transform, whatever it held there.
Mat4 AsAffine(Mat4 m) {
  m[0].w = m[1].w = m[2].w = 0;
  m[3].w = 1;
  return m;
}

}  // namespace

void mth_mult_mtx(const Mat4& a, const Mat4& b, Mat4& out) { out = AsAffine(a) * AsAffine(b); }

void mth_transform_point(const Vector3& p, const Mat4& m, Vector3& out) {
  out = (Vec4{p} * m).Xyz();
}

void mth_transform_vec_mat3(const Vector3& v, const Mat3& m, Vector3& out) {
  out = (Vec4{v} * m).Xyz();
}

float mth_length_vec(const Vector3& v) { return Vec4Length(Vec4{v}); }

float mth_normalize_vec(const Vec4& v, Vec4& out) {
  const float length = Vec4Length(v);
  if (length > kZeroTolerance) out.SetXyz(v / length);
  return length;
}

float mth_normalize_vec(const Vector3& v, Vector3& out) {
  // Starts from `out`, since the other overload writes nothing for a vector too short to
  // normalise; `out` then gets its own value back.
  Vec4 unit{out};
  const float length = mth_normalize_vec(Vec4{v}, unit);
  out = unit.Xyz();
  return length;
}

// The clamp in `mth_acos` turns a dot product rounded just above 1 into an angle of 0 instead of
// NaN.
float mth_angle_between_vec(const Vec4& a, const Vec4& b) { return mth_acos(Dot3(a, b)); }

}  // namespace vantor::tav
