/*
 * Drives the host's stack of command modes through pushes, removals and simulated mouse input, and
 * compares what the modes hear with an exact list. Two logging modes write to one shared log, so
 * the order of events between them shows as well. Each check takes the log and leaves it empty, so
 * the next one sees only what came after. The last test leaves the modes aside and covers time
 * callbacks that change the registrations while they are being called.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "host/ui/viewport.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// The mode is its own mouse callback. Its on and off lines carry its name, but the mouse lines do
// not.
struct LoggingMode : CommandMode, MouseCallBack {
  LoggingMode(Log& log, std::string name, int points = 2)
      : log(log), name(std::move(name)), points(points) {}

  CommandClass ModeClass() const override { return CommandClass::kPick; }
  CommandId ModeID() const override { return CommandId{0x10000}; }
  // The number of points is read from the field at each call, so a test can change it between
  // sequences.
  MouseHandling MouseHandler() override { return {*this, points}; }
  void Activate() override { log.push_back(name + " on"); }
  void Deactivate() override { log.push_back(name + " off"); }
  bool proc(const ViewportMouse& mouse) override {
    const char* const kMessages[]{"abort", "point", "move", "", "reset", "", "hover"};
    log.push_back(kMessages[static_cast<int>(mouse.message)] + (' ' + std::to_string(mouse.point)));
    // Only presses reach `onPress`; the other messages are accepted as they come.
    return !mouse.IsPress() || onPress(mouse);
  }

  Log& log;
  std::string name;
  int points;
  std::function<bool(const ViewportMouse&)> onPress = [](const ViewportMouse&) { return true; };
};

class CommandModeTest : public WindowTest {
 protected:
  // Runs while `first` and `second` still exist. They are members, so they would be gone by the
  // time the base destructor ran.
  ~CommandModeTest() override { host.SetStockMode(CommandId::kSelect); }
  Log Take() { return std::exchange(log, {}); }

  Log log;
  // The log is declared before the modes and so outlives them; they hold a reference to it.
  LoggingMode first{log, "first"}, second{log, "second"};
};

TEST_F(CommandModeTest, OnlyTheTopOfTheStackIsActive) {
  host.PushCommandMode(first);
  host.PushPrompt("Pick something");
  host.PushCommandMode(second);
  EXPECT_EQ(driver.Prompt(), "");
  host.EndCommandMode();
  EXPECT_THAT(Take(), ElementsAre("first on", "first off", "second on", "second off", "first on"));

  host.PushCommandMode(second);
  Take();
  // Removing a mode below the top logs nothing, and removing it again has no effect. When `second`
  // then goes, `first` does not come back on.
  host.RemoveCommandMode(first);
  host.RemoveCommandMode(first);
  EXPECT_THAT(Take(), ElementsAre());
  host.RemoveCommandMode(second);
  host.EndCommandMode();
  EXPECT_THAT(Take(), ElementsAre("second off"));
  EXPECT_EQ(host.GetCommandMode().ModeID(), CommandId::kSelect);
}

// With two points the press is point 0 and the release point 1. With one, the press ends the
// sequence and the drag logs nothing more. With three, the first press and release give points 0
// and 1, and the next press gives point 2.
TEST_F(CommandModeTest, ASequenceHasAsManyPointsAsTheModeAsks) {
  host.PushCommandMode(first);
  driver.MouseMove(View::kTop, {});
  driver.Drag(View::kTop, {}, {50, 0, 0});
  EXPECT_THAT(Take(), ElementsAre("first on", "reset 0", "hover 0", "point 0", "move 1", "move 1",
                                  "move 1", "point 1"));
  first.points = 1;
  driver.Drag(View::kTop, {}, {50, 0, 0});
  EXPECT_THAT(Take(), ElementsAre("point 0"));

  first.points = 3;
  driver.Press(View::kTop, {});
  driver.MouseMove(View::kTop, {50, 0, 0});
  driver.Press(View::kTop, {50, 0, 0});
  EXPECT_THAT(Take(), ElementsAre("point 0", "point 1", "move 2", "point 2"));
}

// After one press the sequence waits for point 1, hence "abort 1", which comes before the mode
// goes off.
TEST_F(CommandModeTest, AModeIsAbortedWhenOthersEndItButNotWhenItEndsItself) {
  host.PushCommandMode(first);
  driver.MouseDown(View::kTop, {});
  host.SetCommandMode(second);
  driver.MouseUp(View::kTop, {});
  EXPECT_THAT(Take(),
              ElementsAre("first on", "reset 0", "point 0", "abort 1", "first off", "second on"));

  // The mode ends itself inside its own press and still returns true; no abort follows.
  second.onPress = [&](const ViewportMouse&) { return host.EndCommandMode(), true; };
  driver.Drag(View::kTop, {}, {50, 0, 0});
  EXPECT_THAT(Take(), ElementsAre("reset 0", "point 0", "second off"));
  EXPECT_EQ(host.GetCommandMode().ModeID(), CommandId::kSelect);
}

// A single "early" shows three things: the double registration counts once, `late` is dropped
// before its turn, and setting the same time again calls nobody.
TEST_F(CommandModeTest, ACallbackMayUnregisterAnotherWhileTheyAreCalled) {
  struct Listener : TimeChangeCallback {
    std::function<void()> hear;
    void TimeChanged(TimeValue) override { hear(); }
  } early, late;
  early.hear = [&] { log.push_back("early"), host.UnregisterTimeCallback(late); };
  late.hear = [&] { log.push_back("late"); };
  for (Listener* listener : {&early, &early, &late}) host.RegisterTimeCallback(*listener);
  driver.Time(3);
  driver.Time(3);
  // `early` is a local, so it must be unregistered before the test returns.
  host.UnregisterTimeCallback(early);
  EXPECT_THAT(Take(), ElementsAre("early"));
}

}  // namespace
}  // namespace vantor::app
