#include "tav/motion/limbs/hand_path.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/key_pair.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/math/spline.h"

namespace vantor::tav {
namespace {

/// A foot pitched by less than this at both ends of a span counts as flat.
constexpr double kFlatPitch = 0.1;

/// The four keys that shape a span; the span runs from `from` to `to`.
struct Controls {
  const LimbKey& before;
  const LimbKey& from;
  const LimbKey& to;
  const LimbKey& after;
  float fraction;
  int fromIndex, toIndex;

  /// Splines the number that `pick` takes from a pose.
  float Number(auto pick) const {
    return CatmullRom(pick(before.pose), pick(from.pose), pick(to.pose), pick(after.pose),
                      fraction);
  }

  /// Splines the rotation that `pick` takes from a pose, with its control points kept in `kept`.
  Vec4 Rotation(auto pick, const SquadControls& kept) const {
    return QuatSpline(pick(before.pose), pick(from.pose), pick(to.pose), pick(after.pose), fraction,
                      kept, fromIndex, toIndex);
  }

  /// The same for q1 to q2, with the neighbours q0 and q3 chosen by the caller.
  Vec4 Rotation(const Vec4& q0, const Vec4& q1, const Vec4& q2, const Vec4& q3,
                const SquadControls& kept) const {
    return QuatSpline(q0, q1, q2, q3, fraction, kept, fromIndex, toIndex);
  }
};

// A key without weight holds this quaternion in no particular space, so it must not bend the curve.
Vec4 SplineEndQuat(const Controls& keys, const SquadControls& kept) {
  const Vec4& from = keys.from.pose.endQuat;
  const Vec4& to = keys.to.pose.endQuat;
  if (keys.before.weight > 0) return keys.Rotation(keys.before.pose.endQuat, from, to, to, kept);
  return keys.Rotation(from, from, to, from, kept);
}

// A spline would make a flat foot rock, and a swing key's pitch is not that of a foot on the
// ground.
bool RollsOnTheGround(const Controls& keys) {
  const auto pitched = [](const LimbKey& key) {
    return std::abs(key.pose.endAngles[kEndPitch]) > kFlatPitch;
  };
  const auto states = {keys.before.state, keys.from.state, keys.to.state, keys.after.state};
  return (pitched(keys.from) || pitched(keys.to)) &&
         std::ranges::count(states, FootState::kTrans) == 0;
}

void SplineDigit(const Controls& keys, int digit, const SquadControls& kept, DigitPose& out) {
  out.quat = keys.Rotation([&](const LimbPose& pose) { return pose.digits[digit].quat; }, kept);
  for (int joint = 0; joint + 1 < kMaxDigitLinks; ++joint) {
    out.joints[joint] =
        keys.Number([&](const LimbPose& pose) { return pose.digits[digit].joints[joint]; });
  }
}

}  // namespace

bool HandPathSpline(const LimbPath& path, float u, LimbKey& out) {
  const auto span = FindSplineSpan(u, path.Count(), "HandPathSpline");
  if (!span) return false;
  const auto [before, from, to, after] = span->controls;
  const Controls keys{path.keys[before],
                      path.keys[from],
                      path.keys[to],
                      path.keys[after],
                      span->fraction,
                      from,
                      to};
  const LimbSquads& squads = path.squads;

  out.pose.relativeEndQuat =
      keys.Rotation([](const LimbPose& pose) { return pose.relativeEndQuat; }, squads.relativeEnd);
  out.pose.endQuat = SplineEndQuat(keys, squads.end);
  if (RollsOnTheGround(keys)) {
    out.pose.endAngles[kEndPitch] =
        keys.Number([](const LimbPose& pose) { return pose.endAngles[kEndPitch]; });
  }
  for (int digit = 0; digit < path.digits; ++digit)
    SplineDigit(keys, digit, squads.digits[digit], out.pose.digits[digit]);
  return true;
}

void LimbEvalPoseAt(const LimbPath& path, LimbKey& out, TimeValue frame) {
  if (path.Empty()) return;
  const float u = GraphUAtFrame(path.graph, frame);
  const KeyPair pair = KeyPairAt(path.graph, frame);
  const auto& from = path.keys[pair.current].pose.endAngles;
  const auto& to = path.keys[pair.next].pose.endAngles;
  std::ranges::transform(from, to, out.pose.endAngles.begin(),
                         [&](float a, float b) { return mth_lerp_float(a, b, u - pair.current); });
  HandPathSpline(path, u, out);
}

void LimbPoseBlend(const LimbPath& path, float t, int from, int to, LimbKey& out) {
  const LimbPose& a = path.keys[from].pose;
  const LimbPose& b = path.keys[to].pose;
  out.pose.relativeEndQuat = Slerp(a.relativeEndQuat, b.relativeEndQuat, t);
  std::ranges::transform(a.endAngles, b.endAngles, out.pose.endAngles.begin(),
                         [t](float start, float end) { return mth_lerp_angle(start, end, t); });
}

void LimbPathFixQuatSigns(LimbPath& path) {
  for (int i = 1; i < path.Count(); ++i) {
    const LimbPose& previous = path.keys[i - 1].pose;
    LimbPose& pose = path.keys[i].pose;
    quat_align(previous.relativeEndQuat, pose.relativeEndQuat);
    quat_align(previous.endQuat, pose.endQuat);
    for (int digit = 0; digit < path.digits; ++digit) {
      quat_align(previous.digits[digit].quat, pose.digits[digit].quat);
    }
  }
  LimbSquads& squads = path.squads;
  for (SquadControls* kept : {&squads.relativeEnd, &squads.end}) kept->Resize(path.Count());
  for (int digit = 0; digit < path.digits; ++digit) squads.digits[digit].Resize(path.Count());
}

}  // namespace vantor::tav
