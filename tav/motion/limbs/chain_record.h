// The spine, the tail and the neck: runs of up to five links, each bent by three angles.
//
// Link k owns values 3k, 3k + 1 and 3k + 2, its turns about z, x and y, and reaches along its own
// y. In figure mode the current values are the posture itself; otherwise they are offsets from the
// stored ones, so one motion plays on any rest shape.

#pragma once

#include <array>

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/chain_path.h"

namespace vantor::tav {

/// Index in `ChainRecord::links` of the record that describes link `link`.
constexpr int ChainLinkIndex(int link) { return kValuesPerChainLink * link + 2; }

struct ChainLink {
  Mat4 local;  ///< The link's turn, with its tip as translation.
  Mat4 world;  ///< Frame at the tip in figure space; after a transform update, host geometry.
  Mat4 scale;  ///< Fits the unit mesh to the link, reaching back from the tip.
  float length = 0;
  float size1 = 0;
  float size2 = 0;
};

struct ChainRecord {
  int valueCount = 0;

  /// One record for each value, as files hold them. Only the third of each link has a length.
  std::array<ChainLink, kMaxChainValues> links;

  ChainKey values;
  ChainKey storedValues;
  ChainPath path;   ///< Unused by the neck, which is keyed with the head.
  float pathU = 0;  ///< Key parameter of `path` at the evaluated frame.

  /// Total bend that the default poses share out: about z, about y and about x.
  std::array<float, 3> bend{};

  Mat4 baseLocal;         ///< The chain's base on the body (the neck's: on the spine's top).
  Mat4 baseWorld;         ///< The base in figure space.
  Mat4 baseWorldInverse;  ///< Refreshed by whoever is about to use it.
  Mat4 running;           ///< The last link's tip in the base frame.
  Mat4 topWorld;          ///< The last link's tip in figure space.
  Vec4 centre;            ///< How far the links' mean leans off the body's axis, in figure axes.
  float centreCount = 0;  ///< Links counted into `centre`.
};

inline int ChainLinkCount(const ChainRecord& chain) {
  return chain.valueCount / kValuesPerChainLink;
}

/// A straight chain of `valueCount` values (held to 0..15); all five links get `length` and as much
/// girth.
void ChainInit(ChainRecord& chain, int valueCount, float length);

/// Gives the links in use `length` and as much girth.
void ChainSetLength(ChainRecord& chain, float length);

/// Length of the last link; 0 without links.
float ChainLinkLength(const ChainRecord& chain);

/// Sum of the lengths of the links in use.
float ChainTotalLength(const ChainRecord& chain);

/// Rebuilds scale matrices from lengths and sizes.
void ChainComputeLinkMatrix(ChainLink& link);
void ChainUpdateLinkMatrices(ChainRecord& chain);

void ChainLinkSetWorld(ChainLink& link, const Mat4& world);

/// Appends the link of record `index` to `running`; `tip` is its end in the base frame.
/// `absolute` leaves the stored values out.
void ChainLinkFrame(ChainRecord& chain, Vec4& tip, int index, bool absolute);

/// All link frames, `topWorld` and `centre`, from `baseWorld`. A chain of no links has its centre
/// at its base.
void ChainUpdateFrames(ChainRecord& chain, bool absolute);

}  // namespace vantor::tav
