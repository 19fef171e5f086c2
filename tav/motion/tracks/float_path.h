// A track of single numbers. The figure keys its pelvis angle with one.
#pragma once

#include "tav/motion/tracks/key_list.h"

namespace vantor::tav {

inline void CopyFloatKey(float& dst, const float& src) { dst = src; }

using FloatPath = KeyList<float, CopyFloatKey>;

inline constexpr auto& InsertFloatKey = InsertKey<FloatPath>;
inline constexpr auto& DeleteFloatKey = DeleteKey<FloatPath>;
inline constexpr auto& CopyFloatPath = CopyKeys<FloatPath>;
inline constexpr auto& ExtractFloatPathRange = ExtractKeys<FloatPath>;
inline constexpr auto& SpliceFloatPathAt = SpliceKeysAt<FloatPath>;
inline constexpr auto& MergeFloatPath = MergeKeys<FloatPath>;
inline constexpr auto& ReplaceFloatPathFrom = ReplaceKeysFrom<FloatPath>;

/// The value at key parameter `u`, constant between equal keys. Outside the keys: a message on
/// standard output, nothing written, and false.
bool FloatPathSpline(const FloatPath& path, float u, float& out);

}  // namespace vantor::tav
