/*
 * Tests how a forbidden transform axis is replaced and what the host then offers for a selection.
 * The first test feeds vote counts straight to ReplacementConstraint. The second goes through a
 * figure master, which has to compute the permissions of the present selection before it applies
 * them for one kind of transform, and reads the outcome back from the host.
 */
#include "tav/master/axis_permissions.h"

#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum AxisConstraint;

TEST(AxisPermissions, AForbiddenConstraintGivesWayToTheAxisWithMostVotes) {
  struct Case {
    AxisVotes votes;
    AxisConstraint current;
    std::optional<AxisConstraint> replacement;
  };
  // A constraint stands while its axes have votes: {0, 2, 1} leaves kYZ alone but turns kX into
  // kY, since x has none. On a tie the later axis wins, so {0, 1, 1} gives kZ and {1, 1, 0} gives
  // kY. With no votes at all there is nothing to change to.
  for (const auto& [votes, current, replacement] : {Case{{0, 2, 1}, kX, kY},
                                                    {{0, 1, 1}, kXY, kZ},
                                                    {{0, 2, 1}, kYZ, {}},
                                                    {{1, 0, 2}, kY, kZ},
                                                    {{2, 0, 1}, kYZ, kX},
                                                    {{1, 1, 0}, kZ, kY},
                                                    {{0, 1, 0}, kXY, kY},
                                                    {{1, 1, 1}, kXZ, {}},
                                                    {{0, 0, 0}, kX, {}}}) {
    EXPECT_EQ(ReplacementConstraint(current, votes), replacement) << votes.x << votes.y << votes.z;
  }
}

using TransformTools = FigureTest;

TEST_F(TransformTools, OfferWhatTheSelectedPartsCanDo) {
  FigureMaster& master = MakeFigure();
  const auto offered = [&](const std::vector<std::string>& selection, TransformKind kind) {
    driver.Select(selection);
    master.ComputeAxisPermissions();
    master.ApplyAxisConstraints(kind);
    std::vector<AxisConstraint> enabled;
    for (const AxisConstraint constraint : {kYZ, kXZ, kXY, kX, kY, kZ}) {
      if (host.AxisConstraintEnabled(constraint)) enabled.push_back(constraint);
    }
    return enabled;
  };
  using testing::ElementsAre;
  EXPECT_THAT(offered({"Hero Left Leg1"}, TransformKind::kRotate), ElementsAre(kX, kZ));
  EXPECT_EQ(host.GetTransformCenter(), TransformCenter::kPivot);
  EXPECT_FALSE(host.TransformCenterEnabled());
  // Adding the pelvis adds kY and takes nothing away, so the offer is not cut down to what both
  // parts share.
  EXPECT_THAT(offered({"Hero Left Leg1", "Hero Pelvis"}, TransformKind::kRotate),
              ElementsAre(kX, kY, kZ));
  EXPECT_THAT(offered({"Hero Spine"}, TransformKind::kMove), ElementsAre());
  EXPECT_THAT(offered({"Hero Spine"}, TransformKind::kScale), ElementsAre());
  EXPECT_EQ(offered({"Hero"}, TransformKind::kMove).size(), 6u);
  EXPECT_EQ(host.GetTransformCenter(), TransformCenter::kSelection);
  PutInFigureMode(master);
  EXPECT_EQ(offered({"Hero Spine"}, TransformKind::kMove).size(), 6u);
  EXPECT_THAT(offered({"Hero Spine1"}, TransformKind::kMove), ElementsAre());
}

}  // namespace
}  // namespace vantor::tav
