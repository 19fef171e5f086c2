// What a dialog tells its procedure, and `Dispatch`, which turns a procedure into a table:
//
//   bool GravityPageProc(Dialog& page, const DialogEvent& event) {
//     return Dispatch(event,
//         [&](const Opened&) { page.Spinner(kGravity).SetLimits(0.01f, kNoLimit); },
//         [&](const SpinnerChanged& change) { SetGravity(MasterOf(page), change); });
//   }
#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "host/geom/pixels.h"

namespace vantor {

class Canvas;

/// The first event, sent before the call that opens the dialog returns. The controls exist.
struct Opened {};

/// The close box, or Escape in a modal dialog. Left unhandled, it acts as the cancel button.
struct CloseRequested {};

/// The last event, however the dialog ends. The controls still exist.
struct Closed {};

/// Left unhandled, OK closes the dialog. Cancel closes it in any case, after the procedure has run.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

/// A button was clicked, or one of the dialog's shortcuts was pressed.
struct Command {
  int id = 0;
  bool checked = false;  ///< The button's state after the click.
};

/// The mouse went down on a spinner's arrows; a `SpinnerReleased` always follows.
struct SpinnerPressed {
  int id = 0;
};

struct SpinnerChanged {
  int id = 0;
  float value = 0;
  int intValue = 0;
  bool dragging = false;  ///< Between a press and its release; otherwise the value was typed.
  bool first = true;      ///< False for the later changes of one drag.
};

/// A drag that is dropped (right button, Escape) first changes back to the value it began with.
struct SpinnerReleased {
  int id = 0;
  float value = 0;
  int intValue = 0;
  bool accepted = true;  ///< False when the drag was dropped.
  bool changed = true;   ///< Whether any `SpinnerChanged` was sent since the press.
};

/// New text was confirmed in an edit field, or in a spinner's field after its `SpinnerChanged`.
struct TextEntered {
  int id = 0;  ///< The field's.
  std::string text;
};

struct ComboChanged {
  enum class What { kSelected, kFocused, kUnfocused, kEdited, kDroppingDown, kClosedUp };

  int id = 0;
  What what = What::kSelected;
};

/// The client area has this new size.
struct Resized {
  int width = 0;
  int height = 0;
};

/// The dialog was opened, resized or invalidated: time to show current values. It comes from the
/// event loop, once for any number of causes, and also while the dialog is out of sight.
struct Refresh {};

/// Follows `Refresh` for each drawn area. The canvas still holds the last picture.
struct Paint {
  int id = 0;
  Canvas& canvas;
};

/// The mouse in a drawn area, which keeps it from a press to the release.
struct Pointer {
  int id = 0;
  IPoint2 point;  ///< In the area's pixels; it may lie outside during a drag.
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool left = false;  ///< Held now; so is `right`.
  bool right = false;
};
struct LeftPressed : Pointer {};
struct LeftReleased : Pointer {};
struct RightPressed : Pointer {};
struct PointerMoved : Pointer {};

struct TimerFired {
  int id = 0;
};

using DialogEvent =
    std::variant<Opened, CloseRequested, Closed, Command, SpinnerPressed, SpinnerChanged,
                 SpinnerReleased, TextEntered, ComboChanged, Resized, Refresh, Paint, LeftPressed,
                 LeftReleased, RightPressed, PointerMoved, TimerFired>;

namespace detail {

template <class Event, class Handler>
bool Offer(const Event& event, Handler& handler) {
  if constexpr (!std::is_invocable_v<Handler&, const Event&>) {
    return false;
  } else if constexpr (std::is_void_v<std::invoke_result_t<Handler&, const Event&>>) {
    handler(event);
    return true;
  } else {
    return handler(event);
  }
}

}  // namespace detail

/// Calls the first handler that takes the event's type, and says whether there was one. A handler
/// may return `bool`, with false to pass the event on.
template <class... Handlers>
bool Dispatch(const DialogEvent& event, Handlers&&... handlers) {
  return std::visit([&](const auto& typed) { return (detail::Offer(typed, handlers) || ...); },
                    event);
}

}  // namespace vantor
