// The first-run scene, built by its replay through the real window and both plug-ins, watched
// frame by frame: the skin must stay on the figure.

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "host/app/replay/replay.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/scene/time_settings.h"
#include "host/scene/tri_object.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

/// The longest that an edge of the skin becomes, as a multiple of its length at rest. A point left
/// behind, or thrown out, stretches the edges round it many times over; where two bones meet, an
/// edge of a rigid skin stretches a few times.
float WorstStretch(const Mesh& rest, const std::vector<Point3>& points) {
  float worst = 0;
  for (const Face& face : rest.faces) {
    for (int k = 0; k < 3; ++k) {
      const int a = face.v[k], b = face.v[(k + 1) % 3];
      worst = std::max(
          worst, Distance(points[a], points[b]) / Distance(rest.vertices[a], rest.vertices[b]));
    }
  }
  return worst;
}

class FirstRun : public WindowTest {
 protected:
  FirstRun() : WindowTest({.modules = {"tav", "carnelle"}}) {
    // The replay's pictures go to the current folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(TempPath(""));
    PlayReplayFile(driver, std::filesystem::path(TAVEL_EXAMPLES) / "first_walk.replay");
    std::filesystem::current_path(before);
  }
};

TEST_F(FirstRun, TheSkinFollowsTheFigureThroughTheWalkTheRunAndTheJumps) {
  Node& skin = driver.NodeNamed("Mannequin");
  const Mesh rest = dynamic_cast<TriObject&>(skin.GetObject()).GetRenderMesh(0);
  const float end = static_cast<float>(scene.timeline.range.end / GetTicksPerFrame());
  ASSERT_GT(end, 200);
  for (float frame = 0; frame <= end; frame += 5) {
    driver.Time(frame);
    const TimeValue t = host.GetTime();
    const Mesh& now = dynamic_cast<TriObject&>(skin.EvalObject(t)).GetRenderMesh(t);
    ASSERT_EQ(now.vertices.size(), rest.vertices.size());
    EXPECT_LT(WorstStretch(rest, now.vertices), 5) << "frame " << frame;
  }
  EXPECT_EQ(TakeFailedAssertions(), 0);
}

}  // namespace
}  // namespace vantor::app
