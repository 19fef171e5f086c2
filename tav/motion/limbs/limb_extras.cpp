/*
 * Thin helpers for pivots and chains; the two writers both end in `WriteChainValues` and differ
 * only in which values they hand it.
 */
#include "tav/motion/limbs/limb_extras.h"

#include <cstdio>

#include "tav/motion/limbs/chain_io.h"

namespace vantor::tav {

void CopyPivot(Pivot& dst, const Pivot& src) { dst = src; }

void PrintPivotPath(const PivotPath& path, int leg) {
  std::printf("PIVOT PATH FOR LEG %d\n", leg);
  std::printf("Number of Pivots = %d\n", static_cast<int>(path.size()));
}

void WriteStoredChainValues(const ChainRecord& chain, MotionStream& stream, int count) {
  WriteChainValues(chain.storedValues, stream, count);
}

// With `ofValues` false, `values` is ignored and the output equals that of
// `WriteStoredChainValues`.
void WriteChainStored(const ChainRecord& chain, const ChainKey& values, MotionStream& stream,
                      int count, bool ofValues) {
  WriteChainValues(ofValues ? values : chain.storedValues, stream, count);
}

void LimbAlignPlaneToEnd(LimbRecord& /*limb*/, float /*angle*/) {}

}  // namespace vantor::tav
