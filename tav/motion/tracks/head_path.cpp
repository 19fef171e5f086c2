/*
 * Samples the shared head and neck track from one span per call, with a quaternion spline for the
 * head and a scalar spline for each neck angle, and keeps the quaternions' signs and the squad
 * controls' size in step with the keys.
 */
#include "tav/motion/tracks/head_path.h"

#include "host/geom/assertion.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/tracks/key_spline.h"

namespace vantor::tav {

void HeadPathEval(const HeadPath& path, HeadPathKey& out, float u, int neckValues) {
  const auto span = ClampedSplineSpan(u, path.Count());
  if (!span) return;
  assert1(u < static_cast<float>(path.Count()));
  out.quat = QuatSplineOf(path, *span, &HeadPathKey::quat, path.squads);
  // Neck angles from `neckValues` on keep whatever `out` held before.
  for (int i = 0; i < neckValues; ++i) {
    out.neck[i] = SplineOf(path, *span, [i](const HeadPathKey& key) { return key.neck[i]; });
  }
}

void HeadPathFixQuatSigns(HeadPath& path) {
  FixQuatSigns(path, &HeadPathKey::quat);
  path.squads.Resize(path.Count());
}

void HeadPathRotateEuler(Vec4& quat, float aboutY, float aboutZ, float aboutX) {
  // One call per axis fixes the order y, z, x; rotations do not commute, so reordering these calls
  // changes the pose.
  quat_rotate_euler(quat, {0, aboutY, 0});
  quat_rotate_euler(quat, {0, 0, aboutZ});
  quat_rotate_euler(quat, {aboutX, 0, 0});
}

void HeadPathEulerQuat(Vec4& quat, float aboutY, float aboutZ, float aboutX) {
  // The default Vec4 serves as the identity here, so the old value of `quat` has no effect.
  quat = {};
  HeadPathRotateEuler(quat, aboutY, aboutZ, aboutX);
}

}  // namespace vantor::tav
