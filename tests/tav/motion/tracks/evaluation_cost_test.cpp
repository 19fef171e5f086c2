// Every node of a figure asks its track for a value at every frame, so evaluating a track must not
// allocate.

#include <gmock/gmock.h>

#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/float_path.h"
#include "tav/motion/tracks/head_path.h"
#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/leg_dist_path.h"
#include "tav/motion/tracks/limb_path.h"
#include "tests/tav/motion/allocation_count.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {
namespace {

// Three readings of the counter split the test: growth between the first two shows that it notices
// the tracks' storage, and the last two must agree after thousands of evaluations.
TEST(TrackEvaluation, AllocatesNothing) {
  constexpr TimeValue kGap = 160;
  constexpr int kKeys = 50;
  const long start = AllocationCount();
  LimbPath limb;
  FloatPath pelvis;
  LegDistPath vertical;
  BodyRotPath turning;
  HeadPath head;
  HorizontalPath route;
  for (int i = 0; i < kKeys; ++i) {
    const float wobble = static_cast<float>(i % 3);
    const TimeValue frame = kGap * i;
    InsertLimbKey(limb, {.jnt = {wobble}, .pos = {wobble, 1, 2}}, i, frame);
    InsertFloatKey(pelvis, wobble, i, frame);
    InsertLegDistKey(vertical, {.bodyHeight = wobble}, i, frame);
    InsertBodyRotKey(turning, {.rot = {0, wobble, 0}}, i, frame);
    InsertHeadPathKey(head, {.quat = {0, wobble / 4, 0, 1}}, i, frame);
    InsertHorizontalKey(route, {.position = {10.0f * i, 0, 5 * wobble}}, i, frame);
  }
  // The rebuild may grow its own tables, so it has to come before the second reading or its
  // allocations would be charged to evaluation.
  RebuildHorizontalPath(route);
  const long before = AllocationCount();
  ASSERT_GT(before, start);  // The count sees the tracks grow.

  // Starts one gap before the first key and runs past the last, at frame 7840, so times outside
  // the keys are measured too. The integer step is 160 / 7 = 22, which lands between keys nearly
  // throughout.
  for (TimeValue time = -kGap; time < kGap * (kKeys + 1); time += kGap / 7) {
    LimbKey posture;
    // One key number, taken from the limb's graph, serves the other key-numbered tracks as well;
    // that holds because the loop above gave them the same frames at the same indices.
    const float u = GraphUAtFrame(limb.graph, time);
    LimbPathSplinePos(limb, u, posture.pos);
    LimbPathSplineAltPos(limb, u, posture.figureEnd);
    LimbPathSplineJnts(limb, u, posture.jnt, posture.upperQuat, posture.weight, true);
    LimbPathSplineScalars(limb, u, posture.clavicleAngles);
    float angle = 0;
    FloatPathSpline(pelvis, u, angle);
    LegDistKey height;
    EvalLegDistPath(vertical, height, time);
    Vec4 rotation, velocity;
    Mat4 body;
    BodyRotMatrixAt(turning, u, rotation, body);
    BodyRotPathRotSpline(turning, u, rotation);
    HeadPathKey look;
    HeadPathEval(head, look, u, kMaxChainValues);
    HorizontalPointAtFrame(route, time);
    HorizontalVelocityAt(route, time, velocity);
    BodyRotFacingAt(turning, time);
    HorizontalForwardAtFrame(route, time);
  }
  EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace
}  // namespace vantor::tav
