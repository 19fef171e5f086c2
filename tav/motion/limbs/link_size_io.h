// The cross-sections of links in figure files: two floats each.

#pragma once

#include "tav/motion/limbs/chain_record.h"
#include "tav/motion/limbs/digit_chain.h"
#include "tav/motion/limbs/limb_record.h"

namespace vantor::tav {

class MotionStream;

void ReadLimbLinkSize(LimbLink& link, MotionStream& stream);
void ReadDigitLinkSize(DigitLink& link, MotionStream& stream);
void ReadChainLinkSize(ChainLink& link, MotionStream& stream);

void WriteLimbLinkSize(const LimbLink& link, MotionStream& stream);
void WriteDigitLinkSize(const DigitLink& link, MotionStream& stream);
void WriteChainLinkSize(const ChainLink& link, MotionStream& stream);

}  // namespace vantor::tav
