#include "tav/motion/synthesis/bounce.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

/// The ticks left to the half that needs fewer, given how much ground it and the other can cover.
/// It keeps two frames, or one when the whole contact is under four.
TimeValue ShortenedHalf(float ownCover, float otherCover, TimeValue duration) {
  constexpr int kShortContactFrames = 4, kLeastFrames = 2;
  const TimeValue frame = TicksPerFrame();
  const float share = ownCover > otherCover ? otherCover / ownCover : 1;
  const TimeValue least = duration >= kShortContactFrames * frame ? kLeastFrames * frame : frame;
  return std::min(std::max(static_cast<TimeValue>(share * duration), least), duration);
}

/// Height above the lowest point, `ticks` away from it in a half of `length` ticks.
float HeightInHalf(float depth, float speed, TimeValue ticks, TimeValue length) {
  if (length <= 0 || depth <= 0) return 0;
  const double power = AirBounceExponent(depth, speed, length) + 1.0;
  return static_cast<float>(depth * std::pow(static_cast<double>(ticks) / length, power));
}

}  // namespace

float AirBounceExponent(float depth, float speed, TimeValue ticks) {
  return depth > 0 ? ticks * speed / depth - 1 : std::numeric_limits<float>::max();
}

bool AirBounceExponentLow(float landingSpeed, float takeoffSpeed, float drop, float depth,
                          TimeValue fallTicks, TimeValue riseTicks) {
  return AirBounceExponent(depth + drop, landingSpeed, fallTicks) <= kLeastBounceExponent ||
         AirBounceExponent(depth, takeoffSpeed, riseTicks) <= kLeastBounceExponent;
}

void AirBounceFitDepth(float landingSpeed, float takeoffSpeed, float drop, float minDepth,
                       float& depth, TimeValue fallTicks, TimeValue riseTicks) {
  const float fall = AirBounceExponent(depth + drop, landingSpeed, fallTicks);
  const float rise = AirBounceExponent(depth, takeoffSpeed, riseTicks);
  if (std::min(fall, rise) <= kLeastBounceExponent) {
    constexpr float kLeastPower = 1 + kLeastBounceExponent;
    depth = rise <= fall ? riseTicks * takeoffSpeed / kLeastPower
                         : fallTicks * landingSpeed / kLeastPower - drop;
  }
  depth = std::max(depth, minDepth);
}

float AirBounceOffset(float landingSpeed, float takeoffSpeed, float drop, float depth,
                      TimeValue elapsed, TimeValue duration) {
  const float minDepth = std::abs(drop) * kDepthOverDrop;
  depth = std::max(depth, minDepth);

  TimeValue riseTicks = duration / 2;
  TimeValue fallTicks = duration - riseTicks;
  if (AirBounceExponentLow(landingSpeed, takeoffSpeed, drop, depth, fallTicks, riseTicks)) {
    // The share of its depth that each half could cover at its full speed.
    const float fallCover = fallTicks * landingSpeed / (depth + drop);
    const float riseCover = riseTicks * takeoffSpeed / depth;
    fallTicks = riseCover > fallCover ? duration - ShortenedHalf(riseCover, fallCover, duration)
                                      : ShortenedHalf(fallCover, riseCover, duration);
    riseTicks = duration - fallTicks;
  }
  AirBounceFitDepth(landingSpeed, takeoffSpeed, drop, minDepth, depth, fallTicks, riseTicks);

  const float fallDepth = depth + drop;
  const float height = elapsed < fallTicks
                           ? HeightInHalf(fallDepth, landingSpeed, fallTicks - elapsed, fallTicks)
                           : HeightInHalf(depth, takeoffSpeed, elapsed - fallTicks, riseTicks);
  return height - fallDepth;
}

}  // namespace vantor::tav
