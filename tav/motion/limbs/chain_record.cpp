/*
 * Sizes the links of a chain and places them in space. `ChainUpdateFrames` walks from root to tip,
 * and each `ChainLinkFrame` call extends `running` by one link and carries the result through
 * `baseWorld`. The base frame, lengths and angles must therefore be current before the walk. Scale
 * matrices depend on the sizes alone and are rebuilt separately.
 */
#include "tav/motion/limbs/chain_record.h"

#include <algorithm>

#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/euler.h"

namespace vantor::tav {
namespace {

/// A link as thick as it is long; the two records before it hold nothing.
void SizeRecord(ChainRecord& chain, int index, float linkLength) {
  // Only indices 2, 5, 8, 11 and 14 pass: index 5 belongs to link 1, whose record is 3 * 1 + 2 =
  // 5.
  const bool carriesLink = index == ChainLinkIndex(index / kValuesPerChainLink);
  ChainLink& record = chain.links[index];
  record.length = record.size1 = record.size2 = carriesLink ? linkLength : 0;
}

}  // namespace

void ChainInit(ChainRecord& chain, int valueCount, float length) {
  chain.valueCount = std::clamp(valueCount, 0, kMaxChainValues);
  chain.values = {};
  chain.storedValues = {};
  // Unused records are sized too, but no scale matrix is rebuilt here, unlike in `ChainSetLength`.
  for (int i = 0; i < kMaxChainValues; ++i) SizeRecord(chain, i, length);
}

void ChainSetLength(ChainRecord& chain, float length) {
  for (int i = 0; i < chain.valueCount; ++i) SizeRecord(chain, i, length);
  ChainUpdateLinkMatrices(chain);
}

float ChainLinkLength(const ChainRecord& chain) {
  const int count = ChainLinkCount(chain);
  return count > 0 ? chain.links[ChainLinkIndex(count - 1)].length : 0;
}

float ChainTotalLength(const ChainRecord& chain) {
  float total = 0;
  for (int i = 0; i < ChainLinkCount(chain); ++i) total += chain.links[ChainLinkIndex(i)].length;
  return total;
}

void ChainComputeLinkMatrix(ChainLink& link) {
  // The factors apply from left to right: the mesh is sized and moved back along x, and only then
  // turned so that it lies along the link's y.
  link.scale = RotationX(kMeshHalfTurn) * Scaling(link.length, link.size1, link.size2) *
               Translation(-link.length, 0, 0) * RotationZ(kRoughRightAngle);
}

void ChainUpdateLinkMatrices(ChainRecord& chain) {
  for (ChainLink& link : chain.links) ChainComputeLinkMatrix(link);
}

void ChainLinkSetWorld(ChainLink& link, const Mat4& world) { link.world = world; }

void ChainLinkFrame(ChainRecord& chain, Vec4& tip, int index, bool absolute) {
  const auto angle = [&](int i) {
    return chain.values[i] + (absolute ? 0 : chain.storedValues[i]);
  };
  ChainLink& link = chain.links[index];
  // The shift comes before the turn, so the tip swings with the bend. `index` is the link's third
  // value, which puts its z and x turns at `index - 2` and `index - 1`.
  link.local = Translation(0, link.length, 0) *
               RotationXZY(angle(index), angle(index - 2), angle(index - 1));

  chain.running = link.local * chain.running;
  tip = chain.running.Origin();
  chain.topWorld = chain.running * chain.baseWorld;
  ChainLinkSetWorld(link, chain.topWorld);
}

void ChainUpdateFrames(ChainRecord& chain, bool absolute) {
  chain.running = {};
  chain.topWorld[3] = {};
  const int count = ChainLinkCount(chain);
  Vec4 sumOfTips{0, 0, 0, 0};
  for (int link = 0; link < count; ++link) {
    Vec4 tip;
    ChainLinkFrame(chain, tip, ChainLinkIndex(link), absolute);
    sumOfTips += tip;
  }

  // The divisor is at least 1, so a chain without links gets a zero mean instead of a division by
  // zero.
  Vec4 lean = OnGround(sumOfTips) / std::max(count, 1);
  lean.x += chain.baseLocal.Origin().x;
  chain.centre = TransformDirection(lean, chain.baseWorld);
  chain.centreCount = static_cast<float>(count);
}

}  // namespace vantor::tav
