/*
 * Appends contacts to a leg's score, either at a given time, where the gap plays no part, or a gap
 * after the last contact ends, and returns the new contact's index.
 */
#include "tav/motion/footsteps/leg_score_extras.h"

#include <gtest/gtest.h>

namespace vantor::tav {
namespace {

TEST(LegScoreAppend, PlacesAContactAtItsTimeOrAGapAfterTheLast) {
  LegScore score;
  EXPECT_EQ(LegScoreAppend(score, kAfterLastContact, 50, 320, 0), 0);  // An empty score: at 0.
  EXPECT_EQ(LegScoreAppend(score, kAfterLastContact, 50, 480, 1), 1);  // 320 + 50.
  EXPECT_EQ(LegScoreAppend(score, 2000, 50, 160, 2), 2);
  EXPECT_EQ(score, (LegScore{{0, 320, 0}, {370, 480, 1}, {2000, 160, 2}}));
}

}  // namespace
}  // namespace vantor::tav
