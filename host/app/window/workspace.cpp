/*
 * Keeps the program's shared state and gathers changes to it into one later update of the screen.
 * Setters change the state and ask for a refresh; a single-shot timer of zero length then draws
 * the invalid viewports and calls showState_ once, however many requests came in. Evaluation of
 * the scene goes through WithSceneAtRest, which refuses to start inside itself, inside another
 * evaluation or during an undo.
 */
#include "host/app/window/workspace.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <utility>

#include "host/app/dialogs/cursors.h"
#include "host/app/viewport/node_display.h"
#include "host/scene/hold.h"

namespace vantor::app {

// Members are built in the order of their declaration, so tools_ must stay ahead of modes_, which
// takes its base mode from it. The workspace is published as observer and interface only once all
// of them exist.
Workspace::Workspace(std::function<void()> showState)
    : showState_(std::move(showState)),
      tools_(*this),
      modes_(tools_.BaseMode(), ModeHooks()),
      edit_(*this),
      prompts_([this] { RequestRefresh(); }),
      views_(*this) {
  refreshTimer_.setSingleShot(true);
  refreshTimer_.callOnTimeout([this] { Refresh(); });
  scene_.SetObserver(this);
  SetCOREInterface(this);
}

Workspace::~Workspace() {
  // Clearing comes first, while the observer and the interface are still in place for whatever it
  // calls back.
  scene_.Clear();
  scene_.SetObserver(nullptr);
  SetAnimating(false);
  SetCOREInterface(nullptr);
}

std::filesystem::path Workspace::GetDir(HostDirectory directory) const {
  if (directory == HostDirectory::kUserFiles) return QDir::current().filesystemPath();
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  folder.mkpath(".");
  return folder.filesystemPath();
}

// Keeping the screen up to date.

void Workspace::RequestRefresh() {
  if (!refreshTimer_.isActive()) refreshTimer_.start(0);
}

void Workspace::RequestRedraw() {
  if (!looking_) views_.InvalidateAll();
}

void Workspace::RedrawViews(Redraw) {
  RequestRedraw();
  // With nothing to look at, this only evaluates the scene now; the drawing waits for the refresh.
  WithSceneAtRest([] {});
}

void Workspace::Refresh() {
  // A direct call does the waiting work, so a pending timer would only repeat it.
  refreshTimer_.stop();
  for (ViewportWidget* viewport : views_.All()) viewport->RenderIfInvalid();
  showState_();
}

void Workspace::WithSceneAtRest(const std::function<void()>& look) {
  // When refused, `look` is not run and is not put off until later.
  if (looking_ || scene_.Evaluating() || theHold.Restoring()) return;
  looking_ = true;
  Evaluate();
  look();
  looking_ = false;
}

void Workspace::Evaluate() {
  ForegroundCallback* foreground = GetCommandMode().ChangeHandler();
  if (foreground && !foreground->IsValid()) {
    foreground->Flag(GetTime());
    foreground->Validate();
  }
  // Loops over a copy, because a change to the scene's list during evaluation would invalidate the
  // iterators.
  for (Node* node : std::vector(scene_.Nodes())) {
    node->GetNodeTM(GetTime());
    node->EvalObject(GetTime());
  }
}

void Workspace::StructureChanged() {
  if (scene_.Selection().empty()) selectionLocked_ = false;
  edit_.Follow();
}

void Workspace::AboutToClear() {
  // The drag, the edit session and the pushed modes end while the nodes still exist. The viewports
  // then let go of their camera and hits.
  mouse_.Abort();
  edit_.Close();
  EndPushedModes();
  selectionLocked_ = false;
  for (ViewportWidget* viewport : views_.All()) {
    viewport->LookThrough(nullptr);
    viewport->TakeHits();
  }
}

// Time.

void Workspace::SetTime(TimeValue t) {
  // Leaving a plug-in's playback needs a refresh even if the scene's time stays the same: with 0
  // in the scene and 480 drawn, SetTime(0) announces nothing, but the slider must go back.
  if (std::exchange(drawnTime_, std::nullopt)) RequestRefresh();
  if (std::exchange(scene_.timeline.time, t) != t) AnnounceTime();
}

void Workspace::ShowDrawnTime(TimeValue t) {
  drawnTime_ = t;
  RequestRefresh();
}

void Workspace::AnnounceTime() {
  timeCallbacks_.Call(&TimeChangeCallback::TimeChanged, GetTime());
  RequestRefresh();
}

void Workspace::SetAnimRange(Interval range) {
  if (range.IsEmpty()) return;
  scene_.timeline.range = range;
  RequestRefresh();
}

std::string Workspace::TimeToString(TimeValue t) const {
  // If a frame had 160 ticks, 320 would give "2" and 400 would give "2.50".
  if (t % GetTicksPerFrame() == 0) return std::to_string(t / GetTicksPerFrame());
  return QString::number(static_cast<double>(t) / GetTicksPerFrame(), 'f', 2).toStdString();
}

// Selection.

void Workspace::AddToSelection(Node& node) {
  if (node.Selected()) return;
  std::vector<Node*> nodes = scene_.Selection();
  // Added at the end, so the node selected first stays first; the ruler shows that one's keys.
  nodes.push_back(&node);
  scene_.SetSelection(nodes);
}

void Workspace::LockSelection(bool locked) {
  selectionLocked_ = locked;
  RequestRefresh();
}

void Workspace::RegisterSubObjectLevels(std::vector<std::string> names, int level) {
  edit_.RegisterLevels(std::move(names), level);
  RequestRefresh();
}

void Workspace::AllowSubObjectSelection(bool allow) {
  edit_.AllowLevels(allow);
  RequestRefresh();
}

bool Workspace::DelegateDelete() {
  if (deleteCallbacks_.IsEmpty()) return false;
  deleteCallbacks_.Call(&DeleteCallback::DeleteSelection);
  return true;
}

// Viewports and prompts.

bool Workspace::ActivateViewport(Viewport& viewport) {
  RequestRefresh();
  const bool changed = views_.Activate(ViewportWidget::Of(viewport).Which());
  // Adds 1 for a real change and 0 otherwise.
  viewportChanges_ += changed;
  return changed;
}

Node* Workspace::PickNode(Viewport& viewport, ViewPoint pixel) {
  const auto hits = HitNodes(scene_, ViewportWidget::Of(viewport), MakeHitRegion(pixel));
  return hits.empty() ? nullptr : hits.front().node;
}

void Workspace::SetCursor(const Cursor& cursor) {
  const QCursor shape = ToQCursor(cursor);
  for (ViewportWidget* viewport : views_.All()) viewport->setCursor(shape);
}

void Workspace::ReplacePrompt(std::string text) {
  // Replacing keeps the depth of the stack, so one PopPrompt still matches the earlier push.
  prompts_.Pop();
  prompts_.Push(std::move(text));
}

void Workspace::ShowTimedPrompt(std::string text, std::chrono::milliseconds duration) {
  prompts_.ShowFor(std::move(text), duration);
}

void Workspace::ShowHint(std::string text) {
  ShowTimedPrompt(std::move(text), std::chrono::seconds(3));
}

}  // namespace vantor::app
