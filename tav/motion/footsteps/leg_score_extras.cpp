/*
 * Adds to the end of a score without sorting or checking, so contacts must be given in time order.
 */
#include "tav/motion/footsteps/leg_score_extras.h"

namespace vantor::tav {

int LegScoreAppend(LegScore& score, TimeValue time, TimeValue gap, TimeValue dur, int locindex) {
  if (time == kAfterLastContact) time = score.empty() ? 0 : score.back().End() + gap;
  score.push_back({time, dur, locindex});
  return static_cast<int>(score.size()) - 1;
}

}  // namespace vantor::tav
