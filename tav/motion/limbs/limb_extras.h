// Operations on limbs, chains and pivots that the figure itself does not call.
//
// They complete the limb library for other callers: a copy of one pivot, a dump of a pivot path,
// the file forms of a chain's stored values, and a plane alignment that the swivel made needless.
#pragma once

#include "tav/motion/limbs/chain_record.h"
#include "tav/motion/limbs/limb_record.h"
#include "tav/motion/limbs/pivot_path.h"

namespace vantor::tav {

class MotionStream;

void CopyPivot(Pivot& dst, const Pivot& src);

/// Debug dump on standard output: the leg and the number of pivots.
void PrintPivotPath(const PivotPath& path, int leg);

/// The first `count` of the chain's stored values, in the form that `ReadChainValues` reads.
void WriteStoredChainValues(const ChainRecord& chain, MotionStream& stream, int count);

/// The same of `values` when `ofValues` is set, else of the chain's stored values.
void WriteChainStored(const ChainRecord& chain, const ChainKey& values, MotionStream& stream,
                      int count, bool ofValues);

/// Has no effect: the plane of a limb is set by its swivel alone.
void LimbAlignPlaneToEnd(LimbRecord& limb, float angle);

}  // namespace vantor::tav
