#include <gmock/gmock.h>

#include "host/ui/command_mode.h"
#include "tav/geometry/skel_object.h"
#include "tests/support/near.h"

namespace vantor::tav {
namespace {

TEST(SkelObjectExtras, ARayMeetsTheBoxFaceThatItReachesFirst) {
  // The box runs from 0 to 1 in x, by 0.1 either way in y and 0.4 either way in z.
  SkelObject object({ShapeKind::kBox, 0.1f, 0.4f});
  const std::optional<RayHit> hit = object.RayIntersect(0, {{0.5f, 0, 5}, {0, 0, -1}});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.6f, 1e-5f);
  EXPECT_THAT(Normalize(hit->normal), IsNear(Point3{0, 0, 1}, 1e-5f));
  EXPECT_FALSE(object.RayIntersect(0, {{0.5f, 1, 5}, {0, 0, -1}}));
}

TEST(SkelObjectExtras, FreedCachesAreBuiltAgainAndTheMouseNeverMakesAPart) {
  SkelObject object({ShapeKind::kBox, 0.1f, 0.4f});
  const Mesh& own = object.GetRenderMesh(0);
  const Mesh built = own;
  object.FreeCaches();
  EXPECT_TRUE(own.vertices.empty());
  EXPECT_EQ(object.GetRenderMesh(0), built);
  // One handler, shared by every body part, answers the mouse in place of the host's creation.
  const MouseCallBack* creation = object.CreationMouseProc();
  EXPECT_NE(creation, nullptr);
  EXPECT_EQ(SkelObject({ShapeKind::kHead}).CreationMouseProc(), creation);
}

}  // namespace
}  // namespace vantor::tav
