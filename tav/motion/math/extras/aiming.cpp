/*
 * Splits a direction into azimuth and elevation and builds from them the matrices that aim +z
 * along it or bring it back to +z. It also keeps one camera as two file-level matrices, shared by
 * all callers. The view matrix has to be built before its inverse, which is derived from it; the
 * point transforms and getters use whatever was built last.
 */
#include "tav/motion/math/extras/aiming.h"

#include <algorithm>
#include <cmath>

#include "tav/motion/math/affine.h"
#include "tav/motion/math/angles.h"

namespace vantor::tav {
namespace {

Mat4 viewMatrix;
Mat4 unviewMatrix;

/// About y, from +z toward +x; 0 for a vertical direction.
float Azimuth(const Vector3& d) {
  const float reach = std::hypot(d.x, d.z);
  if (mth_is_zero(reach)) return 0;
  const float angle = mth_acos(d.z / reach);
  return d.x < 0 ? -angle : angle;
}

float Elevation(const Vector3& d) {
  // For a unit vector the horizontal reach is the cosine of the elevation: (0, 0.6, 0.8) gives
  // acos(0.8), about 0.64, and y supplies the sign.
  return mth_is_zero(d.y) ? 0 : std::copysign(mth_acos(std::hypot(d.x, d.z)), d.y);
}

Vec4 UnitAxis(Vec4 v) {
  mth_normalize_vec(v, v);
  return {v.x, v.y, v.z, 0};
}

}  // namespace

void mth_aim_mtx(Mat4& m, const Vector3& direction, float up, float down, float roll) {
  const float elevation = std::max(-down, std::min(Elevation(direction), up));
  // A positive turn about x lowers +z, hence the minus.
  m = RotationZ(roll) * RotationX(-elevation) * RotationY(Azimuth(direction));
}

void mth_unaim_mtx(Mat4& m, const Vector3& direction) {
  m = RotationY(-Azimuth(direction)) * RotationX(Elevation(direction));
}

void mth_set_view(const Vector3& eye, const Vector3& target, bool view, bool inverse) {
  if (view || inverse) mth_build_view_mtx(eye, target);
  if (inverse) mth_build_unview_mtx(eye, target);
}

void mth_build_view_mtx(const Vector3& eye, const Vector3& target) {
  const Vec4 ahead = UnitAxis(Vec4{target - eye});
  const Vec4 side = UnitAxis(Cross(ahead, kUnitY));
  viewMatrix = RigidInverse({side, UnitAxis(Cross(side, ahead)), ahead, Vec4{eye}});
}

void mth_build_unview_mtx(const Vector3& eye, const Vector3& /*target*/) {
  // Only the rotation comes from the stored view, so `eye` must be the one it was built with.
  unviewMatrix = Transposed(WithoutTranslation(viewMatrix));
  unviewMatrix.SetOrigin(Vec4{eye});
}

void mth_view_point(const Vector3& p, Vector3& out) { mth_transform_point(p, viewMatrix, out); }

void mth_unview_point(const Vector3& p, Vector3& out) { mth_transform_point(p, unviewMatrix, out); }

void mth_get_view_mtx(Mat4& m) { m = viewMatrix; }

void mth_get_unview_mtx(Mat4& m) { m = unviewMatrix; }

}  // namespace vantor::tav
