#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using MasterSpareOperations = FigureTest;

TEST_F(MasterSpareOperations, TheOlderRotateRuleKeepsOnlyTheAxesThatEveryPartAllows) {
  FigureMaster& master = MakeFigure();
  const auto common = [&](const std::vector<std::string>& selection) {
    driver.Select(selection);
    const AxisVotes kind = master.SelectionAxisKind();
    return std::array{kind.x, kind.y, kind.z};
  };
  // A thigh turns about x and z, the pelvis about y alone, a spine link about all three.
  EXPECT_EQ(common({"Hero Left Leg1"}), (std::array{1, 0, 1}));
  EXPECT_EQ(common({"Hero Left Leg1", "Hero Spine"}), (std::array{1, 0, 1}));
  EXPECT_EQ(common({"Hero Left Leg1", "Hero Pelvis"}), (std::array{0, 0, 0}));
  EXPECT_EQ(common({}), (std::array{1, 1, 1}));
}

TEST_F(MasterSpareOperations, RebuildingTheMotionMakesItAgainFromTheFootsteps) {
  FigureMaster& master = MakeWalker();
  float& key = master.Figure().spine.path.keys[1][0];
  const float generated = key;
  key = generated + 1;
  master.RebuildMotion(true);
  EXPECT_EQ(key, generated);
}

}  // namespace
}  // namespace vantor::tav
