/*
 * Drives the root of a figure by passing each request on to slave controllers, one for each of its
 * three tracks. The slaves are held as references in the slots after the master's, and
 * `SetReference` mirrors them into typed pointers that the other methods use. Values and commits
 * go through the Horizontal slave alone, edits are sent by command, and key operations go to the
 * tracks that the panel's current setting selects. The slaves must be in place before any of this
 * is called.
 */
#include "tav/controllers/body_controller.h"

#include <algorithm>

#include "host/scene/remap.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {
namespace {

// This order is shared by the track names, the reference slots and `tracks_`, and `IsWhole` checks
// the slaves against it.
constexpr std::array kTracks = {BodyPart::kVertical, BodyPart::kHorizontal, BodyPart::kTurning};
constexpr std::array kTrackNames = {"Vertical", "Horizontal", "Turning"};

/// Of two tracks' answers, either of which may have wrapped round: the nearer one that lies in the
/// wanted direction from `t`, or else the one farther in that direction.
TimeValue Nearer(TimeValue a, TimeValue b, TimeValue t, KeyDirection direction) {
  // With `t` at 100 and answers 40 and 160, the next key is 160, as 40 has wrapped round, and the
  // previous one is 40. With 120 and 160, the next is 120.
  const auto [earlier, later] = std::minmax(a, b);
  if (direction == KeyDirection::kNext) return earlier > t ? earlier : later;
  return later < t ? later : earlier;
}

}  // namespace

BodyTrackController::BodyTrackController(bool loading) {
  if (loading) return;
  for (int i = 0; i < kBodyTrackCount; ++i)
    MakeRefByID(kFirstTrackSlot + i, *new SlaveTrackController);
}

BodyTrackController::BodyTrackController(FigureMaster& master, SlaveTrackController& vertical,
                                         SlaveTrackController& horizontal,
                                         SlaveTrackController& turning) {
  MakeRefByID(kMasterSlot, master);
  int slot = kFirstTrackSlot;
  for (SlaveTrackController* track : {&vertical, &horizontal, &turning})
    MakeRefByID(slot++, *track);
}

ReferenceTarget* BodyTrackController::Clone(RemapDir& remap) {
  // Made as if loading, so that no new slaves are created only to be replaced by the cloned ones.
  auto* clone = new BodyTrackController(true);
  CloneMasterInto(*clone, remap);
  for (int i = 0; i < kBodyTrackCount; ++i) {
    clone->ReplaceReference(kFirstTrackSlot + i, remap.CloneRef(tracks_[i]));
  }
  return clone;
}

IOResult BodyTrackController::Load(ILoad& load) {
  CheckAfterLoad(load);
  return IOResult::kOk;
}

bool BodyTrackController::IsWhole() const {
  // The base's check comes first. Then each slot must hold a slave that has the same master as
  // this controller and stands for the track of that position, so swapped slaves fail too.
  return FigureController::IsWhole() &&
         std::ranges::equal(
             tracks_, kTracks, [&](const SlaveTrackController* slave, BodyPart track) {
               return slave && slave->GetMaster() == master_ && slave->Part() == track;
             });
}

ReferenceTarget* BodyTrackController::GetReference(int slot) const {
  if (slot == kMasterSlot) return FigureController::GetReference(slot);
  // Slots 1 to 3 become indices 0 to 2; a slot beyond them gives null through the range check in
  // `SubAnim`.
  return SubAnim(slot - kFirstTrackSlot);
}

void BodyTrackController::SetReference(int slot, ReferenceTarget* target) {
  FigureController::SetReference(slot, target);
  if (slot >= kFirstTrackSlot && slot < NumRefs()) {
    // A target of another class becomes null here, which `IsWhole` then reports.
    tracks_[slot - kFirstTrackSlot] = dynamic_cast<SlaveTrackController*>(target);
  }
}

Control* BodyTrackController::SubAnim(int index) const {
  return index >= 0 && index < kBodyTrackCount ? tracks_[index] : nullptr;
}

std::string BodyTrackController::SubAnimName(int index) const {
  return index >= 0 && index < kBodyTrackCount ? kTrackNames[index] : "error";
}

SlaveTrackController& BodyTrackController::Slave(BodyPart track) const {
  // Relies on the three parts having consecutive indices in the order of `kTracks`, and on the
  // slot being filled.
  return *tracks_[PartIndex(track) - PartIndex(kTracks.front())];
}

void BodyTrackController::ComputeValue(TimeValue t, Matrix3& tm, Interval& valid,
                                       ValueMethod method) {
  Slave(BodyPart::kHorizontal).ComputeValue(t, tm, valid, method);
}

void BodyTrackController::ApplyValue(TimeValue t, const TransformEdit& edit) {
  if (edit.command == TransformEdit::Command::kMove) {
    Slave(BodyPart::kVertical).ApplyValue(t, edit);
    Slave(BodyPart::kHorizontal).ApplyValue(t, edit);
  } else if (edit.command == TransformEdit::Command::kRotate) {
    Slave(BodyPart::kTurning).ApplyValue(t, edit);
  } else {
    return;
  }
  // Sent once after the slaves have taken the edit; commands other than move and rotate return
  // before it.
  NotifyDependents({.parts = kPartTransform});
}

void BodyTrackController::CommitEdit(TimeValue t) { Slave(BodyPart::kHorizontal).CommitEdit(t); }

std::optional<TimeValue> BodyTrackController::NextKeyTime(TimeValue t,
                                                          KeyDirection direction) const {
  std::optional<TimeValue> best;
  for (const BodyPart track : TracksOf(thePanelState.BodySubTrack)) {
    if (const auto found = Slave(track).NextKeyTime(t, direction)) {
      // For the first key found both arguments are the same, so it becomes the best one itself.
      // Tracks without a key are passed over, and the result is empty if none has one.
      best = Nearer(best.value_or(*found), *found, t, direction);
    }
  }
  return best;
}

void BodyTrackController::AddKey(TimeValue source, TimeValue t) {
  for (const BodyPart track : TracksOf(thePanelState.BodySubTrack)) Slave(track).AddKey(source, t);
}

}  // namespace vantor::tav
