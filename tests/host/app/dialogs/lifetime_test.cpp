/*
 * Checks how long dialogs, their children, their shortcuts and the toolkit's timers live, and what
 * happens when they end at awkward moments. Modal dialogs and file choosers block their caller, so
 * the tests queue the answer with the driver first and then open them. An error in such a queued
 * step does not surface in the blocked call but at the next Settle. Tests that give a dialog a
 * local object close the dialog before that object goes out of scope.
 */
#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <optional>
#include <variant>

#include <gmock/gmock.h>

#include "tests/host/app/dialogs/dialog_test.h"

namespace vantor::app {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Dialogs = DialogTest;

// Closes the dialog at the first event of the given type, from inside its own procedure.
template <class Event>
bool CloseOn(Dialog& dialog, const DialogEvent& event) {
  if (!std::holds_alternative<Event>(event)) return false;
  dialog.Close();
  // Carries out Qt's postponed deletions at once, so a dialog that was only marked for deletion
  // would be gone before the next line touches it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return dialog.FormId() != 0;  // It must still be there to be asked.
}

// The rest of the drag is cut off after the first change, yet the gesture still gets its release
// before "closed". The timer has a period of 10 ms and would fire many times in the wait, but it
// is heard once.
TEST_F(Dialogs, MayCloseFromInsideTheirOwnHandlers) {
  OpenPage(CloseOn<Command>);
  driver.Click("lamp", "load");
  EXPECT_THAT(TakeLog(), ElementsAre("command 1010", "closed"));

  OpenPage(CloseOn<SpinnerChanged>);
  driver.Spin("lamp", "brightness", 20);
  EXPECT_THAT(TakeLog(), ElementsAre("pressed", "dragged 0.5", "released", "closed"));

  OpenPage(CloseOn<TimerFired>).StartTimer(5, 10ms);
  driver.Wait(100);
  EXPECT_THAT(TakeLog(), ElementsAre("timer 5", "closed"));

  // A dialog that closes while it opens is not handed to the caller, who gets null.
  EXPECT_EQ(toolkit.OpenModeless(Logged(103, CloseOn<Opened>)), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre("opened", "closed"));
  EXPECT_EQ(driver.FindDialog("lamp"), nullptr);
}

TEST_F(Dialogs, AModalOneEndsAsItIsAnsweredAndNeverHangs) {
  const auto run = [&](const std::string& lines) {
    // The lines are queued before the dialog runs, and copied, because they are played later from
    // inside RunModal.
    if (!lines.empty()) driver.WhenWaiting([=, this] { Play(lines); });
    return toolkit.RunModal(Logged(lamp::kShadeDialog));
  };
  EXPECT_EQ(run("click shade ok"), DialogResult::kOk);
  EXPECT_THAT(TakeLog(), ElementsAre("opened", "command 1", "closed"));
  // Closing the window first asks, then turns into command 2, the cancel answer.
  EXPECT_EQ(run("close shade"), DialogResult::kCancel);
  EXPECT_THAT(TakeLog(), ElementsAre("opened", "close?", "command 2", "closed"));
  // With nothing queued to answer it, the dialog is cancelled and does not wait forever.
  EXPECT_EQ(run(""), DialogResult::kCancel);

  OpenPage();
  // The page behind a modal dialog cannot be clicked. The step fails, the dialog is cancelled, and
  // the error comes out at Settle.
  EXPECT_EQ(run("click lamp load"), DialogResult::kCancel);
  EXPECT_THROW(driver.Settle(), UserError);
}

TEST_F(Dialogs, AReplayGoesOnInsideAModalOne) {
  lamp::Lamp lamp;
  Dialog& page = *toolkit.AddRollupPage({lamp::Resources(), 101, lamp::LampPageProc, &lamp}, "Lamp",
                                        /*rolledUp=*/true);
  EXPECT_TRUE(page.IsRolledUp());
  // The first click opens the modal dialog, the next two lines play inside it, and the last one
  // goes on after it has closed. Acting on the rolled-up page also unrolls it.
  Play("click lamp shade\n set shade colour Amber\n click shade ok\n click lamp lit");
  EXPECT_TRUE(lamp.lit);
  EXPECT_FALSE(page.IsRolledUp());
  page.Close();
}

// A saved name without an extension gets that of the first filter, and "other.B" picks filter 1
// whatever its case. Opening a missing file gives no result and leaves an error for Settle.
TEST_F(Dialogs, AFileDialogGivesTheFileAndItsFilter) {
  const auto choose = [&](FileRequest::Purpose purpose, const char* name) {
    driver.WhenWaiting([=, this] { driver.File(TempPath(name)); });
    return toolkit.ChooseFile({.purpose = purpose, .filters = {{"A", "*.a"}, {"B", "*.b"}}});
  };
  EXPECT_EQ(choose(FileRequest::Purpose::kSave, "plain")->path, TempPath("plain.a"));
  EXPECT_EQ(choose(FileRequest::Purpose::kSave, "other.B")->filter, 1);
  EXPECT_FALSE(choose(FileRequest::Purpose::kOpen, "missing.a"));
  EXPECT_THROW(driver.Settle(), UserError);
  EXPECT_FALSE(toolkit.ChooseFile({}));
}

TEST_F(Dialogs, ShortcutsLastWhileThePageIsOpenAndAcceleratorsAreOn) {
  Dialog& page = OpenPage();
  page.AddShortcuts(lamp::kShortcutTable);
  driver.Key("Ctrl+Alt+B");
  toolkit.DisableAccelerators();
  driver.Key("Ctrl+Alt+B");
  toolkit.EnableAccelerators();
  driver.Key("Ctrl+Alt+B");
  // Three key presses give two commands, since the second came while accelerators were off.
  EXPECT_THAT(TakeLog(), ElementsAre("command 40001", "command 40001"));
  page.Close();
  OpenPage().AddShortcuts(lamp::kShortcutTable);  // The closed page must not make it ambiguous.
  driver.Key("Ctrl+Alt+B");
  EXPECT_THAT(TakeLog(), ElementsAre("command 40001"));
}

TEST_F(Dialogs, ChildrenArePaintedOutOfSightGetTheMouseAndCloseWithTheirParent) {
  Dialog& window = *toolkit.OpenModeless({lamp::Resources(), lamp::kBeamWindow});
  std::vector<Rect> painted;
  Dialog& view = *window.OpenChild(Logged(lamp::kBeamView,
                                          [&](Dialog&, const DialogEvent& event) {
                                            return Dispatch(event, [&](const Paint& paint) {
                                              painted.push_back(paint.canvas.Bounds());
                                            });
                                          }),
                                   "top");
  // The view lies far to the right of its parent and is still painted, with bounds that start at
  // its own corner.
  view.Place(Rect::Sized(5000, 10, 90, 60));
  view.Invalidate();
  driver.Settle();
  EXPECT_THAT(painted, ElementsAre(Rect{0, 0, 90, 60}));

  // The stroke ends outside the view, at x -20, and still reaches it. Dropping it sends a right
  // press before the left release, and closing the parent closes the view.
  Play("stroke top 4 5 -20 70 ctrl drop\n close beam");
  EXPECT_THAT(TakeLog(), ElementsAre("opened", "resized 90x60", "down 4,5 ctrl", "move -20,70 ctrl",
                                     "right -20,70 ctrl", "up -20,70 ctrl", "closed"));
}

TEST_F(Dialogs, AWindowComesBackWhereItWasPutIfThatIsWithinReach) {
  Dialog& window = *toolkit.OpenModeless({lamp::Resources(), lamp::kBeamWindow});
  window.Place(Rect::Sized(40, 50, 400, 300));
  driver.Settle();
  EXPECT_EQ(window.Placement(), Rect::Sized(40, 50, 400, 300));
  // A position out of reach is brought back to the corner, and a size that is too small is raised
  // to 120 by 80.
  window.Place(Rect::Sized(-90000, -90000, -5, 1));
  EXPECT_EQ(window.Placement(), Rect::Sized(0, 0, 120, 80));
}

TEST_F(Dialogs, ATimerCountsEveryPeriodWhileALoopKeepsTheThread) {
  driver.Wait(0);
  int ticks = 0;
  auto timer = toolkit.StartPeriodicTimer(8ms, [&] { ++ticks; });
  std::vector<int> seen;
  // Each queued wait is handled by one turn of the loop below. The total time is then 7, 8 and
  // 1000 ms, which holds 0, 1 and 125 whole periods of 8 ms; the last wait alone makes up for 124
  // of them.
  for (const int pause : {7, 1, 992}) driver.WhenWaiting([=, this] { driver.Wait(pause); });
  while (toolkit.HandlePendingInput()) seen.push_back(ticks);
  EXPECT_THAT(seen, ElementsAre(0, 1, 125));

  // Destroying the timer stops it, so the count stays where it was.
  timer.reset();
  driver.Wait(100);
  EXPECT_EQ(ticks, 125);
}

}  // namespace
}  // namespace vantor::app
