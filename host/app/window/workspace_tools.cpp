// The workspace's command modes and the settings of its transform tools.

#include <utility>

#include "host/app/window/workspace.h"
#include "host/ui/resource_library.h"

namespace vantor::app {

ModeStack::Hooks Workspace::ModeHooks() {
  const auto freshStart = [this] {
    prompts_.Clear();
    SetCursor({});
    const CommandId id = GetCommandMode().ModeID();
    toolButton_ = id <= CommandId::kLink ? std::optional(id) : std::nullopt;
  };
  const auto changed = [this](CommandMode& previous, CommandMode& next) {
    modeCallbacks_.Call(&ModeChangeCallback::ModeChanged, previous, next);
    edit_.ModeChanged();
    RequestRedraw();
  };
  return {.beforeDeactivating = [this] { mouse_.ModeEnds(); },
          .beforeActivating = freshStart,
          .changed = changed};
}

void Workspace::SetStockMode(CommandId tool) {
  tools_.Choose(tool);
  EndPushedModes();
}

void Workspace::RemoveCommandMode(CommandMode& mode) {
  // Forgotten before BaseMode() is asked, so that the stack is rebased onto what remains without
  // this mode.
  tools_.Forget(mode);
  modes_.Rebase(tools_.BaseMode(), &mode);
}

void Workspace::SetLevelModes(std::optional<SubObjectModes> modes) {
  tools_.SetLevelModes(modes);
  modes_.Rebase(tools_.BaseMode());
}

void Workspace::SetToolButton(CommandId tool, bool down) {
  if (down) toolButton_ = tool;
  // A release counts only for the button still recorded: with A pressed and then B, releasing A
  // leaves B marked.
  if (!down && toolButton_ == tool) toolButton_.reset();
  RequestRefresh();
}

void Workspace::SetAxisConstraint(AxisConstraint constraint) {
  // The exchange stores the new constraint and yields the old; setting the same one again notifies
  // nobody and skips the redraw.
  if (std::exchange(settings_.constraint, constraint) == constraint) return;
  axisCallbacks_.Call(&ConstraintChangeCallback::Notify);
  RequestRedraw();
}

void Workspace::EnableAxisConstraint(AxisConstraint constraint, bool enable) {
  settings_.constraintEnabled[static_cast<int>(constraint)] = enable;
  RequestRedraw();
}

// Records the user's own choice as well as the centre in force. SetTransformCenter() changes only
// the latter, so EnableTransformCenter() can later return to this choice.
void Workspace::ChooseTransformCenter(TransformCenter center) {
  settings_.usersCenter = center;
  SetTransformCenter(center);
}

void Workspace::SetTransformCenter(TransformCenter center) {
  settings_.center = center;
  RequestRedraw();
}

void Workspace::EnableTransformCenter(bool enable) {
  const bool wasEnabled = std::exchange(settings_.centerEnabled, enable);
  // Only going from disabled to enabled brings back the user's choice; enabling twice, or
  // disabling, keeps the centre in force.
  SetTransformCenter(enable && !wasEnabled ? settings_.usersCenter : settings_.center);
}

ReferenceCoordinates Workspace::GetReferenceCoordinates() const {
  return settings_.center == TransformCenter::kPivot ? ReferenceCoordinates::kPerSubObject
                                                     : ReferenceCoordinates::kShared;
}

Matrix3 Workspace::GetTransformAxis(Node& node, int subObject) {
  // Looks the node and sub-object up among the subjects; a pair not found gets unrotated, unscaled
  // axes at the node's position at the current time.
  const auto axesAmong = [&](const std::vector<Subject>& subjects) {
    for (const Subject& subject : subjects) {
      if (subject.node.Get() == &node && subject.subObject == subObject) return subject.axes;
    }
    return TranslationMatrix(node.GetNodeTM(GetTime()).Translation());
  };
  // A drag in progress answers from its own subjects rather than gathering them anew.
  if (const TransformDrag* drag = tools_.Drag()) return axesAmong(drag->Subjects());
  return axesAmong(SubjectsOf(*this, GetCommandMode().ModeID()));
}

}  // namespace vantor::app
