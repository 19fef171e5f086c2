/*
 * Writes and reads the per-end settings of a link, and evaluates the falloff of its joint planes.
 * Setters for bias and tension choose bend, twist or both, then one end or both through
 * `SetAtEnds`. The falloff's bias is not stored: it is turned into two curve handles and recovered
 * from them on reading.
 */
#include "skin/deform/links/link_params.h"

#include "skin/deform/math/bezier.h"
#include "skin/deform/math/bias.h"

namespace vantor::carnelle {
namespace {

// Each test excludes only the opposite end, so `kBothEnds` passes both and sets the pair.
void SetAtEnds(std::array<float, 2>& pair, float value, LinkEnd end) {
  if (end != kLinkEnd) pair[kLinkStart] = value;
  if (end != kLinkStart) pair[kLinkEnd] = value;
}

}  // namespace

void LinkParams::SetBiasValue(float value, CurveKind kind, LinkEnd end) {
  if (kind != CurveKind::kTwist) SetAtEnds(bendBias, value, end);
  if (kind != CurveKind::kBend) SetAtEnds(twistBias, value, end);
}

void LinkParams::SetTensionValue(float value, CurveKind kind, LinkEnd end) {
  if (kind != CurveKind::kTwist) SetAtEnds(bendTension, value, end);
  if (kind != CurveKind::kBend) SetAtEnds(twistTension, value, end);
}

// `end` indexes the array directly, so it must name a single end, not `kBothEnds`.
void LinkParams::SetFalloff(float value, LinkEnd end, FalloffSlot slot) {
  Falloff& curve = falloff[end];
  if (slot == FalloffSlot::kRangeStart) curve.start = value;
  if (slot == FalloffSlot::kRangeEnd) curve.end = value;
  if (slot == FalloffSlot::kBias) {
    // The two curves run in opposite directions, so the handles swap places; `FalloffValue` swaps
    // them back.
    const auto [high, low] = HandlesOfBias(value);
    curve.control1 = end == kLinkStart ? high : low;
    curve.control2 = end == kLinkStart ? low : high;
  }
}

float LinkParams::FalloffValue(LinkEnd end, FalloffSlot slot) const {
  const Falloff& curve = falloff[end];
  if (slot == FalloffSlot::kRangeStart) return curve.start;
  if (slot == FalloffSlot::kRangeEnd) return curve.end;
  return end == kLinkStart ? BiasOfHandles({curve.control1, curve.control2})
                           : BiasOfHandles({curve.control2, curve.control1});
}

float LinkParams::FalloffWeight(LinkEnd end, float u) const {
  const Falloff& curve = falloff[end];
  const float before = end == kLinkStart ? 1.0f : 0.0f;
  const float after = 1.0f - before;
  if (u < curve.start) return before;
  if (u > curve.end) return after;
  // For the start with range 0.2 to 0.6 and both handles 1, u = 0.4 lies halfway and gives 0.875.
  return BezierFloat({before, curve.control1, curve.control2, after},
                     InverseLerp(curve.start, curve.end, u));
}

}  // namespace vantor::carnelle
