/*
 * Applies one operation, such as clearing, snapping or compacting, to the key tracks of a figure.
 * A shared visitor covers the body, head, spine and existing limbs, and leaves the tail to its
 * callers because they treat a missing tail differently. Compacting is dispatched by body part
 * instead, and the footsteps code fans out to the other parts.
 */
#include "tav/motion/figure/figure_tracks.h"

#include "tav/motion/limbs/hand_path.h"

namespace vantor::tav {
namespace {

/// Visits the tracks that every figure has, and those of its limbs.
void ForEachTrackButTail(FigureRecord& figure, auto visit) {
  visit(figure.path);
  visit(figure.rotPath);
  visit(figure.legdistPath);
  visit(figure.pelvisPath);
  visit(figure.headPath);
  visit(figure.spine.path);
  // `Legs()` and `Arms()` span only the limbs that the figure has, so the tracks of absent arms
  // are not visited.
  for (LimbRecord& leg : figure.Legs()) visit(leg.path);
  for (LimbRecord& arm : figure.Arms()) visit(arm.path);
}

void Compact(auto& track) {
  track.keys.shrink_to_fit();
  track.graph.EditPoints().shrink_to_fit();
}

void CompactLimb(LimbRecord& limb) {
  Compact(limb.path);
  limb.end.pivots.shrink_to_fit();
}

void CompactMotion(FigureRecord& figure) {
  FootShrink(figure.steps);
  ShrinkAirPeriods(figure.airPeriods);
  // The loop stops below the footsteps code. Including it would lead `AniCompactTrack` back here
  // without end.
  for (int code = 0; code < PartIndex(BodyPart::kFootsteps); ++code) {
    AniCompactTrack(figure, static_cast<BodyPart>(code));
  }
}

void FixLimbQuatSigns(LimbRecord& limb) {
  FixLimbPathQuatSigns(limb.path);
  LimbPathFixQuatSigns(limb.path);
}

}  // namespace

void AniCreateTrackGraphs(FigureRecord& figure) {
  AniClearTracks(figure);
  // Clearing the tracks passes over the arms of an armless figure, so both arm records are cleared
  // directly.
  for (LimbRecord& arm : figure.arm) arm.path.Clear();
}

void AniClearTracks(FigureRecord& figure) {
  ForEachTrackButTail(figure, [](auto& track) { track.Clear(); });
  // Cleared even without a tail, so no old keys are left should one be added.
  figure.tail.path.Clear();
}

void AniSnapKeysToFrames(FigureRecord& figure) {
  ForEachTrackButTail(figure, [](auto& track) { SnapGraphFrames(track.graph); });
  if (figure.hasTail) SnapGraphFrames(figure.tail.path.graph);
}

void AniCompactTrack(FigureRecord& figure, BodyPart part) {
  switch (part) {
    case BodyPart::kSpine:
      return Compact(figure.spine.path);
    case BodyPart::kTail:
      return Compact(figure.tail.path);
    case BodyPart::kHead:
    case BodyPart::kNeck:
      return Compact(figure.headPath);
    case BodyPart::kPelvis:
      return Compact(figure.pelvisPath);
    case BodyPart::kVertical:
      return Compact(figure.legdistPath);
    case BodyPart::kHorizontal:
      figure.path.arcSamples.shrink_to_fit();
      return Compact(figure.path);
    case BodyPart::kTurning:
      return Compact(figure.rotPath);
    case BodyPart::kFootsteps:
      return CompactMotion(figure);
    default:
      // Parts without a limb yield null and are skipped.
      if (LimbRecord* limb = figure.TrackLimb(part)) CompactLimb(*limb);
  }
}

// A quaternion and its negative are the same rotation, so a flip leaves the pose at each key alone
// and changes only the way taken between keys.
void AniFixAllQuatSigns(FigureRecord& figure) {
  FixBodyRotQuatSigns(figure.rotPath);
  HeadPathFixQuatSigns(figure.headPath);
  for (LimbRecord& arm : figure.Arms()) FixLimbQuatSigns(arm);
  for (LimbRecord& leg : figure.Legs()) FixLimbQuatSigns(leg);
}

}  // namespace vantor::tav
