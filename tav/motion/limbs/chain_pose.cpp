/*
 * Sets the angles of a chain's links by sharing out a total bend, adding offsets or interpolating
 * the key track, and scales the keys of a track. Most of this goes link by link through `Turns`,
 * while single-value edits and the spline work on plain values. The pose functions overwrite
 * `values` and the offset functions add to them, so an offset applied before a pose is lost.
 */
#include "tav/motion/limbs/chain_pose.h"

#include <array>

#include "tav/motion/math/spline.h"

namespace vantor::tav {
namespace {

/// The three values of one link.
struct Turns {
  float aboutZ, aboutX, aboutY;
};

constexpr Turns kEvenly{1, 1, 1};

// What each link takes of the chain's whole bend: at rest, before a spine's own shares, and when
// the bend is spread, however many links there are.
constexpr Turns kRestShare{0.125f, 0.5f, 0.25f};
constexpr Turns kSpreadShare{0.25f, 0.25f, 0.25f};

// A back bends mostly at its root, and sways in an S. Shares of each turn, from the root up.
constexpr int kSpineLinks = 4;
constexpr std::array<Turns, kSpineLinks> kEditShares{
    {{2, -1, 1}, {0.5f, 0.3f, 1}, {0.5f, 0.5f, 1}, {0.5f, 0.3f, 1}}};
// The x shares add up to 0.5 + 0.3 - 0.5 - 0.3 = 0, so the upper two links take back the x turn of
// the lower two.
constexpr std::array<Turns, kSpineLinks> kPoseShares{
    {{2, 0.5f, 1}, {0.5f, 0.3f, 1}, {0.5f, -0.5f, 1}, {0.5f, -0.3f, 1}}};

Turns operator*(const Turns& a, const Turns& b) {
  return {a.aboutZ * b.aboutZ, a.aboutX * b.aboutX, a.aboutY * b.aboutY};
}

Turns operator+(const Turns& a, const Turns& b) {
  return {a.aboutZ + b.aboutZ, a.aboutX + b.aboutX, a.aboutY + b.aboutY};
}

Turns TurnsOf(const ChainKey& key, int link) {
  const int first = link * kValuesPerChainLink;
  return {key[first], key[first + 1], key[first + 2]};
}

void SetTurns(ChainKey& key, int link, const Turns& turns) {
  const int first = link * kValuesPerChainLink;
  key[first] = turns.aboutZ;
  key[first + 1] = turns.aboutX;
  key[first + 2] = turns.aboutY;
}

// `bend` is ordered z, y, x but `Turns` is z, x, y, hence the swapped indices.
Turns TotalBend(const ChainRecord& chain) { return {chain.bend[0], chain.bend[2], chain.bend[1]}; }

void ScaleKey(ChainKey& key, int count, const Turns& factors) {
  // The integer division leaves values beyond the last full link alone: 13 values are scaled as
  // four links.
  for (int link = 0; link < count / kValuesPerChainLink; ++link) {
    SetTurns(key, link, TurnsOf(key, link) * factors);
  }
}

}  // namespace

void ChainAddToValue(ChainRecord& chain, int index, float amount) {
  if (0 <= index && index < kMaxChainValues) chain.values[index] += amount;
}

void ChainOffsetValues(ChainRecord& chain, float aboutZ, float aboutX, float aboutY,
                       bool spinePattern) {
  const Turns offset{aboutZ, aboutX, aboutY};
  const bool beyondSpine = chain.valueCount > kSpineLinks * kValuesPerChainLink;
  // With the pattern, the number of links comes from the table and not from the chain: four, or
  // all five once there are more than 12 values. An offset of 0.2 about z then adds 0.4 at the
  // root, 0.1 to each of the next three and 0.2 to a fifth.
  const int links = !spinePattern ? ChainLinkCount(chain)
                    : beyondSpine ? kMaxChainLinks
                                  : kSpineLinks;
  for (int link = 0; link < links; ++link) {
    const Turns& share = spinePattern && link < kSpineLinks ? kEditShares[link] : kEvenly;
    SetTurns(chain.values, link, TurnsOf(chain.values, link) + offset * share);
  }
}

void ChainDefaultPose(ChainRecord& chain) {
  // A bend of 0.8 about z gives 0.1 for each link. On a spine the root doubles that to 0.2 and the
  // other three take 0.05.
  const Turns each = TotalBend(chain) * kRestShare;
  const int links = ChainLinkCount(chain);
  for (int link = 0; link < links; ++link) {
    SetTurns(chain.values, link, links == kSpineLinks ? each * kPoseShares[link] : each);
  }
}

void ChainSpreadBend(ChainRecord& chain) {
  // Four links add up to the whole bend, but two make only half of it and five make 1.25 times as
  // much.
  const Turns each = TotalBend(chain) * kSpreadShare;
  for (int link = 0; link < ChainLinkCount(chain); ++link) SetTurns(chain.values, link, each);
}

bool OLDpathSpline(const ChainPath& path, float u, int count, ChainKey& out) {
  const auto span = FindSplineSpan(u, path.Count(), "OLDpath spline");
  if (!span) return false;
  const auto [before, from, to, after] = span->controls;
  for (int i = 0; i < count; ++i) {
    out[i] = CatmullRom(path.keys[before][i], path.keys[from][i], path.keys[to][i],
                        path.keys[after][i], span->fraction);
  }
  return true;
}

void ChainEvalPath(ChainRecord& chain) {
  // The result is ignored, so outside the keys the chain keeps the values it had. `pathU` must be
  // set for the frame first.
  OLDpathSpline(chain.path, chain.pathU, chain.valueCount, chain.values);
}

void ChainPathScale(ChainPath& path, float factor, int count) {
  for (ChainKey& key : path.keys) ScaleKey(key, count, {factor, factor, factor});
}

void ChainPathScaleChannels(ChainPath& path, int count, float factor, int key, bool aboutZ,
                            bool aboutX, bool aboutY) {
  // A turn that is not chosen is multiplied by 1. `key` must be the index of an existing key.
  ScaleKey(path.keys[key], count, {aboutZ ? factor : 1, aboutX ? factor : 1, aboutY ? factor : 1});
}

}  // namespace vantor::tav
