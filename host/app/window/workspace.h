// The program's state, and the `Interface` that the plug-ins see of it.
//
// Nothing here tells a widget what to show. A change only asks for a refresh; once the event loop
// comes round, the viewports are drawn and every widget reads the state for itself. So a plug-in
// may change anything from inside anything, and never meets a widget that is half up to date.

#pragma once

#include <QTimer>
#include <functional>
#include <optional>

#include "host/app/tools/mode_stack.h"
#include "host/app/tools/mouse_sequence.h"
#include "host/app/tools/tool_box.h"
#include "host/app/tools/tool_settings.h"
#include "host/app/viewport/viewport_grid.h"
#include "host/app/window/callback_list.h"
#include "host/app/window/edit_session.h"
#include "host/app/window/prompt_stack.h"
#include "host/scene/scene.h"
#include "host/ui/interface.h"

namespace vantor::app {

class Workspace final : public Interface, private SceneObserver {
 public:
  /// Is `GetCOREInterface()` for as long as it lives. `showState` brings the widgets up to date.
  explicit Workspace(std::function<void()> showState);
  ~Workspace() override;

  EditSession& Edit() { return edit_; }
  ToolBox& Tools() { return tools_; }
  ToolSettings& Settings() { return settings_; }
  const ModeStack& Modes() const { return modes_; }
  MouseSequence& Mouse() { return mouse_; }
  ViewportGrid& Views() { return views_; }

  /// Both return at once; the second has the viewports drawn too.
  void RequestRefresh();
  void RequestRedraw();
  /// Does now what has been asked for.
  void Refresh();
  /// Evaluates the scene and runs `look`, unless the scene is in the middle of changing.
  void WithSceneAtRest(const std::function<void()>& look);

  void SetRealTimePlayback(bool on) { realTime_ = on; }
  void LockSelection(bool locked);
  void ChooseTransformCenter(TransformCenter center);
  /// For when the time means something else: another scene, another frame rate.
  void AnnounceTime();
  /// False if no plug-in has taken the delete command over.
  bool DelegateDelete();
  void EndPushedModes() { modes_.Reset(tools_.BaseMode()); }
  void SetLevelModes(std::optional<SubObjectModes> modes);
  /// The tool whose button is down, if any.
  std::optional<CommandId> ToolButton() const { return toolButton_; }
  std::string Prompt() const { return prompts_.Text(); }
  /// A timed prompt of the host's own.
  void ShowHint(std::string text);

  Scene& GetScene() override { return scene_; }
  std::filesystem::path GetDir(HostDirectory directory) const override;

  TimeValue GetTime() const override { return scene_.timeline.time; }
  void SetTime(TimeValue t) override;
  void ShowDrawnTime(TimeValue t) override;
  /// What the time slider shows: the scene's time, or the frame of a plug-in's own playback.
  TimeValue ShownTime() const { return drawnTime_.value_or(GetTime()); }
  Interval GetAnimRange() const override { return scene_.timeline.range; }
  void SetAnimRange(Interval range) override;
  bool Animating() const override { return vantor::Animating(); }
  bool RealTimePlayback() const override { return realTime_; }
  std::string TimeToString(TimeValue t) const override;

  std::vector<Node*> SelectedNodes() const override { return scene_.Selection(); }
  void SelectNode(Node& node) override { scene_.SetSelection(std::array{&node}); }
  void AddToSelection(Node& node) override;
  bool SelectionLocked() const override { return selectionLocked_; }
  void UnlockSelection() override { LockSelection(false); }

  void RegisterSubObjectLevels(std::vector<std::string> names, int level = 0) override;
  void AllowSubObjectSelection(bool allow) override;
  int GetSubObjectLevel() const override { return edit_.Level(); }
  void SetSubObjectLevel(int level) override { edit_.SetLevel(level); }
  SubObjectModes StockSubObjectModes() override { return tools_.StockModes(); }
  MouseCallBack& GenModSelectionProcessor() override { return tools_.SelectionProcessor(); }
  std::vector<ModifiedNode> ModifiedNodes() const override { return edit_.ModifiedNodes(); }

  CommandMode& GetCommandMode() const override { return modes_.Current(); }
  void PushCommandMode(CommandMode& mode) override { modes_.Push(mode); }
  void SetCommandMode(CommandMode& mode) override { modes_.Set(mode); }
  void SetStockMode(CommandId tool) override;
  void EndCommandMode() override { modes_.Pop(); }
  void RemoveCommandMode(CommandMode& mode) override;
  void SetToolButton(CommandId tool, bool down) override;

  AxisConstraint GetAxisConstraint() const override { return settings_.constraint; }
  void SetAxisConstraint(AxisConstraint constraint) override;
  void EnableAxisConstraint(AxisConstraint constraint, bool enable) override;
  bool AxisConstraintEnabled(AxisConstraint which) const override {
    return settings_.Allows(which);
  }
  TransformCenter GetTransformCenter() const override { return settings_.center; }
  void SetTransformCenter(TransformCenter center) override;
  void EnableTransformCenter(bool enable) override;
  bool TransformCenterEnabled() const override { return settings_.centerEnabled; }
  ReferenceCoordinates GetReferenceCoordinates() const override;
  Matrix3 GetTransformAxis(Node& node, int subObject) override;

  Viewport& ActiveViewport() override { return views_.Active(); }
  bool ActivateViewport(Viewport& viewport) override;
  /// How many times another viewport has been made the active one; only compared.
  int ViewportChanges() const { return viewportChanges_; }
  Node* PickNode(Viewport& viewport, ViewPoint pixel) override;
  void SetCursor(const Cursor& cursor) override;
  void RedrawViews(Redraw kind = Redraw::kNormal) override;

  void PushPrompt(std::string text) override { prompts_.Push(std::move(text)); }
  void ReplacePrompt(std::string text) override;
  void PopPrompt() override { prompts_.Pop(); }
  void ShowTimedPrompt(std::string text, std::chrono::milliseconds duration) override;

  void RegisterTimeCallback(TimeChangeCallback& c) override { timeCallbacks_.Add(c); }
  void UnregisterTimeCallback(TimeChangeCallback& c) override { timeCallbacks_.Remove(c); }
  void RegisterModeCallback(ModeChangeCallback& c) override { modeCallbacks_.Add(c); }
  void UnregisterModeCallback(ModeChangeCallback& c) override { modeCallbacks_.Remove(c); }
  void RegisterConstraintCallback(ConstraintChangeCallback& c) override { axisCallbacks_.Add(c); }
  void UnregisterConstraintCallback(ConstraintChangeCallback& c) override {
    axisCallbacks_.Remove(c);
  }
  void RegisterDeleteCallback(DeleteCallback& c) override { deleteCallbacks_.Add(c); }
  void UnregisterDeleteCallback(DeleteCallback& c) override { deleteCallbacks_.Remove(c); }

 private:
  void StructureChanged() override;
  void AppearanceChanged() override { RequestRedraw(); }
  void AboutToClear() override;

  ModeStack::Hooks ModeHooks();
  void Evaluate();

  std::function<void()> showState_;
  QTimer refreshTimer_;
  bool looking_ = false;  // What evaluating and drawing stir up needs no further redraw.

  Scene scene_;
  std::optional<TimeValue> drawnTime_;
  bool realTime_ = true;
  bool selectionLocked_ = false;
  ToolSettings settings_;
  ToolBox tools_;
  ModeStack modes_;
  MouseSequence mouse_;
  std::optional<CommandId> toolButton_ = CommandId::kSelect;
  EditSession edit_;
  PromptStack prompts_;
  ViewportGrid views_;
  int viewportChanges_ = 0;

  CallbackList<TimeChangeCallback> timeCallbacks_;
  CallbackList<ModeChangeCallback> modeCallbacks_;
  CallbackList<ConstraintChangeCallback> axisCallbacks_;
  CallbackList<DeleteCallback> deleteCallbacks_;
};

}  // namespace vantor::app
