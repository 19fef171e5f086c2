// Working on many keys at once: selecting them by the phase of the stride, and repeating a drag on
// all that are selected.

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

bool Wants(const KeyStateFilter& filter, FootState state) {
  switch (state) {
    case FootState::kTouch:
      return filter.touch;
    case FootState::kPlant:
      return filter.plant;
    case FootState::kLift:
      return filter.lift;
    case FootState::kTrans:
      return filter.trans;
    default:
      return false;
  }
}

/// A key of the body has a state for each leg, and either may be the one wanted.
bool Wants(const KeyStateFilter& filter, const std::array<FootState, kSideCount>& states) {
  return Wants(filter, states[kRight]) || Wants(filter, states[kLeft]);
}

void SelectWanted(auto& path, auto stateField, const KeyStateFilter& filter, bool select) {
  for (int i = 0; i < path.Count(); ++i) {
    if (Wants(filter, path.keys[i].*stateField)) path.graph.Marks(i).selected = select;
  }
}

std::vector<TimeValue> SelectedKeyTimes(const TimingGraph& graph) {
  std::vector<TimeValue> times;
  for (int i = 0; i < graph.Count(); ++i) {
    if (graph.Marks(i).selected) times.push_back(graph.Frame(i));
  }
  return times;
}

/// Of the links that a move can change, those whose move means the same at any key.
bool CanRepeatMove(const FigureRecord& figure, PartLink moved) {
  if (IsWholeLimb(moved.part)) return moved.link == figure.NumLinks(moved.part) - 1;
  return moved.part == BodyPart::kVertical || moved.part == BodyPart::kHorizontal;
}

}  // namespace

void FigureMaster::SelectKeysByState(const KeyStateFilter& filter, bool select) {
  FigureRecord& figure = Figure();
  if (filter.leftLeg) SelectWanted(figure.leg[kLeft].path, &LimbKey::state, filter, select);
  if (filter.rightLeg) SelectWanted(figure.leg[kRight].path, &LimbKey::state, filter, select);
  if (filter.vertical) SelectWanted(figure.legdistPath, &LegDistKey::state, filter, select);
  if (filter.horizontal) SelectWanted(figure.path, &HorizontalKey::legState, filter, select);
  NotifyNode(kBodyNodePart, 0, kPartTransform);  // The legs hang from it, and hear of it too.
  Host().RedrawViews();
}

bool FigureMaster::RepeatDragOnKeys(BodyPart part) {
  std::vector<int> links;
  for (int link = 0; link < NodeCount(Figure(), part); ++link) {
    const bool dragged = keyFlags[part][link] != EditMark::kNone ||
                         keyFlags[OppositePart(part)][link] != EditMark::kNone;
    const bool isMove = drag.command == TransformEdit::Command::kMove;
    if (dragged && (!isMove || CanRepeatMove(Figure(), {part, link}))) links.push_back(link);
  }
  const TimingGraph* graph = Figure().TrackGraph(part);
  if (links.empty() || !graph) return false;

  const std::vector<TimeValue> times = SelectedKeyTimes(*graph);
  for (const TimeValue t : times) {
    EvaluateAt(t);
    for (const int link : links) SetPartTransform(part, link, t, drag);
    Figure().SetKey(part, t, false);
  }
  return !times.empty();
}

void FigureMaster::ApplyEditToSelectedKeys() {
  if (!PanelsOpen()) return;
  if (InFigureMode()) return ShowResWarning(StringId::kKeyInFigureMode);
  const WaitCursor waiting;
  ScopedHold hold(LoadResString(StringId::kUndoEditSelectedKeys));
  PutUndoRecord(UndoScope::kMotion);
  applyingDialog = true;
  bool applied = false;
  for (const BodyPart part : TrackParts()) applied |= RepeatDragOnKeys(part);
  applyingDialog = dragging = dragStateSet = false;
  if (!applied) hold.Cancel();
  InvalidateEvalCache();
  NotifyAndRedraw();
}

}  // namespace vantor::tav
