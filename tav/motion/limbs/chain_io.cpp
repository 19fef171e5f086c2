/*
 * Loads and saves chain values and the keys of a chain's track, bringing older layouts to the
 * current one on the way in. `ReadChainPath` passes each key to `ReadChainValues`, which resamples
 * or remaps it as the counts and the file version require. Both depend on the global
 * `MotionFileVersion`, which must be set before a read. The writers put a count before each set.
 */
#include "tav/motion/limbs/chain_io.h"

#include <algorithm>
#include <array>

#include "tav/motion/files/file_version.h"
#include "tav/motion/files/motion_stream.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/ease.h"

namespace vantor::tav {
namespace {

/// The oldest spines had one value beyond their four links.
constexpr int kOldSpineValues = 13;

/// Numbers that followed each uncounted set: four floats, three vectors and two ints.
constexpr int kOldTrailerValues = 4 + 3 * 4 + 2;

bool ValuesAreCounted() { return MotionFileVersion >= kVersionWithChainCounts; }

}  // namespace

void ReadChainValues(ChainKey& values, MotionStream& stream, int wantedCount) {
  values = {};
  int storedCount = wantedCount;
  if (ValuesAreCounted()) stream.ReadIntWithin(storedCount, 0, kMaxChainValues);
  // Without stored counts `storedCount` equals `wantedCount`, so this test also bounds the loop
  // below and has to come before it.
  if (!stream.Require(0 <= wantedCount && wantedCount <= kMaxChainValues)) return;

  for (int i = 0; i < storedCount; ++i) stream.ReadFloat(values[i]);
  if (storedCount != wantedCount) ResampleChainValues(values, wantedCount, storedCount);
  if (wantedCount == kOldSpineValues && MotionFileVersion < kVersionWithSpineTriples) {
    RemapOldChainValues(values, values);
  }
  if (!ValuesAreCounted()) stream.Skip(kOldTrailerValues);
}

void WriteChainValues(const ChainKey& values, MotionStream& stream, int count) {
  stream.WriteInt(count);
  for (int i = 0; i < count; ++i) stream.WriteFloat(values[i]);
}

void ReadChainPath(ChainRecord& chain, MotionStream& stream) {
  chain.path.keys.resize(stream.ReadCount(1));
  int storedCount = 0;
  stream.ReadIntWithin(storedCount, 0, kMaxChainValues);
  for (ChainKey& key : chain.path.keys) {
    // Uncounted keys are as long as the track's count says, so they are not resampled. Counted
    // keys are fitted to the chain instead.
    ReadChainValues(key, stream, ValuesAreCounted() ? chain.valueCount : storedCount);
  }
  if (!stream.CanRead()) chain.path.Clear();
}

void WriteChainPath(ChainRecord& chain, MotionStream& stream) {
  // Remapping fills only 12 values, so the 13th is dropped before any count is written. The
  // track's count and each key's then agree.
  if (chain.valueCount == kOldSpineValues) --chain.valueCount;
  stream.WriteInt(chain.path.Count());
  stream.WriteInt(chain.valueCount);
  for (const ChainKey& key : chain.path.keys) WriteChainValues(key, stream, chain.valueCount);
}

void ResampleChainValues(ChainKey& values, int wantedCount, int storedCount) {
  const ChainKey stored = values;
  for (int i = 0; i < wantedCount; ++i) {
    const int link = i / kValuesPerChainLink;
    // Going from 6 values to 12, link 1 falls at 0.5 and blends stored links 0 and 1 halfway. Link
    // 3 falls at 1.5 and, with no stored link 2 to blend with, repeats stored link 1.
    const float storedLink =
        static_cast<float>(link) * (static_cast<float>(storedCount) / wantedCount);
    const int whole = static_cast<int>(storedLink);
    const int from =
        std::min(whole * kValuesPerChainLink + i % kValuesPerChainLink, kMaxChainValues - 1);
    const int to = from + kValuesPerChainLink < storedCount ? from + kValuesPerChainLink : from;
    values[i] = mth_lerp_float(stored[from], stored[to], storedLink - whole);
  }
}

// Those links were jointed about axes that alternated from one to the next, and counted some of
// their angles from a right angle.
void RemapOldChainValues(const ChainKey& src, ChainKey& dst) {
  // All twelve results are computed before the copy, which is what lets `src` and `dst` be the
  // same key. `src[12]` is not read.
  const float right = kRoughRightAngle;
  // clang-format off
  const std::array remapped = {src[0],          src[2] + right, right - src[1],
                               src[4] - right,  src[3],         src[5],
                               right - src[7],  -src[8],        src[6],
                               right - src[10], -src[9],        src[11]};
  // clang-format on
  std::ranges::copy(remapped, dst.begin());
}

}  // namespace vantor::tav
