/*
 * Converts turning keys between angles and quaternions, evaluates the track in either form, and
 * edits its yaw. Whoever changes the angles must rebuild the quaternions key by key and then call
 * `FixBodyRotQuatSigns` for the whole path, as `ReplaceBodyRotKeepYaw` does.
 */
#include "tav/motion/tracks/body_rot_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tav/motion/math/angles.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/tracks/key_spline.h"
#include "tav/motion/tracks/key_times.h"

namespace vantor::tav {
namespace {

// Unwrapping uses the true pi, unlike the angle helpers.
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2 * kHalfTurn;

// Beyond this a yaw is reduced in one step: a huge one would not change by subtracting a turn.
constexpr int kMaxUnwrapTurns = 1000;

// With `previous` 0, a yaw of 7 loses one turn and becomes about 0.72. A NaN fails the comparison
// and is returned at once. An infinite yaw has no remainder, so it ends as `previous`.
float UnwrappedYaw(float yaw, float previous) {
  const float side = yaw > previous ? 1.0f : -1.0f;
  for (int turns = 0; turns < kMaxUnwrapTurns; ++turns) {
    if (!(side * (yaw - previous) > kHalfTurn)) return yaw;
    yaw -= side * kFullTurn;
  }
  if (!std::isfinite(previous)) return yaw;
  const double rest = std::remainder(static_cast<double>(yaw) - previous, kFullTurn);
  return std::isfinite(rest) ? static_cast<float>(previous + rest) : previous;
}

// The yaw at `time`, linear in the key parameter along the shorter turn.
float YawAt(const BodyRotPath& path, TimeValue time) {
  const int key = GraphKeyIndexAtFrame(path.graph, time);
  const float yaw = path.keys[key].rot.y;
  if (path.Frame(key) == time) return yaw;
  const float fraction = GraphUAtFrame(path.graph, time) - static_cast<float>(key);
  return mth_lerp_angle(yaw, path.Clamped(key + 1).rot.y, fraction);
}

}  // namespace

// Assigning the whole struct and putting the flag back means that a field added later is copied
// too.
void CopyBodyRotKey(BodyRotKey& dst, const BodyRotKey& src) {
  const bool freeform = dst.freeform;
  dst = src;
  dst.freeform = freeform;
}

void BodyRotKeyRotToQuat(BodyRotKey& key) {
  key.quat = QuatOf(RotationXZY(key.rot.y, key.rot.z, key.rot.x));
}

// The angles must go in the same order as in `BodyRotKeyRotToQuat`, or a round trip would change
// the rotation.
void BodyRotKeyQuatToRot(BodyRotKey& key) {
  Mat4ToAnglesXZY(key.rot.y, key.rot.z, key.rot.x, QuatMatrix(key.quat));
}

bool BodyRotPathQuatSpline(const BodyRotPath& path, float u, Vec4& out) {
  const auto span = FindSplineSpan(u, path.Count(), "BodyRotPathQuatSpline");
  if (!span) return false;
  out = QuatSplineOf(path, *span, &BodyRotKey::quat, path.squads);
  return true;
}

bool BodyRotPathRotSpline(const BodyRotPath& path, float u, Vec4& out) {
  const auto span = FindSplineSpan(u, path.Count(), "BodyRotPathRotSpline spline");
  if (!span) return false;
  // Each angle is interpolated as a plain number. Yaws of 3.1 and -3.1 would sweep almost a full
  // turn, so the yaws should be unwrapped first.
  for (const int axis : {0, 1, 2}) {
    out[axis] =
        HoldingSplineOf(path, *span, [axis](const BodyRotKey& key) { return key.rot[axis]; });
  }
  return true;
}

void BodyRotMatrixAt(const BodyRotPath& path, float u, Vec4& quat, Mat4& matrix) {
  // Outside the keys `quat` keeps the caller's value, and the matrix is made from that.
  BodyRotPathQuatSpline(path, u, quat);
  QuatToMat4(quat, matrix);
}

void InterpBodyRotYaw(const BodyRotPath& path, int i, TimeValue time, FootState mode, float& out) {
  if (path.Empty()) return;
  const int start = mode == FootState::kLift ? i : i - 1;
  // Both ends are clamped separately. For key 0 and a touch, -1 and 0 both become 0, which gives
  // that key's own yaw.
  const int from = std::clamp(start, 0, path.Count() - 1);
  const int to = std::clamp(start + 1, 0, path.Count() - 1);
  const double fraction = TimeFraction(time, path.Frame(from), path.Frame(to));
  out = mth_lerp_angle(path.keys[from].rot.y, path.keys[to].rot.y, static_cast<float>(fraction));
}

void UnwrapBodyRotYaw(BodyRotPath& path) {
  // Goes forward because each key is compared with a predecessor already unwrapped: 3, -3 becomes
  // 3, 3.28. The quaternions stay as they are.
  for (int i = 1; i < path.Count(); ++i) {
    path.keys[i].rot.y = UnwrappedYaw(path.keys[i].rot.y, path.keys[i - 1].rot.y);
  }
}

void FixBodyRotQuatSigns(BodyRotPath& path) {
  FixQuatSigns(path, &BodyRotKey::quat);
  path.squads.Resize(path.Count());
}

void ReplaceBodyRotKeepYaw(BodyRotPath& path, const BodyRotPath& other, TimeValue a, TimeValue b) {
  // The copy must come first, since the next line overwrites the yaws that are sampled below at
  // the new keys' frames.
  const BodyRotPath old = path;
  CopyBodyRotPath(path, other);
  for (const int i : KeysWithin(path.graph, a, b)) {
    if (!old.Empty()) path.keys[i].rot.y = YawAt(old, path.Frame(i));
    BodyRotKeyRotToQuat(path.keys[i]);
  }
  FixBodyRotQuatSigns(path);
}

}  // namespace vantor::tav
