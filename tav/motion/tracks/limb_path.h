// The track of an arm or leg, and the splines through its keys.
//
// `u` is the key parameter that GraphUAtFrame gives. A spline that returns false has found `u`
// outside the keys, has said so on standard output, and has written nothing.
#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/math/squad_controls.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/key_list.h"
#include "tav/motion/tracks/limb_key.h"

namespace vantor::tav {

/// The control points of a limb track's rotations, kept between evaluations.
struct LimbSquads {
  SquadControls upper, relativeEnd, end;
  std::array<SquadControls, kMaxDigits> digits;
};

struct LimbPath : KeyList<LimbKey, CopyLimbKey> {
  int digits = 0;  ///< How many of each key's digits the limb has. No list operation copies it.
  LimbSquads squads;
};

using LimbPoseList = KeyList<LimbPose, CopyLimbPose>;

inline constexpr auto& InsertLimbKey = InsertKey<LimbPath>;
inline constexpr auto& DeleteLimbKey = DeleteKey<LimbPath>;
inline constexpr auto& CopyLimbPath = CopyKeys<LimbPath>;
inline constexpr auto& ExtractArmPathRange = ExtractKeys<LimbPath>;
inline constexpr auto& SpliceArmPathAt = SpliceKeysAt<LimbPath>;
inline constexpr auto& MergeLimbPath = MergeKeys<LimbPath>;
inline constexpr auto& ReplaceLimbPathFrom = ReplaceKeysFrom<LimbPath>;

/// The end in the limb's frame; w is left. Between equal keys it does not move.
bool LimbPathSplinePos(const LimbPath& path, float u, Vec4& out);

/// The keys' `figureEnd`; w is left. The curve bends only toward neighbours that follow an object,
/// since the others' ends lie in another space.
bool LimbPathSplineAltPos(const LimbPath& path, float u, Vec4& out);

/// The first joint value (all four of a four-link leg), the upper link's orientation and the
/// weight.
bool LimbPathSplineJnts(const LimbPath& path, float u, std::array<float, kMaxLimbJoints>& values,
                        Vec4& quat, float& weight, bool fourLink);

/// The clavicle angles. Any `u` will do; an empty path writes nothing.
void LimbPathSplineScalars(const LimbPath& path, float u, std::array<float, 2>& out);

/// Negates upper-link quaternions so that each lies in its predecessor's hemisphere.
void FixLimbPathQuatSigns(LimbPath& path);

/// Locks the touch and lift keys and unlocks the rest.
void MarkLimbPathLocks(LimbPath& path);

/// Pastes a leg's clip. `dst` keeps its keys up to the touch that ends the stride in progress at
/// `time`, with that stride's swing refitted to land at `end`; the keys of `src` follow from its
/// first touch on, moved by `time`.
void SpliceLimbPathAt(const LimbPath& src, LimbPath& dst, TimeValue time, TimeValue end);

/// Copies a leg's clip: `dst` becomes the keys of `src` in [from, to], moved by -shift. A foot that
/// starts the motion planted starts the clip with a touch.
void ExtractLimbPathRange(const LimbPath& src, LimbPath& dst, TimeValue shift, TimeValue from,
                          TimeValue to);

}  // namespace vantor::tav
