#include "tav/motion/limbs/digit_layout.h"

#include <algorithm>

#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/math/mat4.h"

namespace vantor::tav {
namespace {

// The widths for which FingerLinkLength and ToeLinkLength are given.
constexpr float kModelPalmWidth = 20;
constexpr float kModelSoleWidth = 19;

constexpr int kFingersWithThumb = 4;   // From this many on, the first finger is a thumb.
constexpr float kThumbForward = 0.7f;  // Its base, in palm lengths.

/// A straight digit of three links, each as thick as it is long.
void ShapeDigit(DigitChain& digit, float linkLength) {
  digit.linkCount = kMaxDigitLinks;
  for (DigitLink& link : digit.links) link.length = link.size1 = link.size2 = linkLength;
  DigitChainReset(digit);
}

/// A finger's place across the palm, in palm widths from its middle.
float FingerAcross(int finger, int count) {
  const float slot = count >= kFingersWithThumb ? finger : finger + 0.5f;
  return slot / count - 0.5f;
}

/// A toe's place across the sole, in sole widths to the right of its middle. Toe 0 is outermost.
float ToeAcross(int toe, int count, int side) {
  if (count == 1) return 0;
  const int slot = side == kRight ? count - 1 - toe : toe;
  return static_cast<float>(slot) / (count - 1) - 0.5f;
}

Mat4 FootScale(const LimbEnd& foot) {
  return Scaling(foot.sizes[kEndHeight], foot.sizes[kEndLength] + foot.sizes[kEndHeel],
                 foot.sizes[kEndWidth]);
}

Mat4 HandScale(const LimbEnd& hand) {
  return RotationX(-kRoughRightAngle) *
         Scaling(hand.sizes[kEndLength], hand.sizes[kEndHeight], hand.sizes[kEndWidth]);
}

}  // namespace

void LimbEndSetHandDigits(LimbEnd& end, int count) {
  count = end.digitCount = std::clamp(count, 0, kMaxDigits);
  const float width = end.sizes[kEndWidth];
  for (int i = 0; i < count; ++i) {
    // Of four fingers, the one beside the thumb is as short as the little one.
    const int sizedAs = count == kFingersWithThumb && i == 1 ? count - 1 : i;
    DigitChain& finger = end.digits[i];
    ShapeDigit(finger, width * FingerLinkLength(sizedAs, count) / kModelPalmWidth);

    const float forward = i == 0 && count >= kFingersWithThumb ? kThumbForward : 1;
    finger.baseFrame = RotationYZX(0, 0, -kRightAngle);
    finger.baseFrame.SetOrigin(
        {forward * end.sizes[kEndLength], FingerAcross(i, count) * width, 0});
  }
}

void LimbEndSetFootDigits(LimbEnd& end, int count, int side) {
  if (!IsSide(side)) return;
  count = end.digitCount = std::clamp(count, 0, kMaxDigits);
  const float width = end.sizes[kEndWidth];
  for (int i = 0; i < count; ++i) {
    DigitChain& toe = end.digits[i];
    ShapeDigit(toe, width * ToeLinkLength(i) / kModelSoleWidth);

    toe.baseFrame = RotationYZX(kRightAngle, kRightAngle, kRightAngle);
    toe.baseFrame[2] *= SideSign(side);
    toe.baseFrame.SetOrigin(
        {end.sizes[kEndHeight], end.sizes[kEndLength], ToeAcross(i, count, side) * width});
  }
}

void LimbEndUpdateScale(LimbEnd& end) {
  end.endScale = end.isLeg ? FootScale(end) : HandScale(end);
}

void LimbEndRebuildFoot(LimbEnd& end, int side) {
  if (!IsSide(side)) return;
  end.endScale = FootScale(end);
  LimbEndSetFootDigits(end, end.digitCount, side);
}

float FingerLinkLength(int finger, int count) {
  constexpr float kOuterFingerLink = 5;  // A link longer for each finger further in.
  return kOuterFingerLink + std::min(finger, count - 1 - finger);
}

float ToeLinkLength(int toe) {
  constexpr float kFirstToeLink = 3, kToeLinkGrowth = 0.2f;
  return kFirstToeLink + kToeLinkGrowth * toe;
}

}  // namespace vantor::tav
