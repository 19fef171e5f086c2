// What the mouse does in the viewports.
//
// The host keeps a stack of command modes with one of its own tools at the bottom, and gives the
// mouse to the top one. A sequence of points starts with a press (point 0); the release is point 1,
// and each further click one more. Between points the mouse's moves are reported. The sequence ends
// with the mode's last point, when the procedure says so, or when the user aborts it.

#pragma once

#include "host/geom/interval.h"
#include "host/ui/view_point.h"

namespace vantor {

class Viewport;

enum class MouseMessage {
  kAbort = 0,     ///< Right button or Escape: take back what the sequence has done.
  kPoint = 1,     ///< A point of the sequence.
  kMove = 2,      ///< A move on the way to the next point.
  kReset = 4,     ///< The mode has just been given the mouse; no sequence is under way.
  kFreeMove = 6,  ///< A move outside a sequence: the moment to choose a cursor.
};

struct ModifierKeys {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct ViewportMouse {
  Viewport& viewport;
  MouseMessage message;
  /// The number of this point, or of the one that is coming.
  int point;
  ModifierKeys keys;
  ViewPoint pixel;

  bool IsPress() const { return message == MouseMessage::kPoint && point == 0; }
};

class MouseCallBack {
 public:
  virtual ~MouseCallBack() = default;

  /// False ends the sequence. It may end, replace or remove its own mode, and is then not aborted.
  virtual bool proc(const ViewportMouse& mouse) = 0;
};

enum class CommandClass {
  kMove = 2,
  kRotate = 3,
  kScale = 4,
  kUniformScale = 5,
  kSquash = 6,
  kSelect = 7,
  kHierarchy = 8,
  kCreate = 9,
  kModify = 10,
  kPick = 11,
};

/// The host's own modes, each the same at the object and at a sub-object level. A plug-in's ids
/// start at 0x10000: `constexpr CommandId kPickRoot{0x100FA};`.
enum class CommandId {
  kMove = 1,
  kRotate = 2,
  kScale = 3,
  kUniformScale = 4,
  kSquash = 5,
  kSelect = 6,
  kLink = 7,
  kCreateObject = 8,
  kSelectSubObjects = 0xC,
};

/// Tells the scene what a mode is about to change. While its mode is current and it is not valid,
/// the host calls Flag before it redraws, and then validates it.
class ForegroundCallback {
 public:
  virtual ~ForegroundCallback() = default;

  bool IsValid() const { return valid_; }
  void Invalidate() { valid_ = false; }
  void Validate() { valid_ = true; }
  virtual void Flag(TimeValue t) = 0;

 private:
  bool valid_ = true;
};

struct MouseHandling {
  MouseCallBack& callback;
  /// How many points make a sequence: 1 for a click, 2 for a drag.
  int points;
};

class CommandMode {
 public:
  virtual ~CommandMode() = default;

  virtual CommandClass ModeClass() const = 0;
  virtual CommandId ModeID() const = 0;
  virtual MouseHandling MouseHandler() = 0;

  /// Null says that the mode changes the selected nodes.
  virtual ForegroundCallback* ChangeHandler() { return nullptr; }
  /// Whether the change handler must be invalidated when this mode takes over from `previous`.
  virtual bool NeedsChange(CommandMode& previous) {
    return previous.ChangeHandler() != ChangeHandler();
  }

  /// The mode has come to the top of the stack; the one before it is already deactivated.
  virtual void Activate() {}
  virtual void Deactivate() {}
};

/// The modes that stand in for the host's tools at a sub-object level. Where a slot is empty, that
/// tool only selects.
struct SubObjectModes {
  CommandMode* move = nullptr;
  CommandMode* rotate = nullptr;
  CommandMode* scale = nullptr;
  CommandMode* uniformScale = nullptr;
  CommandMode* squash = nullptr;
  CommandMode* select = nullptr;
};

}  // namespace vantor
