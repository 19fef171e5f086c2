/*
 * Turns a count of timer periods into a scene time, using whole numbers throughout and no state of
 * its own.
 */
#include "tav/playback/playback_clock.h"

#include <algorithm>
#include <limits>

namespace vantor::tav {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
/// Ticks per frame for which the period is one millisecond: a quarter of a frame, at 4800 ticks a
/// second.
constexpr std::int64_t kTicksPerPeriodMillisecond = 4 * kTicksPerSecond;

}  // namespace

std::chrono::milliseconds PlaybackPeriod(TimeValue ticksPerFrame) {
  // At 160 ticks a frame this is 160000 / 19200, cut to 8 milliseconds.
  const std::int64_t period =
      std::int64_t{ticksPerFrame} * kMillisecondsPerSecond / (kTicksPerPeriodMillisecond);
  return std::chrono::milliseconds(std::max<std::int64_t>(period, 1));
}

TimeValue PlaybackTimeAt(std::int64_t count, std::chrono::milliseconds period, TimeValue start,
                         Interval range) {
  // Multiplying before dividing loses less than a tick in all, however large the count: 3 periods
  // of 8 milliseconds give 115 ticks.
  const std::int64_t elapsed = count * period.count() * kTicksPerSecond / kMillisecondsPerSecond;
  std::int64_t t = elapsed + start;
  if (t > range.end && range.end > range.start) {
    const std::int64_t length = std::int64_t{range.end} - range.start;
    // In a range of 1000 to 5000, a time of 5500 becomes 4500 % 4000 + 1000 = 1500. A time before
    // the range is left alone until it passes the end.
    t = (t - range.start) % length + range.start;
  }
  return static_cast<TimeValue>(std::clamp<std::int64_t>(t, std::numeric_limits<TimeValue>::min(),
                                                         std::numeric_limits<TimeValue>::max()));
}

}  // namespace vantor::tav
