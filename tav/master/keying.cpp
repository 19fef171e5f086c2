// Setting and deleting the keys of the selected parts, and carrying postures between frames.

#include <algorithm>

#include "host/scene/hold.h"
#include "host/scene/time_settings.h"
#include "tav/master/figure_master.h"
#include "tav/master/undo_record.h"
#include "tav/motion/editing/posture_paste.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/panels/panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

// Returns the first objection that applies. The footstep range must be known before `t` is
// compared with it, and both of its ends may be keyed: with footsteps from 0 to 100, time 100
// passes and 101 does not.
std::optional<StringId> ObjectionToKey(const FigureRecord& figure, TimeValue t) {
  TimeValue first = 0, end = 0;
  if (figure.mode) return StringId::kKeyInFigureMode;
  if (!FootTimeRange(figure.steps, first, end)) return StringId::kKeyWithoutFootsteps;
  if (FootAnyUnkeyed(figure.steps)) return StringId::kKeyWithUnkeyedSteps;
  if (t < first) return StringId::kKeyBeforeFootsteps;
  if (t > end) return StringId::kKeyAfterFootsteps;
  return std::nullopt;
}

/// Whether the parts carry the roots of limbs, which must then reach anew for what they follow.
bool CarriesLimbs(const PartSet& parts) {
  return std::ranges::any_of(TrackParts(), [&](BodyPart part) {
    return parts.Has(part) &&
           (part == BodyPart::kSpine || part == BodyPart::kPelvis || IsBodyTrack(part));
  });
}

}  // namespace

// `warn` decides only whether the objection is shown, not the answer.
bool FigureMaster::CanKeyAt(TimeValue t, bool warn) const {
  const std::optional<StringId> objection = ObjectionToKey(Figure(), t);
  if (objection && warn) ShowResWarning(*objection);
  return !objection;
}

bool FigureMaster::CanKeyNow(bool warn) const { return CanKeyAt(Host().GetTime(), warn); }

// Sets or deletes the keys of `parts` at the current time. It does not ask CanKeyAt; callers that
// need that test make it first.
void FigureMaster::KeyParts(const PartSet& parts, bool remove) {
  const TimeValue now = Host().GetTime();
  EnsureEvaluated(now);
  // The undo record has to be made before the first SetKey, so that it holds the motion as it was.
  PutUndoRecord(UndoScope::kMotion);
  for (const BodyPart part : TrackParts()) {
    if (parts.Has(part)) Figure().SetKey(part, now, remove);
  }
  // Follows the key changes, because moving the spine, pelvis or a body track moves the limb roots
  // as well.
  if (CarriesLimbs(parts)) RefreshAllIKFollowKeys();
  EvaluateAt(now);
  EnablePanelControl(PanelControl::kDeleteKey, !remove);
  NotifyAndRedraw();
}

void FigureMaster::KeyEditedParts() {
  // Cleared before the test, so the drag ends even when keying is refused.
  dragging = false;
  if (!CanKeyNow(true)) return;
  UpdateBodySubTrack();  // Only the motion panel hears of a change of tool.
  if (const PartSet parts = SelectedParts(); !parts.Empty()) KeyParts(parts, false);
}

void FigureMaster::SetKeysOnSelection(bool remove) {
  const PartSet parts = SelectedParts();
  // Leaves before the hold is opened, so a call with nothing to do adds no undo entry.
  if (InFigureMode() || parts.Empty()) return;
  const ScopedHold hold(LoadResString(remove ? StringId::kUndoDeleteKey : StringId::kUndoSetKey));
  KeyParts(parts, remove);
}

void FigureMaster::CopyPosture() {
  // Emptied first, so marks from an earlier copy cannot mix with the new ones, and a copy that
  // finds no usable link leaves the clipboard empty.
  PostureClipboard& clipboard = thePostureClipboard = {};
  for (const auto [part, link] : SelectedLinks()) {
    if (!IsTrack(part) || part == BodyPart::kFootsteps) continue;
    clipboard.PostureCopyMarks[part][link] = clipboard.PostureCopied = true;
  }
  if (!clipboard.PostureCopied) return;
  // The figure must stand at the current time before its pose is taken. The whole pose is copied;
  // the marks decide which links are pasted later.
  EnsureEvaluated(Host().GetTime());
  CopyPoseAndStructure(PostureClipFigure, Figure());
  EnablePanelControl(PanelControl::kPastePosture, true);
}

void FigureMaster::PastePosture(bool opposite) {
  const TimeValue now = Host().GetTime();
  ScopedHold hold(LoadResString(StringId::kUndoPastePosture));
  EnsureEvaluated(now);
  // While animating, the paste may go on to set keys, so the record covers the motion and not just
  // the posture.
  PutUndoRecord(Animating() ? UndoScope::kMotion : UndoScope::kPosture);
  PartSet pasted;
  for (const BodyPart part : TrackParts()) {
    for (int link = 0; link < NodeCount(Figure(), part); ++link) {
      if (!thePostureClipboard.PostureCopyMarks[part][link]) continue;
      AniPastePosture(Figure(), PostureClipFigure, part, link, opposite, now);
      // The marks name the part that was copied, while the keys belong on the part that received
      // the pose. A right arm pasted opposite therefore adds the left arm.
      pasted.Add(opposite ? OppositePart(part) : part);
    }
  }
  // Nothing was marked, so the hold is cancelled and leaves no undo entry.
  if (pasted.Empty()) return hold.Cancel();
  Figure().UpdateTransforms();
  // KeyParts evaluates and redraws by itself. If keying is refused, the pasted pose still stays on
  // the figure, without keys.
  if (Animating() && !InFigureMode() && CanKeyNow(true)) return KeyParts(pasted, false);
  NotifyAndRedraw();
}

}  // namespace vantor::tav
