// The page that works on footsteps: their motion, deleting, copying and pasting, bending and
// stride scaling.

#include "host/scene/hold.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/footsteps/path_shaping.h"
#include "tav/panels/footstep_page_state.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/motion_page.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kScaleLengthCheck = 1083;
constexpr int kScaleWidthCheck = 1084;
// A bend of 90 degrees becomes about 1.5708 radians.
constexpr float kRadiansPerDegree = 0.017453277f;
// Bend and scale are relative edits, so their spinners go back to these values after each one:
// adding no angle, and multiplying by one.
constexpr float kNoBend = 0;
constexpr float kNoScale = 1;

/// The tracks whose keys lose their selection when footsteps are released from their motion;
/// digits and the head have none of their own.
bool HasOwnGraph(BodyPart part) {
  // The footstep track is left out too, so its own marks stay as they are.
  return !IsDigitPart(part) && part != BodyPart::kHead && part != BodyPart::kFootsteps;
}

void Refresh(FigureMaster& master) {
  master.UpdateFootstepOpButtons();
  master.UpdateFootstepCreateButtons();
  master.UpdateFootstepRange();
  // Dropped before the redraw, which could otherwise show poses cached before the edit.
  master.InvalidateEvalCache();
  master.NotifyAndRedraw();
  ShowLegStates(master, Host().GetTime());  // The feet now do what the new motion has them do.
}

// Figure mode is ruled out before the hold opens. The undo record has to be put before the
// footsteps are keyed, since it must keep the motion as it was.
void MakeMotion(FigureMaster& master) {
  if (master.InFigureMode()) return;
  theHold.Begin();
  master.PutUndoRecord(UndoScope::kMotion);
  master.KeyUnkeyedFootsteps();
  Refresh(master);
  AcceptUndoById(StringId::kUndoKeyFootsteps);
}

// Clears keyed bits and key selection but deletes no keys. The motion is replaced only when
// MakeMotion is run on the released footsteps.
void ReleaseMotion(FigureMaster& master) {
  FigureRecord& figure = master.Figure();
  theHold.Begin();
  master.PutUndoRecord(UndoScope::kMotion);
  // The call fills in first and last. Only the first selected run is released; footsteps selected
  // further on keep their motion.
  if (int first = 0, last = 0; FootFirstSelectedRun(figure.steps, first, last)) {
    for (int step = first; step <= last; ++step) figure.steps.keyed.Set(step, false);
  }
  for (const BodyPart part : TrackParts()) {
    if (!HasOwnGraph(part)) continue;
    TimingGraph& graph = *figure.TrackGraph(part);
    for (int key = 0; key < graph.Count(); ++key) graph.Marks(key).selected = false;
  }
  Refresh(master);
  AcceptUndoById(StringId::kUndoUnkeyFootsteps);
}

void TogglePaste(FigureMaster& master, bool on) {
  if (on) {
    // Set before the paste begins, because BeginFootstepPaste clears it again when it refuses the
    // clip.
    theFootstepPageState.pasteFromToggle = true;
    return master.BeginFootstepPaste(true);
  }
  master.EndFootstepPaste();
  master.NotifyAndRedraw();
}

void RunCommand(FigureMaster& master, const Command& command) {
  switch (command.id) {
    case kKeyFootstepsButton:
      return MakeMotion(master);
    case kUnkeyFootstepsButton:
      return ReleaseMotion(master);
    case kDeleteFootstepsButton:
      return master.DeleteSelectedFootsteps();
    case kCopyFootstepsButton:
      return master.CopySelectedFootsteps();
    case kPasteFootstepsButton:
      return TogglePaste(master, command.checked);
    case kScaleLengthCheck:
      // The checks only store the choice; it is read when the next scale value is applied.
      theFootstepPageState.scaleLength = command.checked;
      return;
    case kScaleWidthCheck:
      theFootstepPageState.scaleWidth = command.checked;
      return;
  }
}

// A bend or a stride scale, typed or dragged, is one undo step, with the motion made anew once at
// its end. Each value of a drag starts again from the footsteps as they were at the press.
class ShapeSpinner {
 public:
  // A new object is made for each spinner event, so nothing may be kept in its members between
  // press and release. What lasts is the page state, the snapshot of the footsteps and the open
  // hold. Any id other than the bend spinner's is taken as stride scaling, so callers test with
  // IsShapeSpinner first.
  ShapeSpinner(FigureMaster& master, Dialog& page, int id)
      : master_(master), page_(page), bend_(id == kBendSpinner) {}

  void Press() {
    theFootstepPageState.spinnerHeld = true;
    AniSnapshotSteps(master_.Figure());
  }

  // A drag opens the hold at its first change only and leaves it open for Release to close. A
  // typed value has had no press, so it takes its own snapshot and opens and closes its hold right
  // here.
  void Change(const SpinnerChanged& change) {
    if (change.dragging) {
      if (change.first) Open();
      return Apply(change.value);
    }
    AniSnapshotSteps(master_.Figure());
    Open();
    // The spinner shows neutral again, while the typed number is still held in the change.
    page_.Spinner(Id()).SetValue(Neutral());
    // With both scale checks off the value can change nothing, so no undo step is left.
    if (!bend_ && !Scales()) return theHold.Cancel();
    Apply(change.value);
    master_.RegenerateAfterStepEdit(UndoName());
  }

  // A press that changed nothing opened no hold, so it returns before touching one. Otherwise the
  // hold is closed on either path: RegenerateAfterStepEdit for an accepted drag, a cancel for a
  // rejected one or for a scale with both checks off.
  void Release(const SpinnerReleased& release) {
    theFootstepPageState.spinnerHeld = false;
    page_.Spinner(Id()).SetValue(Neutral());
    if (!release.changed) return;
    if (release.accepted && (bend_ || Scales())) return master_.RegenerateAfterStepEdit(UndoName());
    theHold.Cancel();
    Host().RedrawViews();
  }

 private:
  int Id() const { return bend_ ? kBendSpinner : kStrideScaleSpinner; }
  float Neutral() const { return bend_ ? kNoBend : kNoScale; }
  StringId UndoName() const {
    return bend_ ? StringId::kUndoBendFootsteps : StringId::kUndoScaleFootsteps;
  }
  static bool Scales() {
    return theFootstepPageState.scaleLength || theFootstepPageState.scaleWidth;
  }

  // Each call must be matched by RegenerateAfterStepEdit or by a cancel.
  void Open() {
    theHold.Begin();
    master_.PutUndoRecord(UndoScope::kMotion);
  }

  // The value is the total since the snapshot, not an increment: a drag through 1.2 to 1.5 ends at
  // 1.5 times the stride, not 1.8.
  void Apply(float value) {
    bend_ ? master_.BendSelectedFootsteps(value * kRadiansPerDegree)
          : master_.ScaleSelectedFootsteps(value);
  }

  FigureMaster& master_;
  Dialog& page_;
  bool bend_;
};

// Holds only for events of the operations page. Ids are not unique across pages: 1074 is also the
// footstep time spinner of the creation page.
bool IsShapeSpinner(int id) { return id == kBendSpinner || id == kStrideScaleSpinner; }

}  // namespace

bool FootstepOperationsRollupProc(FigureMaster& master, Dialog& page, const DialogEvent& event) {
  return Dispatch(
      event, [&](const Opened&) { ResetFootstepPages(master); },
      [&](const Command& command) { RunCommand(master, command); },
      [&](const SpinnerPressed& press) {
        if (IsShapeSpinner(press.id)) ShapeSpinner(master, page, press.id).Press();
      },
      [&](const SpinnerChanged& change) {
        if (IsShapeSpinner(change.id)) ShapeSpinner(master, page, change.id).Change(change);
      },
      [&](const SpinnerReleased& release) {
        if (IsShapeSpinner(release.id)) ShapeSpinner(master, page, release.id).Release(release);
      });
}

// Unlike RefillFootstepPages, which it ends with, this also lifts the placing buttons and sets the
// spinners to neutral. Either page may be absent, so each is looked up first.
void ResetFootstepPages(FigureMaster& master) {
  CheckButton(PageId::kFootstepCreation, kAppendFootstepsButton, false);
  CheckButton(PageId::kFootstepCreation, kInsertFootstepsButton, false);
  if (Dialog* page = FindPage(PageId::kFootstepCreation)) {
    master.FillFootstepCreationRollup(*page);
    page->EnableSpinners({kFootstepTimeSpinner, kTransitionTimeSpinner}, true);
  }
  if (Dialog* page = FindPage(PageId::kFootstepOperations)) {
    page->Spinner(kBendSpinner).SetValue(kNoBend);
    page->Spinner(kStrideScaleSpinner).SetValue(kNoScale);
  }
  RefillFootstepPages(master);
}

void RefillFootstepPages(FigureMaster& master) {
  if (Dialog* page = FindPage(PageId::kFootstepCreation)) master.FillFootstepCreationRollup(*page);
  if (Dialog* page = FindPage(PageId::kFootstepOperations)) {
    const FootstepPageState& state = theFootstepPageState;
    page->Button(kScaleLengthCheck).SetChecked(state.scaleLength);
    page->Button(kScaleWidthCheck).SetChecked(state.scaleWidth);
    // The toggle flag is shared by all figures while footstepPaste belongs to one master, so both
    // must hold for the button to show as down.
    page->Button(kPasteFootstepsButton).SetChecked(state.pasteFromToggle && master.footstepPaste);
  }
}

}  // namespace vantor::tav
