// How long the feet of new footsteps are down, and how a series of footsteps is spaced and timed.
//
// A gait's footsteps follow each other every `period` ticks. A walk overlaps consecutive footsteps
// by its double support, so a footstep lasts the period plus that; a run or a jump leaves a flight
// between them, so a footstep lasts the period less that. The automatic timing takes the double
// support, or the time on the ground, from how fast the legs must carry the body: the shorter the
// time that a stride takes, the less of it is spent with a foot down. Nothing here needs a window.
#pragma once

#include "host/geom/interval.h"
#include "tav/master/settings.h"

namespace vantor::tav {

/// The times of a footstep of `gait` for legs of `leg` units taking strides of `stride` every
/// `period` ticks, in whole frames of `frame` ticks and never under two frames. A standing stride
/// (0) or a period of 0 give the longest times that the rules allow, not an overflow.
GaitTiming ComputeGaitTiming(GaitType gait, float leg, float stride, TimeValue period,
                             TimeValue frame);

/// From one footstep to the next, as the times of `timing` make it.
TimeValue PeriodOfTiming(GaitType gait, const GaitTiming& timing);

/// Units a frame; 0 for a period that is not positive.
float SpeedPerFrame(float stride, TimeValue period, TimeValue frame);

/// Where footstep `i` of `count` stands between the start and the end values of a series: 0 at the
/// first, 1 at the last; always 0 without interpolation or with a single footstep.
float SeriesFraction(const GaitParams& series, int i);

/// The stride of footstep `i`: interpolated strides are cut to whole units.
float SeriesStride(const GaitParams& series, int i);
TimeValue SeriesPeriod(const GaitParams& series, int i);
float SeriesRise(const GaitParams& series, int i);

/// The times of footstep `i`. `start` and `end` are the gait's timings at the two ends of the
/// series; with automatic timing they follow the stride and period of that footstep.
GaitTiming SeriesTiming(const GaitParams& series, GaitType gait, int i, const GaitTiming& start,
                        const GaitTiming& end, float leg, TimeValue frame);

/// Whether footstep `i` of an alternating jump lands beside the one before it instead of ahead.
bool LandsBeside(const GaitParams& series, GaitType gait, int i);

/// How far the whole series goes forward. A jump with both feet together covers a stride for each
/// pair of footsteps, and one more for the first.
float SeriesDistance(const GaitParams& series, GaitType gait);

/// The number, from 1, of the first footstep of the series that would end past the last tick that
/// time can hold, when it starts at `start`; 0 when all fit. `start` is the earliest that the first
/// can touch down, and each later one comes at least a period after it.
int FirstStepPastTimeLimit(const GaitParams& series, GaitType gait, TimeValue start,
                           const GaitTiming& timing, const GaitTiming& endTiming, float leg,
                           TimeValue frame);

}  // namespace vantor::tav
