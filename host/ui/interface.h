// The running program as a plug-in sees it: time, selection, modes, prompts and viewports.
// Pages, dialogs and timers are the Toolkit's.
//
// All of it belongs to the user-interface thread. Every call takes effect, callbacks included,
// before it returns; only the painting of the viewports waits for the event loop.

#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "host/ui/callbacks.h"
#include "host/ui/command_mode.h"
#include "host/ui/transform_settings.h"
#include "host/ui/view_point.h"

namespace vantor {

struct Cursor;
struct ModContext;
class Node;
class Scene;
class Viewport;

enum class Redraw {
  kInteractive = 2,  ///< A step of a drag, with more to come.
  kEnd = 4,          ///< The last step of a drag.
  kNormal = 8,
};

enum class HostDirectory {
  kPluginSettings = 9,  ///< Where a plug-in keeps its settings. It exists and is writable.
  kUserFiles = 12,      ///< Where a file dialog starts.
};

/// One place where the modifier being edited is applied.
struct ModifiedNode {
  ModContext* context;
  Node* node;
};

class Interface {
 public:
  virtual ~Interface() = default;

  /// The same object through "new" and "open".
  virtual Scene& GetScene() = 0;
  virtual std::filesystem::path GetDir(HostDirectory directory) const = 0;

  // Time.

  virtual TimeValue GetTime() const = 0;
  /// Calls the time callbacks if the time changes. It does not redraw.
  virtual void SetTime(TimeValue t) = 0;
  /// Has the time slider show `t` as the frame of a picture that a plug-in draws itself, as in a
  /// playback of its own, while the scene stays at `GetTime()`. The next `SetTime` ends it.
  virtual void ShowDrawnTime(TimeValue t) = 0;
  virtual Interval GetAnimRange() const = 0;
  virtual void SetAnimRange(Interval range) = 0;
  /// Whether the animate button is down, so that edits make keys.
  virtual bool Animating() const = 0;
  /// Whether playback skips frames to keep to the clock.
  virtual bool RealTimePlayback() const = 0;
  /// As the time slider shows it: the frame, with decimals between frames.
  virtual std::string TimeToString(TimeValue t) const = 0;

  // Selection. A change closes and opens the command panel's pages at once, and is recorded if a
  // hold is open.

  /// In the order of selecting. A copy, so the selection may change while it is walked.
  virtual std::vector<Node*> SelectedNodes() const = 0;
  /// Selects this node alone.
  virtual void SelectNode(Node& node) = 0;
  virtual void AddToSelection(Node& node) = 0;
  /// While it is locked the user's clicks leave the selection as it is.
  virtual bool SelectionLocked() const = 0;
  virtual void UnlockSelection() = 0;

  // Sub-objects of the controller or modifier that the command panel is editing.

  /// Names levels 1 and up, and enters `level`, during OpenEditPanels. They are forgotten after
  /// CloseEditPanels.
  virtual void RegisterSubObjectLevels(std::vector<std::string> names, int level = 0) = 0;
  /// Whether the user may leave the object level. Allowed at the start of each edit.
  virtual void AllowSubObjectSelection(bool allow) = 0;
  /// 0 is the object level.
  virtual int GetSubObjectLevel() const = 0;
  /// If the level changes, ends the pushed modes and tells what is being edited, before returning.
  virtual void SetSubObjectLevel(int level) = 0;
  /// The host's six modes, which select and transform the sub-objects of whatever is being edited.
  virtual SubObjectModes StockSubObjectModes() = 0;
  /// Click or drag a rectangle to select sub-objects, as one undo step; it takes two points.
  virtual MouseCallBack& GenModSelectionProcessor() = 0;
  /// Every node that carries the modifier being edited, selected or not; empty if there is none.
  virtual std::vector<ModifiedNode> ModifiedNodes() const = 0;

  // Command modes. The caller owns a mode, and removes it before destroying it.

  virtual CommandMode& GetCommandMode() const = 0;
  /// Deactivates the current mode and activates this one on top of it. A mode is in the stack once:
  /// if it is there already it moves to the top.
  virtual void PushCommandMode(CommandMode& mode) = 0;
  /// Ends the pushed modes, then pushes this one.
  virtual void SetCommandMode(CommandMode& mode) = 0;
  /// Ends the pushed modes and chooses one of the host's tools.
  virtual void SetStockMode(CommandId tool) = 0;
  /// Ends the current mode, unless it is the tool at the bottom.
  virtual void EndCommandMode() = 0;
  /// Takes the mode out of the stack and the sub-object slots. Harmless if it is in neither.
  virtual void RemoveCommandMode(CommandMode& mode) = 0;
  /// Shows a tool's button as down or up, without choosing the tool.
  virtual void SetToolButton(CommandId tool, bool down) = 0;

  // Settings of the transform tools.

  virtual AxisConstraint GetAxisConstraint() const = 0;
  /// Calls the constraint callbacks if the constraint changes.
  virtual void SetAxisConstraint(AxisConstraint constraint) = 0;
  /// A drag under a disabled constraint does nothing.
  virtual void EnableAxisConstraint(AxisConstraint constraint, bool enable) = 0;
  virtual bool AxisConstraintEnabled(AxisConstraint constraint) const = 0;
  virtual TransformCenter GetTransformCenter() const = 0;
  virtual void SetTransformCenter(TransformCenter center) = 0;
  /// Enabling a disabled setting gives it back the value that the user last chose.
  virtual void EnableTransformCenter(bool enable) = 0;
  virtual bool TransformCenterEnabled() const = 0;
  virtual ReferenceCoordinates GetReferenceCoordinates() const = 0;
  /// The axes, in the world, on which a node or one of its sub-objects is transformed. They hold
  /// still during a drag.
  virtual Matrix3 GetTransformAxis(Node& node, int subObject) = 0;

  // Viewports.

  virtual Viewport& ActiveViewport() = 0;
  /// True if another viewport was active.
  virtual bool ActivateViewport(Viewport& viewport) = 0;
  /// The nearest node at the pixel that is neither hidden nor frozen, or null.
  virtual Node* PickNode(Viewport& viewport, ViewPoint pixel) = 0;
  /// The pointer's shape over the viewports, until the command mode changes.
  virtual void SetCursor(const Cursor& cursor) = 0;
  /// Evaluates the scene at the current time, and has every viewport painted anew. Called during
  /// an evaluation, it leaves both for later.
  virtual void RedrawViews(Redraw kind = Redraw::kNormal) = 0;

  // The prompt line shows the top of a stack, which is emptied whenever the command mode changes.

  virtual void PushPrompt(std::string text) = 0;
  virtual void ReplacePrompt(std::string text) = 0;
  virtual void PopPrompt() = 0;
  /// Covers the prompt for a while.
  virtual void ShowTimedPrompt(std::string text, std::chrono::milliseconds duration) = 0;

  // Callbacks. Registering twice and unregistering an absent one are harmless, also from inside
  // one.

  virtual void RegisterTimeCallback(TimeChangeCallback& callback) = 0;
  virtual void UnregisterTimeCallback(TimeChangeCallback& callback) = 0;
  virtual void RegisterModeCallback(ModeChangeCallback& callback) = 0;
  virtual void UnregisterModeCallback(ModeChangeCallback& callback) = 0;
  virtual void RegisterConstraintCallback(ConstraintChangeCallback& callback) = 0;
  virtual void UnregisterConstraintCallback(ConstraintChangeCallback& callback) = 0;
  virtual void RegisterDeleteCallback(DeleteCallback& callback) = 0;
  virtual void UnregisterDeleteCallback(DeleteCallback& callback) = 0;
};

/// The program's interface, or null where there is no window.
Interface* GetCOREInterface();
/// For the program: makes `interface` the one that GetCOREInterface gives.
void SetCOREInterface(Interface* interface);

}  // namespace vantor
