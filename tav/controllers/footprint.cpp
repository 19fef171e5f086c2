/*
 * Fits one fixed outline to a figure's foot. The foot is measured as two lengths, sole and toes,
 * and the points behind and in front of the toe joint are stretched by one or the other. The
 * result is then shifted from the heel to the ankle, widened, and mirrored according to the side.
 */
#include "tav/controllers/footprint.h"

#include <algorithm>
#include <limits>
#include <span>

namespace vantor::tav {
namespace {

/// The left foot, with the heel at x = 0, the joint of the toes at 1 and their tips at 2.
const FootprintOutline kUnitOutline = {{
    {0.8f, -0.4f, 0},
    {0.5f, -0.3f, 0},
    {0.25f, -0.35f, 0},
    {0.05f, -0.2f, 0},
    {0, 0, 0},
    {0.05f, 0.25f, 0},
    {0.25f, 0.35f, 0},
    {0.5f, 0.35f, 0},
    {0.8f, 0.4f, 0},
    {1, 0.5f, 0},
    {1.4f, 0.45f, 0},
    {1.9f, 0, 0},
    {2, -0.4f, 0},
    {1.9f, -0.45f, 0},
    {1.1f, -0.5f, 0},
}};

struct FootLengths {
  float sole;  ///< From the heel to the joint of the toes.
  float toes;
};

float DigitLength(const DigitChain& digit) {
  float length = 0;
  for (const DigitLink& link : std::span(digit.links).first(digit.linkCount)) length += link.length;
  return length;
}

FootLengths MeasureFoot(const LimbEnd& foot) {
  if (foot.digitCount == 0) {
    // Without toes the whole length is split four to one: a length of 10 and a heel of 2.5 give a
    // sole of 10 and toes of 2.5.
    const float length = foot.sizes[kEndLength] + foot.sizes[kEndHeel];
    return {0.8f * length, 0.2f * length};
  }
  // The early return above ensures at least one toe, so this starting value is always replaced.
  float nearestBase = std::numeric_limits<float>::max();
  float longest = 0;
  for (const DigitChain& toe : std::span(foot.digits).first(foot.digitCount)) {
    nearestBase = std::min(nearestBase, toe.baseFrame.Origin().y);
    longest = std::max(longest, DigitLength(toe));
  }
  return {foot.sizes[kEndHeel] + nearestBase, longest};
}

}  // namespace

FootprintOutline MakeFootprintOutline(const FigureRecord& figure, int side) {
  const LimbEnd& foot = figure.leg[side].end;
  const auto [sole, toes] = MeasureFoot(foot);
  FootprintOutline outline = kUnitOutline;
  for (Point3& point : outline) {
    // Both branches give `sole` at x = 1, so the outline has no gap there. With a heel of 2, a
    // sole of 8 and toes of 3, x = 0 becomes -2, x = 1 becomes 6 and x = 2 becomes 9.
    point.x = (point.x < 1 ? point.x * sole : (point.x - 1) * toes + sole) - foot.sizes[kEndHeel];
    point.y *= -SideSign(side) * foot.sizes[kEndWidth];
  }
  return outline;
}

}  // namespace vantor::tav
