/*
 * Sets the default timings and strides of the gaits, counted in frames and stored as ticks, so
 * they must be reset to follow a change of frame rate.
 */
#include "tav/master/settings.h"

#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {

void GaitParams::Reset(GaitType gait) {
  const bool jumping = gait == GaitType::kJump;
  *this = {};
  start.lengthFactor = jumping ? 1.2f : 0.75f;
  start.period = (jumping ? 20 : 15) * TicksPerFrame();
  // Copied last, so both ends of the series begin alike.
  end = start;
}

void GaitSettings::ResetTimings() {
  const TimeValue frame = TicksPerFrame();
  GaitTimings.walk = {24 * frame, 4 * frame};
  GaitTimings.run = {6 * frame, 9 * frame};
  GaitTimings.jump = {10 * frame, 14 * frame};
  EndGaitTimings = GaitTimings;
}

void GaitSettings::ResetParams() {
  for (const GaitType gait : {GaitType::kWalk, GaitType::kRun, GaitType::kJump}) {
    params[gait].Reset(gait);
  }
}

}  // namespace vantor::tav
