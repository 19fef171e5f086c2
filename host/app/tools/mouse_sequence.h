// Turns presses, moves and releases into the numbered points of a mouse procedure.

#pragma once

#include "host/ui/command_mode.h"

namespace vantor::app {

/// Where the mouse is, and which keys are held.
struct MouseState {
  Viewport* viewport = nullptr;
  ViewPoint pixel;
  ModifierKeys keys;
};

class MouseSequence {
 public:
  /// `mode` is the current one. It is used only when no sequence is under way. True if its
  /// procedure heard the press and refused it.
  bool Press(CommandMode& mode, const MouseState& mouse);
  void Move(CommandMode& mode, const MouseState& mouse);
  void Release(const MouseState& mouse);
  /// False if no sequence was under way. From inside the procedure it only ends the sequence.
  bool Abort();
  /// The mode is being deactivated: aborts, and has the next mode's procedure reset.
  void ModeEnds();

  bool IsUnderWay() const { return callback_ != nullptr; }

 private:
  bool Send(MouseCallBack& callback, MouseMessage message);
  /// False if the procedure refused the point.
  bool SendPoint();
  MouseHandling Prepare(CommandMode& mode);

  MouseCallBack* callback_ = nullptr;
  int points_ = 0;
  int point_ = 0;
  MouseState mouse_;
  bool needsReset_ = true;
  bool inProcedure_ = false;  // A message box in there lets more input through.
};

}  // namespace vantor::app
