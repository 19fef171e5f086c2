/*
 * Captures a figure's state before an edit and exchanges it with the state after it on undo and
 * redo. PutUndoRecord makes the record, whose constructor captures the first state; Restore
 * captures the second before it puts the first back, and Redo applies the second. The scope
 * decides how much is held, from selection flags up to the figure with its motion. While the hold
 * is open, a record with motion also lends its first state to the master as `undoCopy`, from which
 * RollBackEdit can start an edit afresh.
 */
#include "tav/master/undo_record.h"

#include <optional>

#include "tav/controllers/slave_controller.h"
#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/files/figure_pose.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

// The two exceptions need no copy of the figure: one keeps selection flags, the other just the
// footstep range.
constexpr bool KeepsFigure(UndoScope scope) {
  return scope != UndoScope::kKeySelection && scope != UndoScope::kFootstepRange;
}

// Copying the tracks is left to the scopes that can change keys or footsteps.
constexpr bool KeepsMotion(UndoScope scope) {
  return scope == UndoScope::kMotion || scope == UndoScope::kPlacing;
}

std::unique_ptr<FigureRecord> CopyOf(const FigureRecord& figure, bool withMotion) {
  auto copy = std::make_unique<FigureRecord>(true);
  withMotion ? CopyWholeFigure(*copy, figure) : CopyPoseAndStructure(*copy, figure);
  return copy;
}

/// What the nodes' meshes and controllers take from the figure record.
struct NodeSettings {
  // Taken before and after a restore and compared, so that meshes and controllers are touched only
  // if something they depend on has changed.
  explicit NodeSettings(const FigureRecord& figure)
      : spineLinks(figure.NumLinks(BodyPart::kSpine)),
        legLinks{figure.NumLinks(BodyPart::kRightLeg), figure.NumLinks(BodyPart::kLeftLeg)},
        footSizes{figure.leg[kRight].end.sizes, figure.leg[kLeft].end.sizes} {}

  bool operator==(const NodeSettings&) const = default;

  int spineLinks;
  std::array<int, kSideCount> legLinks;
  std::array<std::array<float, 4>, kSideCount> footSizes;
};

// Works through the master's node tables, so these must already be the restored ones. Leg
// controllers hold their own link number, which is written again from the node's place in the
// table.
void RefreshNodeSettings(FigureMaster& master) {
  master.RefreshSpineShapes();
  master.RefreshFootShapes();
  for (const int side : kSides) {
    for (const PartLink at : master.nodes.Filled(LegPart(side))) {
      if (SlaveTrackController* slave = SlaveOf(master.nodes[at])) slave->SetLink(at.link);
    }
  }
}

/// The figure, with what the master and the pages know about it.
class FigureSnapshot {
 public:
  // The paste figure is shared by all figures, so it is copied only on request; a null `pasted_`
  // makes Apply leave it alone.
  FigureSnapshot(const FigureMaster& master, bool withMotion, bool withPaste)
      : figure_(CopyOf(master.Figure(), withMotion)),
        pasted_(withPaste ? CopyOf(StepPasteFigure, true) : nullptr),
        withMotion_(withMotion),
        nodes_(master.nodes),
        beingCreated_(master.nodesPending),
        evalTime_(master.evalTime),
        evalValid_(master.evalValid),
        refitPending_(master.refitPending),
        regeneratePending_(master.regeneratePending),
        motionSwapped_(master.IsMotionSwapped()),
        placing_(theFootstepEditState) {}

  const FigureRecord& Figure() const { return *figure_; }

  void Apply(FigureMaster& master) const {
    // Must be read before the figure is overwritten, or the comparison at the end would find no
    // difference.
    const NodeSettings before(master.Figure());
    ApplyFigure(master);
    if (pasted_) CopyWholeFigure(StepPasteFigure, *pasted_);
    // Restored ahead of RefreshNodeSettings, which finds the meshes and controllers through these
    // tables.
    master.nodes = nodes_;
    master.refitPending = refitPending_;
    master.regeneratePending = regeneratePending_;
    ApplyFootstepEditState(master);
    if (NodeSettings(master.Figure()) != before) RefreshNodeSettings(master);
  }

 private:
  void ApplyFigure(FigureMaster& master) const {
    FigureRecord& figure = master.Figure();
    withMotion_ ? CopyWholeFigure(figure, *figure_) : CopyPoseAndStructure(figure, *figure_);
    // CopyWholeFigure sets this too, but CopyPoseAndStructure does not, so it is set here for
    // both.
    figure.referenceStale = true;
    // The state was captured during creation but is applied after creation has ended, so the
    // posture still has to be stored as the figure's pose.
    if (beingCreated_ && !master.nodesPending) FinishCreatedPose(figure);
    master.evalTime = evalTime_;
    master.evalValid = evalValid_;
  }

  // Only the fields that belong to the edit are put back; the rest of the shared state keeps its
  // present values.
  void ApplyFootstepEditState(const FigureMaster& master) const {
    FootstepEditState& state = theFootstepEditState;
    state.StepInsertPosition = placing_.StepInsertPosition;
    state.insertAtCurrentTime = placing_.insertAtCurrentTime;
    state.NextStepLeg = placing_.NextStepLeg;
    // Written only if this figure's own condition differs. Otherwise the pointer may name another
    // figure, and clearing it would disturb that one.
    if (motionSwapped_ != master.IsMotionSwapped()) {
      state.MotionSwapped = motionSwapped_ ? &master : nullptr;
    }
  }

  std::unique_ptr<FigureRecord> figure_;
  std::unique_ptr<FigureRecord> pasted_;
  bool withMotion_;
  NodeTables nodes_;
  bool beingCreated_;
  TimeValue evalTime_;
  bool evalValid_;
  bool refitPending_;
  bool regeneratePending_;
  bool motionSwapped_;
  FootstepEditState placing_;
};

}  // namespace

// `selection` and `figure` are filled according to the scope, and never both. The footstep range
// is captured for every scope.
struct FigureUndoRecord::State {
  std::optional<KeySelectionSnapshot> selection;
  std::optional<FigureSnapshot> figure;
  Interval footstepRange;
  bool footstepRangeOverridden = false;
};

// Capture reads the three members set before it, so they must stay declared ahead of `before_`.
FigureUndoRecord::FigureUndoRecord(FigureMaster& master, UndoScope scope)
    : master_(&master), scope_(scope), pasting_(master.footstepPaste), before_(Capture()) {
  // Points into `before_`, which owns the figure. Scopes without motion set it to null, as a
  // rollback needs the whole figure.
  master.undoCopy = KeepsMotion(scope) ? &before_->figure->Figure() : nullptr;
}

// The master must not keep a pointer into a state that is about to be freed.
FigureUndoRecord::~FigureUndoRecord() { WithdrawUndoCopy(); }

std::unique_ptr<FigureUndoRecord::State> FigureUndoRecord::Capture() const {
  auto state = std::make_unique<State>();
  if (scope_ == UndoScope::kKeySelection) state->selection.emplace(master_->Figure());
  if (KeepsFigure(scope_)) {
    // The paste figure is kept only if pasting was on when the record was made and still is now.
    // If pasting has ended before the undo, the state for redo has none.
    state->figure.emplace(*master_, KeepsMotion(scope_), pasting_ && master_->footstepPaste);
  }
  state->footstepRange = master_->footstepRange;
  state->footstepRangeOverridden = master_->footstepRangeOverridden;
  return state;
}

// Undoing a key selection leaves the footstep range alone, even though it was captured.
void FigureUndoRecord::Apply(const State& state) {
  if (state.selection) {
    state.selection->Apply(master_->Figure());
  } else {
    master_->footstepRange = state.footstepRange;
    master_->footstepRangeOverridden = state.footstepRangeOverridden;
  }
  if (state.figure) state.figure->Apply(*master_);
  master_->NotifyDependents();
}

void FigureUndoRecord::Restore(bool isUndo) {
  // The present state must be saved before it is overwritten, as Redo has no other source. When
  // the hold is merely cancelled there will be no redo, so neither the capture nor the refresh of
  // the pages is needed.
  if (isUndo) after_ = Capture();
  Apply(*before_);
  if (!isUndo) return;
  RefreshPages();
  if (scope_ == UndoScope::kPlacing) ShowPlacingPrompt();
}

// Relies on `after_`, which exists only once Restore has run as an undo.
void FigureUndoRecord::Redo() {
  Apply(*after_);
  RefreshPages();
  if (KeepsFigure(scope_)) ShowPlacingPrompt();
}

// Other records of the step may have yet to bring the figure's nodes back.
void FigureUndoRecord::RefreshPages() const {
  // The panels are tested when the callback runs, as they may have closed in the meantime.
  theHold.WhenRestored([master = master_] {
    if (PanelsOpen()) master->RefreshRollups();
  });
}

void FigureUndoRecord::ShowPlacingPrompt() const {
  const bool right = theFootstepEditState.NextStepLeg == kRight;
  SetPromptById(right ? StringId::kPlaceRightFootPrompt : StringId::kPlaceLeftFootPrompt,
                thePanelState.PanelInterface, true);
}

// Clearing the flag lets the next hold take a record of this figure. After the withdrawal
// RollBackEdit has nothing to return to and answers false.
void FigureUndoRecord::EndHold() {
  master_->objectFlags.Clear(ObjectFlag::kHeld);
  WithdrawUndoCopy();
}

// Compares addresses, because a newer record may have lent its own copy, which must stay.
void FigureUndoRecord::WithdrawUndoCopy() {
  if (before_->figure && master_->undoCopy == &before_->figure->Figure())
    master_->undoCopy = nullptr;
}

// An estimate: a key of any track is counted as one limb key and one graph point.
std::size_t FigureUndoRecord::Size() const {
  if (!before_->figure) return sizeof(State);
  std::size_t keys = 0;
  for (const BodyPart part : kKeyedParts)
    keys += before_->figure->Figure().TrackGraph(part)->Count();
  return sizeof(State) + sizeof(FigureRecord) + keys * (sizeof(LimbKey) + sizeof(GraphPoint));
}

// One bit array per keyed part, in the order of `kKeyedParts`, with a bit for each key.
KeySelectionSnapshot::KeySelectionSnapshot(const FigureRecord& figure)
    : stepStarts_(figure.steps.startSelected), stepEnds_(figure.steps.endSelected) {
  for (const BodyPart part : kKeyedParts) {
    const TimingGraph& graph = *figure.TrackGraph(part);
    BitArray& selected = keys_.emplace_back(graph.Count());
    for (int i = 0; i < graph.Count(); ++i) selected.Set(i, graph.Marks(i).selected);
  }
}

// Keys and footsteps are matched by index, so the figure must have as many of each as when the
// snapshot was taken.
void KeySelectionSnapshot::Apply(FigureRecord& figure) const {
  for (std::size_t track = 0; track < kKeyedParts.size(); ++track) {
    TimingGraph& graph = *figure.TrackGraph(kKeyedParts[track]);
    for (int i = 0; i < graph.Count(); ++i) graph.Marks(i).selected = keys_[track][i];
  }
  for (int step = 0; step < figure.steps.Count(); ++step) {
    figure.steps.startSelected.Set(step, stepStarts_[step]);
    figure.steps.endSelected.Set(step, stepEnds_[step]);
  }
}

// The flag allows one record per hold. The first call fixes both the state and the scope, so an
// operation made of several edits should ask for the widest scope first.
void FigureMaster::PutUndoRecord(UndoScope scope) {
  if (!theHold.Holding() || objectFlags.Has(ObjectFlag::kHeld) || !figureRecord) return;
  theHold.Put(std::make_unique<FigureUndoRecord>(*this, scope));
  objectFlags.Set(ObjectFlag::kHeld);
}

// The copy is only read, so the same edit can be rolled back repeatedly while the hold is open.
// Range and evaluation cache follow from the motion and are renewed after it.
bool FigureMaster::RollBackEdit() {
  if (!undoCopy) return false;
  CopyWholeFigure(Figure(), *undoCopy);
  UpdateFootstepRange();
  InvalidateEvalCache();
  NotifyDependents();
  return true;
}

void CopyPoseAndStructure(FigureRecord& to, const FigureRecord& from) {
  AniCopyFigure(to, from);
  to.headKey = from.headKey;
  to.headKeyStored = from.headKeyStored;
  to.pelvisAngleStored = from.pelvisAngleStored;
  to.footstepsMatrix = from.footstepsMatrix;
}

// Structure goes first, then the tracks that belong to it.
void CopyWholeFigure(FigureRecord& to, const FigureRecord& from) {
  CopyPoseAndStructure(to, from);
  AniCopyTracks(to, from);
  to.steps.feetKeys = from.steps.feetKeys;
  to.referenceStale = true;
}

void FinishCreatedPose(FigureRecord& figure) {
  // Required by the call; its result is not used here.
  bool bodyMoved = false;
  StoreFigurePose(figure, bodyMoved);
}

}  // namespace vantor::tav
