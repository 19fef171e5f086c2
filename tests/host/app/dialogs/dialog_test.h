// A window, and a procedure that writes down what it is told.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/app/dialogs/qt_toolkit.h"
#include "host/app/window/main_window.h"
#include "host/ui/toolkit.h"
#include "tests/host/app/lamp/lamp_page.h"
#include "tests/support/window_test.h"

namespace vantor::app {

// Tests open dialogs through Logged or OpenPage, act on them, and compare the lines from TakeLog.
// The order of the lines is the order in which the events arrived.
class DialogTest : public WindowTest {
 protected:
  // The dialogs close here, while `log_` still exists, because their procedures hold `this` and
  // write a last line as they close.
  ~DialogTest() override { driver.Window().Toolkit().CloseAllDialogs(); }

  /// Its procedure logs each event and then runs `also`.
  DialogRecipe Logged(int form, const DialogProc& also = {}) {
    // The procedure keeps its own copy of `also`, as the dialog calls it after this function has
    // returned. Whatever `also` refers to must live as long as the dialog.
    return {lamp::Resources(), form, [this, also](Dialog& dialog, const DialogEvent& event) {
              // Logging comes first, so an event stands before those that `also` sets off.
              Log(event);
              // An empty `also` leaves the event unhandled.
              return also && also(dialog, event);
            }};
  }

  /// The lamp's form under such a procedure, with an empty log.
  Dialog& OpenPage(const DialogProc& also = {}) {
    // The form must open, since the result is dereferenced without a check.
    Dialog& page = *toolkit.AddRollupPage(Logged(lamp::kLampPage, also), "Lamp");
    TakeLog();
    return page;
  }

  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  Toolkit& toolkit = *GetToolkit();

 private:
  void Log(const DialogEvent& event) {
    std::ostringstream line;
    // A press at 4,5 with Ctrl held reads "down 4,5 ctrl".
    const auto pointer = [&](const char* what, const Pointer& at) {
      line << what << at.point.x << ',' << at.point.y << (at.ctrl ? " ctrl" : "");
    };
    // An event without a handler here, such as Paint or ComboChanged, writes nothing, and the
    // empty line is then left out of the log. Tests that need those events listen through `also`.
    Dispatch(
        event, [&](const Opened&) { line << "opened"; }, [&](const Closed&) { line << "closed"; },
        [&](const CloseRequested&) { line << "close?"; },
        [&](const Command& e) { line << "command " << e.id << (e.checked ? " on" : ""); },
        [&](const SpinnerPressed&) { line << "pressed"; },
        [&](const SpinnerChanged& e) { line << (e.dragging ? "dragged " : "typed ") << e.value; },
        [&](const SpinnerReleased& e) { line << (e.accepted ? "released" : "dropped"); },
        [&](const TextEntered& e) { line << "entered " << e.id << ' ' << e.text; },
        [&](const Resized& e) { line << "resized " << e.width << 'x' << e.height; },
        [&](const LeftPressed& e) { pointer("down ", e); },
        [&](const PointerMoved& e) { pointer("move ", e); },
        [&](const RightPressed& e) { pointer("right ", e); },
        [&](const LeftReleased& e) { pointer("up ", e); },
        [&](const TimerFired& e) { line << "timer " << e.id; });
    if (!line.str().empty()) log_.push_back(line.str());
  }

  std::vector<std::string> log_;
};

}  // namespace vantor::app
