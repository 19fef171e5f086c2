// The clock of real-time playback.
//
// A periodic timer counts its ticks, and the time shown is worked out from that count alone, so a
// slow drawing skips frames instead of slowing the motion down. The period is a quarter of a frame,
// in whole milliseconds.
#pragma once

#include <chrono>
#include <cstdint>

#include "host/geom/interval.h"

namespace vantor::tav {

/// A quarter of a frame at the host's `kTicksPerSecond`, at least a millisecond.
std::chrono::milliseconds PlaybackPeriod(TimeValue ticksPerFrame);

/// The time after `count` periods from `start`. Past the end of a range that is not empty, it
/// wraps round to the range's start, so the end itself is never shown. The product is taken in 64
/// bits, so that an hour of playback is as exact as a second.
TimeValue PlaybackTimeAt(std::int64_t count, std::chrono::milliseconds period, TimeValue start,
                         Interval range);

}  // namespace vantor::tav
