/*
 * Works the controls of the lamp's forms as a user would, and checks the events that reach the
 * dialog procedure along with the values left in the controls. Most tests open a logged page, act
 * through the driver or a script, and compare the log. The last two add the undo helper on top of
 * spinner events, to show which gestures become undo steps and when a slow edit is applied.
 */
#include <utility>

#include <gmock/gmock.h>

#include "host/scene/hold.h"
#include "host/scene/time_settings.h"
#include "host/ui/spinner_undo.h"
#include "tests/host/app/dialogs/dialog_test.h"

namespace vantor::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Controls = DialogTest;

// A drag of 20 is reported in four steps of 0.5, from 1 to 3. The second drag goes down by 1 at
// each step, and dropping it reports the starting value 3 once more before "dropped".
TEST_F(Controls, ASpinnerDragIsPressedChangedAndReleasedAndADroppedOneGoesBack) {
  OpenPage().Spinner(1001).SetValue(1);
  driver.Spin("lamp", "brightness", 20);
  EXPECT_THAT(TakeLog(), ElementsAre("pressed", "dragged 1.5", "dragged 2", "dragged 2.5",
                                     "dragged 3", "released"));
  // The third step reaches the limit, so the fourth changes nothing.
  driver.Spin("lamp", "brightness", -40, DragEnd::kDrop);
  EXPECT_THAT(TakeLog(), ElementsAre("pressed", "dragged 2", "dragged 1", "dragged 0", "dragged 3",
                                     "dropped"));
}

// A comma serves as the decimal point, 1e9 is held to the limit 10, 2.6 is rounded to 3 in a
// whole-number spinner, and -7 is raised to the limit 1. Spinner 1005 takes frames and holds
// ticks, so 24 becomes 24 times the ticks per frame.
TEST_F(Controls, TypedAndClickedValuesKeepToTheKindAndTheLimits) {
  Dialog& page = OpenPage();
  const float frame = GetTicksPerFrame();
  struct Case {
    int spinner;
    const char* typed;
    float value;
    float afterAClick;
  };
  for (const auto& [spinner, typed, value, afterAClick] : {Case{1001, "2,5", 2.5f, 2.6f},
                                                           {1001, "1e9", 10, 10},
                                                           {1004, "2.6", 3, 4},
                                                           {1004, "-7", 1, 2},
                                                           {1005, "24", 24 * frame, 25 * frame}}) {
    driver.Set(101, spinner, typed);
    EXPECT_FLOAT_EQ(page.Spinner(spinner).Value(), value) << typed;
    // A spin of zero is a plain click on the arrow and adds one step, except where the value is
    // already at its limit.
    driver.Spin(101, spinner, 0);
    EXPECT_FLOAT_EQ(page.Spinner(spinner).Value(), afterAClick) << typed;
  }
  // Drops the lines of the cases above, so that the next check sees only what the unreadable
  // number causes.
  TakeLog();
  driver.Set(101, 1003, "nan");  // The spinner's field, by its own number.
  EXPECT_THAT(TakeLog(), IsEmpty());
  // The rejected text gives way to the spinner's value, which is still 10 from the 1e9 case.
  EXPECT_EQ(page.Text(1003).Text(), "10");
}

// The new limit of 5 leaves the value 8 alone until the next change. Then 7 is set with notice, is
// held to 5, and is reported as typed; the same call ends the indeterminate state, in which the
// field was blank.
TEST_F(Controls, SettingAControlIsSilentUnlessAskedOtherwise) {
  Dialog& page = OpenPage();
  page.Button(1006).SetChecked(true);
  page.Text(1002).SetText("Desk");
  page.Spinner(1001).SetValue(8);
  page.Spinner(1001).SetLimits(0, 5, Clamp::kOnNextChange);
  EXPECT_EQ(page.Spinner(1001).Value(), 8);
  page.Spinner(1001).SetIndeterminate(true);
  EXPECT_EQ(page.Text(1003).Text(), "");
  EXPECT_THAT(TakeLog(), IsEmpty());

  page.Spinner(1001).SetValueAndNotify(7);
  EXPECT_THAT(TakeLog(), ElementsAre("typed 5"));
  EXPECT_FALSE(page.Spinner(1001).IsIndeterminate());
}

// The log already says "on" when a command arrives, so a handler can read the new state. Choosing
// cold turns warm off, though only cold sends a command for it.
TEST_F(Controls, ButtonsToggleBeforeTheirCommandAndShareNumbersWithOtherKinds) {
  Dialog& page = OpenPage();
  Play(
      "click 101 1000\n click 101 1001\n click lamp flicker\n click lamp warm\n click lamp cold\n"
      "set lamp name \"Lampe à poser\"");
  EXPECT_THAT(TakeLog(),
              ElementsAre("command 1000 on", "command 1001", "command 1006 on", "command 1007 on",
                          "command 1008 on", "entered 1002 Lampe à poser"));
  EXPECT_FALSE(page.Button(1007).IsChecked());
  page.Button(1008).SetChecked(false);
  EXPECT_FALSE(page.Button(1008).IsChecked());

  // Number 1001 belongs to both a button and a spinner. Disabling the button leaves the spinner
  // enabled, and the driver refuses to click a disabled button or a spinner.
  page.EnableButtons({1001}, false);
  EXPECT_TRUE(page.Spinner(1001).IsEnabled());
  EXPECT_THROW(driver.Click(101, 1001), UserError);
  EXPECT_THROW(driver.Click(101, "brightness"), UserError);
}

// Number 1006 is a button here. The Find form answers null, while the direct form counts a failed
// assertion and still returns something that can be called without an event.
TEST_F(Controls, AMissingControlIsNullOrAFailedAssertion) {
  Dialog& page = OpenPage();
  EXPECT_EQ(page.FindSpinner(1006), nullptr);
  page.Spinner(1006).SetValueAndNotify(3);
  EXPECT_EQ(TakeFailedAssertions(), 1);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Controls, ListsAndComboBoxesReportWhatIsChosen) {
  std::vector<ComboChanged::What> heard;
  Dialog& dialog = *toolkit.OpenModeless(Logged(102, [&](Dialog&, const DialogEvent& event) {
    return Dispatch(event, [&](const ComboChanged& change) { heard.push_back(change.what); });
  }));
  for (const int data : {7, 8, 9}) {
    dialog.List(1020).Add("Shade", data);
    dialog.Combo(1021).Add("Colour " + std::to_string(data));
  }
  Play("choose shade shades 2 0\n choose shade colour 1");
  // Rows 2 and 0 are chosen in that order, but the data comes back in the order of the list.
  EXPECT_THAT(dialog.List(1020).SelectedData(), ElementsAre(7, 9));
  EXPECT_EQ(dialog.Combo(1021).Text(), "Colour 8");

  driver.Set("shade", "colour", "Amber");
  EXPECT_EQ(dialog.Combo(1021).Text(), "Amber");
  // Typing a text that is not in the list leaves the earlier choice, row 1, as the current one.
  EXPECT_EQ(dialog.Combo(1021).Current(), 1);
  using enum ComboChanged::What;
  EXPECT_THAT(heard, testing::IsSupersetOf({kDroppingDown, kClosedUp, kSelected, kEdited}));
  // The procedure refers to the local `heard`, so the dialog has to close before the test returns;
  // the fixture's destructor would come too late.
  dialog.Close();
}

// Four gestures leave two undo steps. The first spin goes from 1 to 3, the dropped one leaves
// nothing, typing gives 10, and the last spin is already at the limit. Undoing twice goes from 10
// to 3 and then to 1.
TEST_F(Controls, EachSpinnerGestureIsOneUndoStepOrNone) {
  lamp::Lamp lamp;
  Dialog& page =
      *toolkit.AddRollupPage({lamp::Resources(), 101, lamp::LampPageProc, &lamp}, "Lamp");
  Play(
      "spin lamp brightness 20\n spin lamp brightness 30 drop\n set lamp brightness 10\n"
      "spin lamp brightness 20");
  EXPECT_EQ(driver.UndoName(), "Change Brightness");
  for (const float brightness : {10, 3}) {
    EXPECT_FLOAT_EQ(lamp.brightness, brightness);
    driver.Undo();
  }
  EXPECT_EQ(lamp.brightness, 1);
  EXPECT_EQ(driver.UndoName(), "");
  page.Close();
}

// The first drag is applied once, at its final value 2, and the dropped one not at all. A depth of
// zero shows that both gestures closed the hold they opened.
TEST_F(Controls, ASlowEditIsAppliedOnlyAtTheRelease) {
  std::vector<float> applied;
  OpenPage([&](Dialog&, const DialogEvent& event) {
    return EditWithUndo(event,
                        {.record = [] {},
                         .apply = [&](const SpinnerChanged& to) { applied.push_back(to.value); },
                         .onlyOnRelease = true});
  });
  Play("spin lamp brightness 20\n spin lamp brightness 20 drop");
  EXPECT_THAT(applied, ElementsAre(2));
  EXPECT_EQ(theHold.Depth(), 0);
}

}  // namespace
}  // namespace vantor::app
