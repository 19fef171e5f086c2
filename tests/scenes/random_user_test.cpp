// A seeded random user works a scene of two figures and a skin. After each step nothing has crashed
// or hung, no assertion has failed, no node's transform or point has left the numbers, and no undo
// step is left open.
//
// The short runs below are part of the suite. The long one is run by hand, for instance
//   RANDOM_USER_SEED=7 RANDOM_USER_STEPS=25000 build/sanitize/scene_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*LongRun*'
// RANDOM_USER_TRACE=1 says each step, and RANDOM_USER_SAVE=file saves the scene before the first.
// A long run ends with the share of its steps in each area.

#include "tests/scenes/random_user.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <unistd.h>

#include "host/geom/assertion.h"
#include "host/scene/hold.h"
#include "host/scene/node.h"
#include "host/scene/object.h"
#include "host/scene/scene.h"
#include "tests/support/meshes.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

/// A step that takes longer than this has hung.
constexpr unsigned kMostSecondsForAStep = 120;
constexpr int kStepsBetweenReports = 500;

/// From the left hip to above the ankle of a figure that stands at the origin.
constexpr Point3 kHip{20.4f, -2, 200};
constexpr Point3 kAnkle{20.4f, -2, 25};
constexpr float kLegRadius = 9;
constexpr int kLegRings = 16;
constexpr int kLegSegments = 10;

/// The skin's main page, and its button that picks the skeleton's root.
constexpr int kSkinPage = 102;
constexpr int kPickRootButton = 1004;

const char* stepInHand = nullptr;  // For the alarm, which may only write.

void SayWhatHung(int) {
  constexpr char kHung[] = "\nThe random user's step hung: ";
  [[maybe_unused]] auto written = write(STDERR_FILENO, kHung, sizeof kHung - 1);
  if (stepInHand) written = write(STDERR_FILENO, stepInHand, std::strlen(stepInHand));
  std::abort();
}

bool Finite(const Point3& point) { return std::isfinite(point.x + point.y + point.z); }

class RandomUse : public WindowTest {
 protected:
  /// Two figures, and a tube round the first one's left leg, skinned to it.
  RandomUse() : WindowTest({.modules = {"tav", "carnelle"}}) {
    driver.Create("Tavel");
    driver.Drag(View::kFront, {}, {0, 0, 381});
    driver.Create("Tavel");
    driver.Drag(View::kFront, {200, 0, 0}, {200, 0, 300});
    driver.Import(
        WriteTempFile("leg.obj", TubeObjText(kHip, kAnkle, kLegRadius, kLegRings, kLegSegments)),
        "Leg");
    driver.Modify("Carnelle");
    // The root is the first figure's body.
    driver.Click(kSkinPage, kPickRootButton);
    driver.Press(View::kFront, {0, 0, 212});
    driver.Save(TempPath("start.scene"));
    otherHandler_ = SetAssertionHandler([this](const char* file, int line) {
      failedAssertion_ = file + (':' + std::to_string(line));
      if (otherHandler_) otherHandler_(file, line);
    });
    std::signal(SIGALRM, SayWhatHung);
  }
  ~RandomUse() override {
    alarm(0);
    SetAssertionHandler(otherHandler_);
  }

  /// Runs the user for so many steps, and stops at the first fault. With `trace`, says each step.
  void Run(unsigned seed, int steps, bool trace = false) {
    RandomUser user(driver, TempPath(""), TempPath("start.scene"), seed);
    for (int step = 0; step < steps; ++step) {
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      stepInHand = where.c_str();
      alarm(kMostSecondsForAStep);
      std::string refused;
      try {
        user.Step();
      } catch (const UserError& e) {
        // Refused, as it would be for a person.
        refused = e.what();
      } catch (const std::exception& e) {
        FAIL() << where << " (" << user.LastAction() << "): " << e.what();
      }
      alarm(0);
      if (trace) {
        std::printf("%s: %s%s%s (%zu nodes, undo %s)\n", where.c_str(), user.LastAction().c_str(),
                    refused.empty() ? "" : " -- refused: ", refused.c_str(), scene.Nodes().size(),
                    driver.UndoName().c_str());
      } else if ((step + 1) % kStepsBetweenReports == 0) {
        std::printf("%s done\n", where.c_str());
      }
      std::fflush(stdout);
      driver.TakeMessages();
      const std::string fault = FaultAfterStep();
      ASSERT_EQ(fault, "") << where << " (" << user.LastAction() << ")";
      TakeFailedAssertions();
    }
    if (steps < kStepsBetweenReports) return;
    for (int area = 0; area < kAreaCount; ++area) {
      std::printf("%s: %.1f%% of the steps\n", AreaName(static_cast<Area>(area)).data(),
                  100.0 * user.StepsIn()[area] / steps);
    }
  }

  std::string FaultAfterStep() {
    if (!failedAssertion_.empty())
      return "assertion failed: " + std::exchange(failedAssertion_, {});
    if (theHold.Depth() != 0) return "an undo step is left open";
    const TimeValue now = host.GetTime();
    for (Node* node : scene.Nodes()) {
      for (const Point3& row : node->GetNodeTM(now).rows) {
        if (!Finite(row)) return "node " + node->Name() + " has a transform that is not a number";
      }
      for (const Point3& point : node->EvalObject(now).GetRenderMesh(now).vertices) {
        if (!Finite(point)) return "node " + node->Name() + " has a point that is not a number";
      }
    }
    return {};
  }

 private:
  AssertionHandler otherHandler_;
  std::string failedAssertion_;
};

TEST_F(RandomUse, ShortRunsWithFixedSeeds) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    Run(seed, 120);
    if (HasFatalFailure()) return;
  }
}

unsigned FromEnvironment(const char* name, unsigned otherwise) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : otherwise;
}

TEST_F(RandomUse, DISABLED_LongRun) {
  const unsigned seed = FromEnvironment("RANDOM_USER_SEED", 1);
  const int steps = static_cast<int>(FromEnvironment("RANDOM_USER_STEPS", 100000));
  // The scene before the first step, which also starts the scene file's fuzzer.
  if (const char* first = std::getenv("RANDOM_USER_SAVE"))
    std::filesystem::copy_file(TempPath("start.scene"), first,
                               std::filesystem::copy_options::overwrite_existing);
  Run(seed, steps, std::getenv("RANDOM_USER_TRACE") != nullptr);
  std::printf("The random user made %d steps from seed %u without a fault.\n", steps, seed);
}

}  // namespace
}  // namespace vantor::app
