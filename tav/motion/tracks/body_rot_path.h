// The Body Turning track.
//
// A key holds its rotation twice. Playback interpolates the quaternions; the automatic passes work
// on the angles, above all the yaw, and rebuild the quaternions from them.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/squad_controls.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/foot_state.h"
#include "tav/motion/tracks/key_list.h"

namespace vantor::tav {

struct BodyRotKey {
  Vec4 quat;
  Vec4 offsetQuat;  ///< The rotation relative to the one that the footsteps alone would give.
  Vec4 rot;         ///< Radians: the lean about x, then the pitch about z, then the yaw about y.
  FootState state = FootState::kTouch;
  bool freeform = false;  ///< Shown by PrintBodyRotPath.

  bool operator==(const BodyRotKey&) const = default;
};

/// Copies all but `freeform`.
void CopyBodyRotKey(BodyRotKey& dst, const BodyRotKey& src);

struct BodyRotPath : KeyList<BodyRotKey, CopyBodyRotKey> {
  SquadControls squads;  ///< Of the quaternions, kept between evaluations.
};

inline constexpr auto& InsertBodyRotKey = InsertKey<BodyRotPath>;
inline constexpr auto& DeleteBodyRotKey = DeleteKey<BodyRotPath>;
inline constexpr auto& DeleteBodyRotKeysInRange = DeleteKeysInRange<BodyRotPath>;
inline constexpr auto& CopyBodyRotPath = CopyKeys<BodyRotPath>;
inline constexpr auto& ExtractBodyRotPathRange = ExtractKeys<BodyRotPath>;
inline constexpr auto& SpliceBodyRotPathAt = SpliceKeysAt<BodyRotPath>;
inline constexpr auto& MergeBodyRotPath = MergeKeys<BodyRotPath>;
inline constexpr auto& ReplaceBodyRotPathFrom = ReplaceKeysFrom<BodyRotPath>;

void BodyRotKeyRotToQuat(BodyRotKey& key);

/// The yaw may come out beyond pi.
void BodyRotKeyQuatToRot(BodyRotKey& key);

/// The rotation at key parameter `u`. Outside the keys: a message on standard output, nothing
/// written, and false.
bool BodyRotPathQuatSpline(const BodyRotPath& path, float u, Vec4& out);

/// The same for the three angles; w is left.
bool BodyRotPathRotSpline(const BodyRotPath& path, float u, Vec4& out);

/// The rotation at `u` as a quaternion, and in a matrix whose translation stays.
void BodyRotMatrixAt(const BodyRotPath& path, float u, Vec4& quat, Mat4& matrix);

/// The yaw at `time`, linear along the shorter turn between key `i` and a neighbour: the next key
/// when `mode` is kLift, else the previous one. Without that neighbour, key `i`'s own.
void InterpBodyRotYaw(const BodyRotPath& path, int i, TimeValue time, FootState mode, float& out);

/// Adds whole turns so that consecutive yaws differ by at most pi.
void UnwrapBodyRotYaw(BodyRotPath& path);

/// Negates quaternions so that each lies in its predecessor's hemisphere.
void FixBodyRotQuatSigns(BodyRotPath& path);

/// `path` becomes `other`, but over [a, b] keeps its own yaw.
void ReplaceBodyRotKeepYaw(BodyRotPath& path, const BodyRotPath& other, TimeValue a, TimeValue b);

}  // namespace vantor::tav
