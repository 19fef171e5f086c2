/*
 * Moves the two cross-section floats of limb, digit and chain links between a record and a figure
 * stream, with one shared template for each direction behind the typed functions.
 */
#include "tav/motion/limbs/link_size_io.h"

#include "tav/motion/files/motion_stream.h"

namespace vantor::tav {
namespace {

// The order, `size1` and then `size2`, must match `WriteSizes`, or the two would come back
// exchanged.
void ReadSizes(auto& link, MotionStream& stream) {
  stream.ReadFloat(link.size1);
  stream.ReadFloat(link.size2);
}

void WriteSizes(const auto& link, MotionStream& stream) {
  stream.WriteFloat(link.size1);
  stream.WriteFloat(link.size2);
}

}  // namespace

void ReadLimbLinkSize(LimbLink& link, MotionStream& stream) { ReadSizes(link, stream); }
void ReadDigitLinkSize(DigitLink& link, MotionStream& stream) { ReadSizes(link, stream); }
void ReadChainLinkSize(ChainLink& link, MotionStream& stream) { ReadSizes(link, stream); }

void WriteLimbLinkSize(const LimbLink& link, MotionStream& stream) { WriteSizes(link, stream); }
void WriteDigitLinkSize(const DigitLink& link, MotionStream& stream) { WriteSizes(link, stream); }
void WriteChainLinkSize(const ChainLink& link, MotionStream& stream) { WriteSizes(link, stream); }

}  // namespace vantor::tav
