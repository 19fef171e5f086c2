// The track of a spine or tail: three angles for each link.
#pragma once

#include <array>

#include "tav/motion/tracks/key_list.h"

namespace vantor::tav {

inline constexpr int kMaxChainLinks = 5;
inline constexpr int kValuesPerChainLink = 3;
inline constexpr int kMaxChainValues = kMaxChainLinks * kValuesPerChainLink;

/// Radians. Link k turns about x by value 3k + 1, then about z by 3k, then about y by 3k + 2.
struct ChainKey : std::array<float, kMaxChainValues> {
  constexpr ChainKey() : array{} {}
};

inline void CopyChainKey(ChainKey& dst, const ChainKey& src) { dst = src; }

using ChainPath = KeyList<ChainKey, CopyChainKey>;

inline constexpr auto& InsertChainKey = InsertKey<ChainPath>;
inline constexpr auto& DeleteChainKey = DeleteKey<ChainPath>;
inline constexpr auto& CopyChainPath = CopyKeys<ChainPath>;
inline constexpr auto& ExtractChainPathRange = ExtractKeys<ChainPath>;
inline constexpr auto& SpliceChainPathAt = SpliceKeysAt<ChainPath>;
inline constexpr auto& MergeChainPath = MergeKeys<ChainPath>;
inline constexpr auto& ReplaceChainPathFrom = ReplaceKeysFrom<ChainPath>;

}  // namespace vantor::tav
