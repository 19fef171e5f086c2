// The first-run scene, built by its replay through the real window and both plug-ins, watched
// frame by frame: the skin must stay on the figure.

#include <filesystem>

#include <gmock/gmock.h>

#include "host/app/replay/replay.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/scene/time_settings.h"
#include "host/scene/tri_object.h"
#include "tests/support/skin_stretch.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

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
  const int end = scene.timeline.range.end / GetTicksPerFrame();
  ASSERT_GT(end, 200);
  for (int frame = 0; frame <= end; frame += 5) {
    driver.Time(static_cast<float>(frame));
    const TimeValue t = host.GetTime();
    const Mesh& now = dynamic_cast<TriObject&>(skin.EvalObject(t)).GetRenderMesh(t);
    ASSERT_EQ(now.vertices.size(), rest.vertices.size());
    // The skin bends, and no edge pulls out to more than three times its length. The worst are
    // the seams round the hips as the run lifts a thigh highest (2.9 times), where each point
    // follows one bone with no blend between two. With the bones across the hips left as they
    // are attached, the waist above the lifted thigh stretched 3.4 times.
    EXPECT_LE(WorstStretch(rest, now.vertices), 3) << "frame " << frame;
  }
  EXPECT_EQ(TakeFailedAssertions(), 0);
}

}  // namespace
}  // namespace vantor::app
