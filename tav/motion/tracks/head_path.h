// The one track that the head and the neck share: a key of either holds both.
#pragma once

#include "tav/motion/math/squad_controls.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/chain_path.h"
#include "tav/motion/tracks/key_list.h"

namespace vantor::tav {

struct HeadPathKey {
  Vec4 quat;  ///< Orientation of the head.
  ChainKey neck;

  bool operator==(const HeadPathKey&) const = default;
};

inline void CopyHeadPathKey(HeadPathKey& dst, const HeadPathKey& src) { dst = src; }

struct HeadPath : KeyList<HeadPathKey, CopyHeadPathKey> {
  SquadControls squads;  ///< Of the head's quaternions, kept between evaluations.
};

inline constexpr auto& InsertHeadPathKey = InsertKey<HeadPath>;
inline constexpr auto& DeleteHeadPathKey = DeleteKey<HeadPath>;
inline constexpr auto& CopyHeadPath = CopyKeys<HeadPath>;
inline constexpr auto& ExtractHeadPathRange = ExtractKeys<HeadPath>;
inline constexpr auto& SpliceHeadPathAt = SpliceKeysAt<HeadPath>;
inline constexpr auto& MergeHeadPath = MergeKeys<HeadPath>;
inline constexpr auto& ReplaceHeadPathFrom = ReplaceKeysFrom<HeadPath>;

/// The head's orientation and the first `neckValues` neck angles at key parameter `u`, which must
/// not lie beyond the keys. An empty path writes nothing.
void HeadPathEval(const HeadPath& path, HeadPathKey& out, float u, int neckValues);

/// Negates quaternions so that each lies in its predecessor's hemisphere.
void HeadPathFixQuatSigns(HeadPath& path);

/// Turns `quat` about its own y, z and x axes, in that order; radians.
void HeadPathRotateEuler(Vec4& quat, float aboutY, float aboutZ, float aboutX);

/// The same turns, from the identity.
void HeadPathEulerQuat(Vec4& quat, float aboutY, float aboutZ, float aboutX);

}  // namespace vantor::tav
