/*
 * Poses animated figures at many times and checks what must hold whatever the motion: link
 * lengths, planted feet, the same pose however it was reached, and fixed ends. Keys come from
 * AnimatedFigure, AniEvaluateFigure turns them into a pose, and UpdateTransforms derives the link
 * matrices that LinksOf reads; without that update the links would still show the previous pose.
 * Further tests call the pivot building, body moves and foot placement directly.
 */
#include "tav/motion/figure/evaluation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/pivot_building.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/limbs/two_link_solver.h"
#include "tav/motion/math/host_frame.h"
#include "tests/tav/motion/figure/figure_links.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

// Tolerances are fractions of this, so they suit figures built with the default height.
constexpr float kHeight = Build{}.height;

std::vector<TimeValue> FramesOf(const FigureRecord& figure) {
  std::vector<TimeValue> frames;
  // The end frame itself is left out, because the last pose of a motion is the one a tick before
  // it.
  for (TimeValue t = 0; t < figure.endFrame; t += TicksPerFrame()) frames.push_back(t);
  return frames;
}

std::vector<FigureLink> PoseAt(FigureRecord& figure, TimeValue time) {
  EXPECT_TRUE(AniEvaluateFigure(figure, time, Placement::kStoredPivots));
  figure.UpdateTransforms();
  return LinksOf(figure);
}

/// Not a number if either pose has one.
float Difference(const std::vector<FigureLink>& a, const std::vector<FigureLink>& b) {
  float largest = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const float distance = Distance(a[i].matrix, b[i].matrix);
    // Once largest is not a number it stays so, since no comparison with it is true: distances of
    // 1, NaN and 5 give NaN, not 5.
    if (std::isnan(distance) || distance > largest) largest = distance;
  }
  return largest;
}

/// Where the point of the pivot in force is drawn, in figure space.
Vec4 DrawnContact(const LimbEnd& foot) {
  const Pivot& pivot = foot.pivot;
  // A contact of 0 or more is a toe, and the point lies at 1 along x in the frame of the pivot's
  // link. Link matrices are in host axes, so the turn to host axes is undone to compare with the
  // pivot.
  if (pivot.contact >= 0) {
    const Mat4& toeLink = foot.digits[pivot.contact].links[pivot.link].world;
    return Vec4{1, 0, 0} * toeLink * RigidInverse(FigureToHostTurn());
  }
  // A negative contact is a corner of the sole at the heel, half the foot's width to one side: for
  // a width of 30, the first corner is at -15 and the other at +15.
  const float across = (pivot.contact == kFirstSoleCorner ? -0.5f : 0.5f) * foot.sizes[kEndWidth];
  return Vec4{foot.sizes[kEndHeight], -foot.sizes[kEndHeel], across} * foot.endWorld;
}

bool IsWithinReach(const LimbRecord& leg) {
  // P[2] is measured from the hip. A leg near or past its full stretch cannot hold the foot on its
  // pivot, so such poses are not held to it.
  return Vec4Length(leg.P[2]) < leg.len[0] + leg.len[1] - 1.1 * kReachMargin;
}

void ExpectLinksJoined(const FigureRecord& figure, BodyPart part, int firstLink) {
  const LimbRecord& limb = *figure.TrackLimb(part);
  for (int link = firstLink; link + 1 < figure.NumLinks(part); ++link) {
    Mat4 from, to;
    AniPartMatrix(figure, part, link, from);
    AniPartMatrix(figure, part, link + 1, to);
    // The lengths count from firstLink. Arms pass 1, so the distance from link 1 to link 2 is
    // checked against len[0], and the link before it is left out.
    const float length = limb.len[link - firstLink];
    EXPECT_NEAR(Vec4Distance(from.Origin(), to.Origin()), length, 1e-4 * length);
  }
}

TEST(Evaluation, LinksKeepTheirLengthsAndMatricesStayFinite) {
  for (const auto& [gait, build] : {std::pair{kTurn, Build{.tailLinks = 3}},
                                    {kRun, {.legLinks = 4}},
                                    {kJump, {.height = 70}}}) {
    const auto figure = AnimatedFigure(gait, 6, build);
    for (TimeValue time = 0; time < figure->endFrame; time += 117) {
      const auto pose = PoseAt(*figure, time);
      // A pose differs from itself by 0 unless some entry is infinite or not a number; then the
      // result is NaN, which equals nothing.
      ASSERT_EQ(Difference(pose, pose), 0) << "not finite at " << time;
      for (const int side : kSides) {
        ExpectLinksJoined(*figure, LegPart(side), 0);
        ExpectLinksJoined(*figure, ArmPart(side), 1);
      }
    }
  }
}

TEST(Evaluation, PlantedFootStaysOnItsPivot) {
  for (const Gait& gait : {kWalk, kTurn, kStairs}) {
    const auto figure = AnimatedFigure(gait, 8);
    int checked = 0;
    for (const TimeValue time : FramesOf(*figure)) {
      PoseAt(*figure, time);
      for (const int side : kSides) {
        const LimbRecord& leg = figure->leg[side];
        if (!IsGrounded(leg.curpos.state) || !IsWithinReach(leg)) continue;
        // The footstep is looked up after the test for a grounded foot, so there is one under the
        // foot at this time.
        const Vec4& footstep = figure->steps[FootStepIndexAt(figure->steps, side, time)].loc;
        EXPECT_THAT(DrawnContact(leg.end), IsNear(leg.end.pivot.position, 1e-3f * kHeight)) << time;
        EXPECT_NEAR(leg.end.pivot.position.y, footstep.y, 1e-3f * kHeight);
        EXPECT_LT(Vec4Distance(leg.end.pivot.position, footstep), figure->steps.footprintSize);
        ++checked;
      }
    }
    // Guards against the skip above passing over everything. It asks for more than one check a
    // frame on average, which takes frames with both feet down.
    EXPECT_GT(checked, std::ssize(FramesOf(*figure)));
  }
}

TEST(Evaluation, PoseDoesNotDependOnWhatWasEvaluatedBefore) {
  for (const auto& [gait, build] :
       {std::pair{kTurn, Build{.tailLinks = 3}}, {kRun, {.legLinks = 4}}}) {
    const auto figure = AnimatedFigure(gait, 6, build);
    const auto keys = [&] {
      // The tuple holds copies of the key lists, so keysBefore is a snapshot and not a view of the
      // figure.
      return std::tuple(figure->leg[kRight].path.keys, figure->arm[kLeft].path.keys,
                        figure->path.keys, figure->rotPath.keys, figure->legdistPath.keys,
                        figure->headPath.keys);
    };
    const auto keysBefore = keys();

    std::vector<TimeValue> frames = FramesOf(*figure);
    std::map<TimeValue, std::vector<FigureLink>> inOrder;
    for (const TimeValue time : frames) inOrder[time] = PoseAt(*figure, time);
    // Going through the frames in order comes first as the reference. The shuffle then makes the
    // time jump back and forth, so state left over from an earlier pose would show; the fixed seed
    // repeats the same order.
    std::ranges::shuffle(frames, std::mt19937(3));
    for (const TimeValue time : frames) {
      EXPECT_LE(Difference(PoseAt(*figure, time), inOrder[time]), 1e-4f * kHeight) << time;
    }
    EXPECT_TRUE(keys() == keysBefore);
  }
}

TEST(Evaluation, TimesOutsideTheMotionShowItsEnds) {
  const auto figure = AnimatedFigure(kWalk, 5);
  const TimeValue end = figure->endFrame;
  EXPECT_EQ(Difference(PoseAt(*figure, -900), PoseAt(*figure, 0)), 0);
  EXPECT_EQ(Difference(PoseAt(*figure, end + 900), PoseAt(*figure, end - 1)), 0);
  // Shows that the two ends really differ, or the equalities above would also hold for a figure
  // that never moves.
  EXPECT_GT(Difference(PoseAt(*figure, 0), PoseAt(*figure, end - 1)), 100);
}

TEST(Evaluation, KeyedHeightRulesInAFreeformSpanAndWithoutDynamics) {
  const auto figure = AnimatedFigure(kJump, 4);
  const auto heightAt = [&](TimeValue time) {
    PoseAt(*figure, time);
    return figure->bodyMatrix.Origin().y;
  };
  const TimeValue midFlight = (figure->steps.Contact(1).End() + figure->steps.Contact(2).time) / 2;
  // A height of 1000 is far above what the figure can reach, so it shows at once whether the keyed
  // height is in use. With a blend of 1 it is not, and the body stays under 300.
  for (LegDistKey& key : figure->legdistPath.keys) {
    key.bodyHeight = 1000;
    key.dynamicsBlend = 1;
  }
  EXPECT_LT(heightAt(0), 300);

  // Marks the flight after footstep 1 as freeform. There the keyed height wins even though the
  // blend is still 1.
  figure->steps.freeform.Set(1);
  ASSERT_TRUE(AniInFreeformSpan(*figure, midFlight));
  EXPECT_NEAR(heightAt(midFlight), 1000, 0.01);

  for (LegDistKey& key : figure->legdistPath.keys) key.dynamicsBlend = 0;
  EXPECT_NEAR(heightAt(0), 1000, 0.01);
}

TEST(Evaluation, FigureWithoutKeysOrContactsIsLeftStanding) {
  for (const int footsteps : {0, 1}) {
    const auto figure = NewFigure();
    // The one footstep is for the left foot, so the right leg has no contact in either round and
    // must end without pivots.
    if (footsteps > 0) FootInsertStep(figure->steps, 0, kLeft, 0, 800, {}, 0);
    EXPECT_FALSE(AniEvaluateFigure(*figure, 0, Placement::kStoredPivots));

    AniBuildPivotPaths(*figure, 0, 800);
    AniRebuildStepPivots(*figure, kRight, 0);
    EXPECT_TRUE(figure->leg[kRight].end.pivots.empty());

    // The calls must also print nothing when there are no keys to work from. The output has to be
    // fetched before the next round captures again.
    testing::internal::CaptureStdout();
    AniEvaluateLegsAndBody(*figure, 160, Placement::kStoredPivots);
    AniPlaceFeetFromKeys(*figure, 160, Placement::kGroundContact);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    figure->UpdateTransforms();
    EXPECT_EQ(Difference(LinksOf(*figure), LinksOf(*figure)), 0);
  }
}

TEST(PivotBuilding, RebuildingOneStepFindsTheSamePivots) {
  const auto figure = AnimatedFigure(kWalk, 8);
  // A copy, because the rebuild rewrites the path it is compared with.
  const PivotPath whole = figure->leg[kLeft].end.pivots;
  ASSERT_GT(std::ranges::count(whole, 1, &Pivot::step), 1)
      << "a walking foot rolls from heel to toe";

  AniRebuildStepPivots(*figure, kLeft, 1);
  const PivotPath& rebuilt = figure->leg[kLeft].end.pivots;
  ASSERT_EQ(rebuilt.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    // Matches the members of Pivot in the order they are declared, so a new or moved member has to
    // be followed here.
    EXPECT_THAT(rebuilt[i], testing::FieldsAre(whole[i].frame, whole[i].step, whole[i].contact,
                                               whole[i].link, IsNear(whole[i].position, 1e-3f)));
  }
}

TEST(BodyMoves, SupportingFeetStayWhereTheyAreUntilAFootstepLacksKeys) {
  const auto figure = AnimatedFigure(kWalk, 4);
  const TimeValue time = TicksPerFrame();
  PoseAt(*figure, time);
  // Held by value as the place to return to, while footNow updates the transforms before it reads
  // the matrix.
  const Mat4 foot = figure->leg[kRight].end.endWorld;
  const auto footNow = [&] {
    figure->UpdateTransforms();
    return figure->leg[kRight].end.endWorld;
  };

  AniTranslateBody(*figure, 10, -40, 5, time);
  AniRotateBodyX(*figure, 0.2f, time);
  AniRotateBodyY(*figure, 0.3f, time);
  AniRotateBodyZ(*figure, -0.1f, time);
  EXPECT_THAT(footNow(), IsNear(foot, 0.1f));

  // One footstep without keys is enough, even the last of the four: the foot is no longer held and
  // goes with the body by 10.
  figure->steps.keyed.Clear(3);
  AniTranslateBody(*figure, 10, 0, 0, time);
  EXPECT_THAT(footNow(), IsNear(foot * Translation(10, 0, 0), 0.1f));
}

TEST(BodyMoves, BodyStandsOverTheOnlySupportingFootOrBetweenBoth) {
  const auto figure = NewFigure();
  figure->leg[kRight].curpos.figureEnd = {100, 0, 50};
  figure->leg[kLeft].curpos.figureEnd = {0, 0, -30};
  // Comes to 20.3, the distance ahead of the ankle at which the body stands over a single foot.
  const float ball = 0.7f * 29;
  const struct {
    FootState right, left;
    Vec4 body;
    float pelvisAngle;
  } cases[] = {{FootState::kTouch, FootState::kLift, {50, 0, 10}, 0},
               {FootState::kPlant, FootState::kTrans, {100 + ball, 0, 30}, 0.05f},
               {FootState::kTrans, FootState::kPlant, {ball, 0, -10}, -0.05f}};
  for (const auto& [right, left, body, pelvisAngle] : cases) {
    AniPlaceBodyForSupport(*figure, GaitState::kOrdinary, {right, left});
    EXPECT_THAT(figure->bodyMatrix.Origin(), IsNear(body, 1e-3f));
    EXPECT_EQ(figure->pelvisAngle, pelvisAngle);
  }
}

TEST(LegPlanting, FootLiesInThePlaneOfATiltedFootstep) {
  const auto figure = AnimatedFigure(kTurn, 6);
  constexpr int kStep = 3;
  const int side = figure->steps[kStep].leg;
  const FootstepInterval contact = figure->steps.Contact(kStep);
  const TimeValue time = contact.time + contact.dur / 2;
  PoseAt(*figure, time);
  const Mat4 level = figure->leg[side].end.endWorld;

  Matrix3& placement = figure->steps[kStep].placement;
  const Mat4 flat = ToFigureFrame(placement);
  // Multiplied on the left, the turn acts in the footstep's own axes, so the footstep tilts where
  // it lies.
  const Mat4 tilted = RotationZ(0.3f) * flat;
  placement = ToHostFrame(tilted);
  PoseAt(*figure, time);
  // Takes a point out of the flat placement and into the tilted one. The foot must move by just
  // this, as if fixed to the footstep.
  const Mat4 turn = RigidInverse(flat) * tilted;
  EXPECT_THAT(figure->leg[side].end.endWorld, IsNear(level * turn, 0.1f));
}

}  // namespace
}  // namespace vantor::tav
