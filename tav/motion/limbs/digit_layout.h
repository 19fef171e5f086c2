// The shape of a hand or foot: its scale matrix, and where its digits sit and how long they are.
// Counts are held to 0..5.

#pragma once

#include "tav/motion/limbs/limb_record.h"

namespace vantor::tav {

/// Lays `count` straight fingers across the palm; from four on, the first is a thumb.
void LimbEndSetHandDigits(LimbEnd& end, int count);

/// Lays `count` straight toes across the front of the sole, mirrored between the sides.
void LimbEndSetFootDigits(LimbEnd& end, int count, int side);

/// Rebuilds `endScale` from `sizes`.
void LimbEndUpdateScale(LimbEnd& end);

/// The scale of a foot and the layout of its toes.
void LimbEndRebuildFoot(LimbEnd& end, int side);

/// Length of each link of finger `finger` out of `count`, for a palm 20 wide: longest in the
/// middle.
float FingerLinkLength(int finger, int count);

/// Length of each link of toe `toe`, for a sole 19 wide.
float ToeLinkLength(int toe);

}  // namespace vantor::tav
