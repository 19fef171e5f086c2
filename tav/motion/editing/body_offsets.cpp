/*
 * Expresses the body's route and turning keys as offsets from the motion that the footsteps alone
 * would give, and turns such offsets back into keys. Storing and applying both begin by snapping
 * the footsteps to frames and regenerating the reference copy, then work through the keys one by
 * one against the reference at the key's own frame. A key comes back where it was only if both
 * passes measure alike: the same ground axes, the same order of quaternion products and the same
 * leg length. Between the two passes the offsets live in the keys themselves.
 */
#include "tav/motion/editing/body_offsets.h"

#include <cmath>

#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/synthesis/body_keys.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/motion_options.h"

namespace vantor::tav {
namespace {

// The axes on the ground in which a key's offset is measured.
struct RouteFrame {
  Vec4 ahead;
  Vec4 left;
};

// `outTangent` is a point on the ground plan, not a vector, so the key's position is subtracted to
// get a direction.
RouteFrame FrameOf(const HorizontalKey& reference) {
  const Vec4 tangent = OnGround(reference.outTangent - reference.position);
  // A body at rest has no direction of travel; any fixed one keeps the offset.
  const Vec4 ahead = Vec4Length(tangent) > 0 ? Normalized(tangent) : kUnitX;
  // A quarter turn on the ground: travel along +X, (1, 0, 0), gives a left of (0, 0, -1), and
  // travel along +Z gives a left of (1, 0, 0).
  return {ahead, {ahead.z, 0, -ahead.x}};
}

// The reference must have at least one key, because the key in force is read before anything else;
// the callers test `Empty()` first.
Vec4 RotationAt(const BodyRotPath& reference, TimeValue frame) {
  const int key = GraphKeyIndexAtFrame(reference.graph, frame);
  Vec4 rotation = reference.keys[key].quat;
  // A frame that has its own key takes that key's rotation exactly; the spline is evaluated only
  // between keys.
  if (reference.Frame(key) != frame) {
    BodyRotPathQuatSpline(reference, GraphUAtFrame(reference.graph, frame), rotation);
  }
  return rotation;
}

// The key in force, moved to where the route is at `frame`.
HorizontalKey PlaceAt(const HorizontalPath& reference, TimeValue frame) {
  const int key = GraphKeyIndexAtFrame(reference.graph, frame);
  HorizontalKey place = reference.keys[key];
  if (reference.Frame(key) != frame) {
    HorizontalPathPosition(reference, HorizontalParamAtFrame(reference, frame), place.position);
  }
  return place;
}

// A key is left alone only when both hold: the option is on and the frame lies in a freeform span.
// With the option off, freeform keys follow the footsteps too.
bool FollowsFootsteps(const FigureRecord& figure, TimeValue frame) {
  return !theMotionOptions.KeepFreeformKeys || !AniInFreeformSpan(figure, frame);
}

}  // namespace

// The inverse stands on the right because applying multiplies by the reference on the right: (q
// r⁻¹) r = q, so an unchanged reference gives the key back unchanged.
void BodyRotKeyStoreOffset(BodyRotKey& key, const Vec4& reference) {
  key.offsetQuat = QuatProduct(key.quat, QuatInverse(reference));
}

void BodyRotKeyApplyOffset(BodyRotKey& key, const Vec4& reference) {
  key.quat = QuatProduct(key.offsetQuat, reference);
}

void HorizontalKeyStoreOffset(HorizontalKey& key, const HorizontalKey& reference, float legLength) {
  const auto [ahead, left] = FrameOf(reference);
  const Vec4 offset = OnGround(key.position - reference.position);
  // With travel along +X, a key 2 units along -Z from the route has 0 ahead and 2 to the left, so
  // its angle is a quarter turn. With a leg of 4 its ratio is 0.5.
  key.offsetAngle = mth_atan2(Dot3(offset, left), Dot3(offset, ahead));
  key.offsetRatio = legLength > 0 ? Vec4Length(offset) / legLength : 0;
}

void HorizontalKeyApplyOffset(HorizontalKey& key, const HorizontalKey& reference, float legLength) {
  const auto [ahead, left] = FrameOf(reference);
  const double angle = key.offsetAngle;
  // Cosine goes with ahead and sine with left, matching the argument order used when storing. If
  // the route now runs along +Z, a quarter turn and a ratio of 0.5 with a leg of 4 put the key 2
  // units along +X.
  const Vec4 direction = Normalized(ahead * std::cos(angle) + left * std::sin(angle));
  key.position.SetXyz(reference.position + direction * (key.offsetRatio * legLength));
}

void BodyRotKeyStoreOffsetAt(BodyRotPath& path, const BodyRotPath& reference, int index,
                             TimeValue frame) {
  if (!reference.Empty()) BodyRotKeyStoreOffset(path.keys[index], RotationAt(reference, frame));
}

void HorizontalKeyStoreOffsetAt(HorizontalPath& path, const HorizontalPath& reference, int index,
                                TimeValue frame, float legLength) {
  if (reference.Empty()) return;
  HorizontalKeyStoreOffset(path.keys[index], PlaceAt(reference, frame), legLength);
}

void BodyRotPathStoreOffsets(BodyRotPath& path, const BodyRotPath& reference) {
  for (int i = 0; i < path.Count(); ++i) BodyRotKeyStoreOffsetAt(path, reference, i, path.Frame(i));
}

void HorizontalPathStoreOffsets(HorizontalPath& path, const HorizontalPath& reference,
                                float legLength) {
  for (int i = 0; i < path.Count(); ++i) {
    HorizontalKeyStoreOffsetAt(path, reference, i, path.Frame(i), legLength);
  }
}

void BodyRotPathApplyOffsets(const FigureRecord& figure, BodyRotPath& path,
                             const BodyRotPath& reference) {
  if (reference.Empty()) return;
  for (int i = 0; i < path.Count(); ++i) {
    if (!FollowsFootsteps(figure, path.Frame(i))) continue;
    BodyRotKeyApplyOffset(path.keys[i], RotationAt(reference, path.Frame(i)));
  }
  // A quaternion and its negative are the same rotation, but interpolation between neighbours
  // depends on the sign, so signs are settled once all products are in place.
  FixBodyRotQuatSigns(path);
}

void HorizontalPathApplyOffsets(const FigureRecord& figure, HorizontalPath& path,
                                const HorizontalPath& reference, float legLength) {
  if (reference.Empty()) return;
  for (int i = 0; i < path.Count(); ++i) {
    if (!FollowsFootsteps(figure, path.Frame(i))) continue;
    HorizontalKeyApplyOffset(path.keys[i], PlaceAt(reference, path.Frame(i)), legLength);
  }
}

// Copying the figure leaves its motion out, so the end frame and footsteps are brought over
// separately. The old tracks are cleared before new keys are made; without footsteps they stay
// empty, and the offset functions then do nothing.
void FigureRecord::UpdateReference() {
  AniEnsureReference(*this);
  AniCopyFigure(*reference, *this);
  reference->endFrame = endFrame;
  FootCopy(reference->steps, steps);
  AniClearTracks(*reference);
  referenceStale = false;
  if (steps.Empty()) return;

  const StepSynthesisScope synthesis;
  // Headings and gait are worked out on the copied footsteps, and before the body keys that are
  // built from them.
  FootWrapHeadings(reference->steps);
  FootComputeGait(reference->steps);
  AniBodyKeysFromFootsteps(reference->steps, *reference);
}

void FigureRecord::StoreBodyKeyOffsets() {
  // Snapping comes first so that the reference is generated from the footsteps' final frames.
  FootSnapToFrames(steps);
  UpdateReference();
  BodyRotPathStoreOffsets(rotPath, reference->rotPath);
  HorizontalPathStoreOffsets(path, reference->path, leg[kRight].limbLength);
}

void FigureRecord::ApplyBodyKeyOffsets() {
  FootSnapToFrames(steps);
  UpdateReference();
  if (!theMotionOptions.KeepTurningKeys)
    BodyRotPathApplyOffsets(*this, rotPath, reference->rotPath);
  if (!theMotionOptions.KeepHorizontalKeys) {
    HorizontalPathApplyOffsets(*this, path, reference->path, leg[kRight].limbLength);
  }
  // The route is rebuilt after its keys have moved, and the forward marks come last because they
  // are given both the finished route and the turning keys.
  RebuildHorizontalPath(path);
  MarkHorizontalKeysForward(path, rotPath);
}

}  // namespace vantor::tav
