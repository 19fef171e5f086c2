#include "tav/motion/tracks/track_dump.h"

#include <gtest/gtest.h>

namespace vantor::tav {
namespace {

// A lone point has handles that nothing has set, and its u is its index.
TEST(TrackDump, ListsTheGraphThenEachKeysFields) {
  BodyRotPath path;
  InsertKeyInOrder(
      path, {.quat = {0, 0.6f, 0, 0.8f}, .rot = {0.25f, 0, -1.5f, 0}, .state = FootState::kLift},
      160);
  path.keys[0].freeform = true;
  testing::internal::CaptureStdout();
  PrintBodyRotPath(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "BODY GRAPH\n"
            "GRAPH SHOW:\n"
            "0. frame:160 u: 0.000000 prv: 0.000000 0.000000 nxt: 0.000000 0.000000"
            "BODY KEYS\n"
            "0.state = 2\n"
            "0.freeform = 1\n"
            "0.rot =  (0.250000,0.000000,-1.500000,0.000000)\n"
            "0.quat = (0.000000,0.600000,0.000000,0.800000)\n");
}

}  // namespace
}  // namespace vantor::tav
