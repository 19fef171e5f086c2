// A window made from a form and run by a procedure: a roll-up page, a modal or modeless dialog, or
// a child of one of those.
//
// The host owns every dialog. One may be closed at any time, also from inside its own procedure:
// it gets `Closed` at once and nothing after that, and is freed only when all handlers have
// returned. Whoever keeps a pointer to it clears that on `Closed`.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/geom/pixels.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_event.h"
#include "host/ui/resource_library.h"

namespace vantor {

class Dialog;

/// Returns whether it handled the event.
using DialogProc = std::function<bool(Dialog&, const DialogEvent&)>;

/// What a dialog is made from. The library must outlive the dialog.
struct DialogRecipe {
  const ResourceLibrary& resources;
  int form = 0;
  DialogProc proc = {};  ///< May be empty, for a dialog that only has something to say.
  void* userData = nullptr;
};

enum class DialogResult { kCancel, kOk };

class Dialog {
 public:
  /// Null when the form has no such control. Numbers need only differ among controls of one kind,
  /// and tool-bar buttons are found like any other button.
  virtual SpinnerControl* FindSpinner(int id) = 0;
  virtual ButtonControl* FindButton(int id) = 0;
  virtual ComboControl* FindCombo(int id) = 0;

  /// For controls that the form is known to have. A missing one is a failed assertion, and what is
  /// done to it has no effect.
  virtual SpinnerControl& Spinner(int id) = 0;
  virtual ButtonControl& Button(int id) = 0;
  virtual TextControl& Text(int id) = 0;
  virtual ListControl& List(int id) = 0;
  virtual ComboControl& Combo(int id) = 0;

  void EnableButtons(std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids) Button(id).Enable(enabled);
  }
  void EnableSpinners(std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids) Spinner(id).Enable(enabled);
  }

  /// The recipe's pointer until it is set again; `T` must be the type that was stored.
  template <class T>
  T* UserData() const {
    return static_cast<T*>(userData_);
  }
  void SetUserData(void* data) { userData_ = data; }

  virtual int FormId() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
  virtual std::string Title() const = 0;
  /// False for all but a roll-up page that shows only its title.
  virtual bool IsRolledUp() const = 0;

  /// The inside of the dialog, from (0, 0).
  virtual Rect ClientRect() const = 0;
  /// Where it stands: a child in its parent's client area, any other dialog on the screen.
  virtual Rect Placement() const = 0;
  /// Sends `Resized` before it returns if the size changes. A child may be put out of sight; a
  /// window is kept within reach on the screen and no smaller than its form allows.
  virtual void Place(const Rect& placement) = 0;

  /// Opens a dialog inside this one, which closes with it. `name` tells two of one form apart in
  /// replays. Null when there is no such form.
  virtual Dialog* OpenChild(const DialogRecipe& recipe, std::string_view name = {}) = 0;

  /// Asks for `Refresh` and `Paint`.
  virtual void Invalidate() = 0;
  /// The pointer's shape over the drawn areas.
  virtual void SetCursor(const Cursor& cursor) = 0;

  /// Until the dialog closes, the keys of this table send their `Command` from anywhere in the
  /// program.
  virtual void AddShortcuts(int table) = 0;

  /// Sends `TimerFired` every `period`; ticks that come too late are merged into one.
  virtual void StartTimer(int id, std::chrono::milliseconds period) = 0;
  virtual void StopTimer(int id) = 0;

  /// Runs the procedure as if the event had happened; returns whether it was handled.
  virtual bool Send(const DialogEvent& event) = 0;
  /// Removes a page or window; `result` is what `Toolkit::RunModal` returns. Harmless when
  /// repeated.
  virtual void Close(DialogResult result = DialogResult::kCancel) = 0;

 protected:
  ~Dialog() = default;

 private:
  void* userData_ = nullptr;
};

}  // namespace vantor
