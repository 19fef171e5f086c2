/*
 * Turns raw presses, moves and releases into the numbered points that a mode's mouse procedure
 * expects. A sequence is under way while callback_ is set. It ends when the procedure refuses, its
 * points are used up or Abort is called.
 */
#include "host/app/tools/mouse_sequence.h"

#include <utility>

namespace vantor::app {

bool MouseSequence::Send(MouseCallBack& callback, MouseMessage message) {
  // Guards against events that arrive while the procedure runs, for instance from a dialog it
  // opened.
  inProcedure_ = true;
  const bool goesOn = callback.proc({*mouse_.viewport, message, point_, mouse_.keys, mouse_.pixel});
  inProcedure_ = false;
  return goesOn;
}

bool MouseSequence::SendPoint() {
  const bool goesOn = Send(*callback_, MouseMessage::kPoint);
  // With two points, the press is point 0 and the release point 1; the count then reaches 2 and
  // the sequence ends.
  if (!goesOn || ++point_ >= points_) callback_ = nullptr;
  return goesOn;
}

MouseHandling MouseSequence::Prepare(CommandMode& mode) {
  const MouseHandling handling = mode.MouseHandler();
  point_ = 0;
  // Send uses mouse_, so callers must store the new mouse state before Prepare.
  if (std::exchange(needsReset_, false)) Send(handling.callback, MouseMessage::kReset);
  return handling;
}

bool MouseSequence::Press(CommandMode& mode, const MouseState& mouse) {
  if (inProcedure_ || IsUnderWay()) return false;
  mouse_ = mouse;
  const MouseHandling handling = Prepare(mode);
  callback_ = &handling.callback;
  points_ = handling.points;
  return !SendPoint();
}

void MouseSequence::Move(CommandMode& mode, const MouseState& mouse) {
  if (inProcedure_ || (IsUnderWay() && mouse.viewport != mouse_.viewport)) return;
  mouse_ = mouse;
  if (!IsUnderWay()) {
    Send(Prepare(mode).callback, MouseMessage::kFreeMove);
  } else if (!Send(*callback_, MouseMessage::kMove)) {
    callback_ = nullptr;
  }
}

void MouseSequence::Release(const MouseState& mouse) {
  if (inProcedure_ || !IsUnderWay() || mouse.viewport != mouse_.viewport) return;
  mouse_ = mouse;
  SendPoint();
}

bool MouseSequence::Abort() {
  // Cleared before the message goes out, so the sequence is already over when the procedure hears
  // of it.
  MouseCallBack* callback = std::exchange(callback_, nullptr);
  if (callback && !inProcedure_) Send(*callback, MouseMessage::kAbort);
  return callback != nullptr;
}

void MouseSequence::ModeEnds() {
  Abort();
  needsReset_ = true;
}

}  // namespace vantor::app
