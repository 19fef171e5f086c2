// Picking bones and points of the skin in the program's own viewport window.

#include <gmock/gmock.h>

#include "host/app/viewport/software_window.h"
#include "host/app/viewport/view_camera.h"
#include "host/ui/hit_region.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr float kViewSize = 400.0f;

/// Three bones up the z axis in the front view, and the skin's points about them.
class SkinPicking : public testing::Test {
 protected:
  SkinPicking() : camera(app::View::kFront), window(camera, [](const QImage&) {}) {
    rig.Chain({{0, 0, 0}, {0, 0, 40}, {0, 0, 80}, {0, 0, 120}});
    skin = std::make_unique<Skin>(rig);
    skin->SetMesh(rig.Tube(6.0f, 4, 8));
    skin->Attach();
    // The display call below draws the posed skin, so the pose has to come first.
    skin->Deform(kRestTime, kDeformAll);
    camera.Resize({kViewSize, kViewSize});
    // The box holds the whole chain, z 0 to 120, and the probes at x = 0 and 50, so PixelOf has a
    // pixel to give BonesAt.
    camera.Fit({{-60, -60, -10}, {60, 60, 130}});
    window.BeginFrame();
    skin->tree->display(window, true);
  }
  // Closes the frame the constructor opened; each test body picks inside that frame.
  ~SkinPicking() override { window.EndFrame(); }

  /// What the bones' hit test finds at a world point.
  std::vector<int> BonesAt(const Point3& p, PickFlags flags = {}) {
    // The scope must outlive the hit test, so it is a named local and not a temporary.
    const PickScope pick(window, MakeHitRegion(*camera.PixelOf(p)));
    SkinHitList hits;
    const bool hit = skin->tree->hit_test(window, hits, flags);
    std::vector<int> found;
    for (const SkinHit& each : hits) found.push_back(each.index);
    // The returned flag and the list must agree: true exactly when something was recorded.
    EXPECT_EQ(hit, !found.empty());
    return found;
  }

  // Order matters: the skin is built on the rig and the window on the camera, and members go in
  // reverse, users first.
  Rig rig;
  std::unique_ptr<Skin> skin;
  app::ViewCamera camera;
  app::SoftwareWindow window;
};

TEST_F(SkinPicking, ABoneUnderTheMouseIsHitAlsoWhenLaterOnesAreNot) {
  // A bone bears the index of the joint it ends at, so z = 20, between joints 0 and 1, gives 1.
  EXPECT_THAT(BonesAt({0, 0, 20}), testing::ElementsAre(1));
  EXPECT_THAT(BonesAt({0, 0, 100}), testing::ElementsAre(3));
  EXPECT_THAT(BonesAt({50, 0, 60}), testing::IsEmpty());
  skin->tree->selected.Set(1);
  EXPECT_THAT(BonesAt({0, 0, 20}, PickFlag::kUnselectedOnly), testing::IsEmpty());
  EXPECT_THAT(BonesAt({0, 0, 20}, PickFlag::kSelectedOnly), testing::ElementsAre(1));
}

TEST_F(SkinPicking, PointsAreHitWhereTheyWereLastDeformed) {
  AttachmentSet& set = skin->set;
  set.Display(window);
  const Point3 first = set.points.front();
  const PickScope pick(window, MakeHitRegion(*camera.PixelOf(first), 1.0f));
  SkinHitList hits;
  EXPECT_TRUE(set.HitTest(window, hits, PickFlag::kFirstHit));
  ASSERT_FALSE(hits.empty());
  // The first hit may be a neighbour in the same region, so its place is compared and not its
  // index.
  EXPECT_LE(Distance(set.points[hits.front().index], first), 1.0f);
  Box3 around;
  for (const Point3& p : set.points) around += p;
  EXPECT_EQ(set.pointBox, around) << "the drawn points make the box";
}

}  // namespace
}  // namespace vantor::carnelle
