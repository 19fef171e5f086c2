/*
 * Writes the current posture into a track as a key, removes keys, and pastes keys from another
 * figure. SetKey brings the reference up to date, stores or removes the key, and then refits what
 * hangs on it: the support of a grounded foot, the body's height, or the legs under moved hips.
 * The storing helpers read the posture held in the figure, so it must already show what is to be
 * keyed. Route and turning keys also record their offset from the reference, which lets them
 * follow later footstep changes.
 */
#include "tav/motion/editing/key_setting.h"

#include <algorithm>
#include <type_traits>

#include "tav/motion/editing/body_offsets.h"
#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/editing/track_access.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/pivot_building.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/synthesis/body_height.h"
#include "tav/motion/synthesis/motion_synthesis.h"
#include "tav/motion/synthesis/trans_keys.h"

namespace vantor::tav {
namespace {

// The track must have a graph. The index is that of the key in force, which is the key at `frame`
// only if there is one.
int KeyIndexAt(const FigureRecord& figure, BodyPart track, TimeValue frame) {
  return GraphKeyIndexAtFrame(*figure.TrackGraph(track), frame);
}

// The exact frame is tested first because the index lookup also answers for frames between keys,
// and would lead to the removal of a neighbour.
bool CanRemoveKey(const TimingGraph& graph, TimeValue frame) {
  return GraphHasFrame(graph, frame) && !graph.Marks(GraphKeyIndexAtFrame(graph, frame)).locked;
}

// Posing the tail, head or neck never moves the body.
bool CanMoveBody(BodyPart track) {
  return track != BodyPart::kTail && track != BodyPart::kHead && track != BodyPart::kNeck;
}

// The tracks that decide where the hips are, and so how far the legs must reach.
bool PlacesHips(BodyPart track) {
  // The range test relies on the order of the enumerators from kPelvis to kTurning.
  return track == BodyPart::kSpine || (BodyPart::kPelvis <= track && track <= BodyPart::kTurning);
}

// Overwrites the key at `frame` with the track's current value, or inserts one.
void StoreCurrentValue(FigureRecord& figure, BodyPart track, TimeValue frame) {
  VisitTrack(figure, track, [frame](auto& list, const auto& current) {
    // InsertKeyInOrder leaves the values of an existing key alone, so it is the copy that
    // overwrites them.
    list.CopyKey(list.keys[InsertKeyInOrder(list, current, frame)], current);
  });
}

// Completes the current posture with what only a key needs.
void PrepareLimbKey(LimbRecord& limb, BodyPart track) {
  Mat4 orientation = limb.end.endWorld;
  // The right hand's frame is a mirror image, which no quaternion can hold.
  if (IsArmPart(track) && PartSide(track) == kRight) orientation[2] = -orientation[2];
  LimbKey& key = limb.curpos;
  key.pose.endQuat = QuatOf(orientation);
  // This comes after the orientation has been stored, because the end's place and its quaternion
  // are converted together into the reference frame.
  if (key.endLock == EndLock::kObject) {
    LimbEndInReferenceFrame(limb, key.figureEnd, key.pose.endQuat);
  }
  key.swivel = LimbSwivelAngle(limb);
}

// An existing key has been given the present heights already, and keeps its foot states.
void StoreVerticalKey(FigureRecord& figure, TimeValue frame) {
  figure.legdistKey.heightFactor = AutoHeightRatio(figure, frame);
  LegDistPath& path = figure.legdistPath;
  // Asked before the insertion, after which the frame would have a key in either case.
  const bool isNew = !GraphHasFrame(path.graph, frame);
  const int index = InsertKeyInOrder(path, figure.legdistKey, frame);
  path.keys[index].heightFactor = figure.legdistKey.heightFactor;
  // The height pass in StoreKey ran before this key existed, so a new key needs its own.
  if (isNew) AutoStoreHeightKey(figure, frame);
}

// The route carries the centre of mass, which a bent spine moves away from the body.
void PlaceHorizontalKey(FigureRecord& figure, int index, TimeValue frame) {
  Vec4& position = figure.path.keys[index].position;
  // The body's origin is the starting value that the offset call then adjusts in place. The route
  // is rebuilt afterwards, since moving a key changes the curve around it.
  position = figure.bodyMatrix.Origin();
  AniBodyPositionWithOffset(figure, frame, position);
  RebuildHorizontalPath(figure.path);
}

void StoreHorizontalKey(FigureRecord& figure, TimeValue frame) {
  figure.horizKey.position = figure.bodyMatrix.Origin();
  StoreCurrentValue(figure, BodyPart::kHorizontal, frame);
  // Looked up after storing, because an insertion may have shifted the indices.
  const int index = KeyIndexAt(figure, BodyPart::kHorizontal, frame);
  PlaceHorizontalKey(figure, index, frame);
  if (!figure.reference) return;
  // The offset is measured last, from the key's final position rather than from the body's origin.
  HorizontalKeyStoreOffsetAt(figure.path, figure.reference->path, index, frame,
                             figure.leg[kRight].limbLength);
}

void StoreTurningKey(FigureRecord& figure, TimeValue frame) {
  BodyRotKeyQuatToRot(figure.rotKey);
  StoreCurrentValue(figure, BodyPart::kTurning, frame);
  // Signs are settled before the offset is taken, so that the offset is built from the quaternion
  // the key will keep.
  FixBodyRotQuatSigns(figure.rotPath);
  if (!figure.reference) return;
  BodyRotKeyStoreOffsetAt(figure.rotPath, figure.reference->rotPath,
                          KeyIndexAt(figure, BodyPart::kTurning, frame), frame);
}

void StoreKey(FigureRecord& figure, BodyPart track, TimeValue frame) {
  // Posing may have moved the body, so a height key at this frame is brought up to date before the
  // track's own key is stored.
  if (CanMoveBody(track)) AutoStoreHeightKey(figure, frame);
  if (track == BodyPart::kVertical) return StoreVerticalKey(figure, frame);
  if (track == BodyPart::kHorizontal) return StoreHorizontalKey(figure, frame);
  if (track == BodyPart::kTurning) return StoreTurningKey(figure, frame);
  if (LimbRecord* limb = figure.TrackLimb(track)) PrepareLimbKey(*limb, track);
  StoreCurrentValue(figure, track, frame);
}

void RemoveKey(FigureRecord& figure, BodyPart track, TimeValue frame) {
  const int index = KeyIndexAt(figure, track, frame);
  // The route must be rebuilt without the key, or it would go on describing the old curve.
  VisitTrack(figure, track, [index](auto& list, auto&) { DeleteKey(list, index); });
  if (track == BodyPart::kHorizontal) RebuildHorizontalPath(figure.path);
  if (track == BodyPart::kVertical) AniBuildAirPeriods(figure);  // They hold its key indices.
}

// The frames in which a change of the track's key at `frame` shows.
IntPair AffectedSpan(const FigureRecord& figure, BodyPart track, TimeValue frame) {
  const auto widen = track == BodyPart::kVertical ? GraphFrameSpan1 : GraphFrameSpan2;
  IntPair span;
  widen(*figure.TrackGraph(track), frame, frame, span.first, span.second);
  return span;
}

// A foot keyed on the ground rolls differently, and so carries the body at another height.
void RefitSupport(FigureRecord& figure, int side, TimeValue frame) {
  // Without footsteps on this side there is no contact whose pivots could be rebuilt.
  if (figure.steps.score[side].empty()) return;
  int contact = 0, footstep = 0;
  SupportCode support{};
  FootKeyLegAt(figure.steps, frame, side, contact, footstep, support);
  // The order matters: new pivots, then the legs and body posed on them, then heights measured
  // from that pose, and only then the motion finished over the span in which the height shows.
  AniRebuildStepPivots(figure, side, contact);
  AniEvaluateLegsAndBody(figure, frame, Placement::kStoredPivots);
  const auto [from, to] = AffectedSpan(figure, BodyPart::kVertical, frame);
  AutoMeasureHeightKeys(figure, from, to);
  AniFinishGeneratedMotion(figure, /*whole=*/false, from, to);
}

// A grounded foot is refitted both when its key is stored and when it is removed. In the air only
// a stored key needs work, since after a removal there is no key at this frame to set.
void RefitLeg(FigureRecord& figure, BodyPart track, TimeValue frame, bool removed) {
  const int side = PartSide(track);
  if (IsGrounded(figure.leg[side].curpos.state)) {
    RefitSupport(figure, side, frame);
  } else if (!removed) {
    AutoSetTransKey(figure, side, KeyIndexAt(figure, track, frame));
  }
}

// Rolling the hips changes how far the supporting legs are extended.
void RefitHeightToPelvis(FigureRecord& figure, TimeValue frame) {
  LegDistPath& heights = figure.legdistPath;
  for (const int side : kSides) {
    // Only a vertical key at this very frame, and only its grounded feet, take a new extension; a
    // leg position of (3, 0, 4) gives 5. The height pass runs over the span in any case.
    if (GraphHasFrame(heights.graph, frame) && IsGrounded(figure.legdistKey.state[side])) {
      heights.keys[GraphKeyIndexAtFrame(heights.graph, frame)].extension[side] =
          Vec4Length(figure.leg[side].curpos.pos);
    }
  }
  const auto [from, to] = AffectedSpan(figure, BodyPart::kPelvis, frame);
  AutoHeightPass(figure, from, to);
}

void RefitLegsToHips(FigureRecord& figure, BodyPart track, TimeValue frame) {
  const auto [from, to] = AffectedSpan(figure, track, frame);
  // Air periods are rebuilt before the motion is finished over the span.
  AniBuildAirPeriods(figure);
  AniFinishGeneratedMotion(figure, /*whole=*/false, from, to);
  AniFixAllQuatSigns(figure);
}

}  // namespace

void FigureRecord::SetKey(BodyPart track, TimeValue frame, bool remove) {
  const TimingGraph* graph = TrackGraph(track);
  if (!graph) return;
  // The reference is renewed before storing, since the offsets of route and turning keys are
  // measured against it. Without footsteps there is nothing to renew, and the flag is simply
  // cleared.
  if (referenceStale && !steps.Empty()) UpdateReference();
  referenceStale = false;
  // The motion can grow here but not shrink: with an end at 100, keying at 120 moves it to 120,
  // and removing that key later leaves it there.
  endFrame = std::max(endFrame, frame);
  if (remove && !CanRemoveKey(*graph, frame)) return;
  (remove ? RemoveKey : StoreKey)(*this, track, frame);

  // A freeform span is the animator's alone: nothing in it is derived from anything else.
  const bool derived = !AniInFreeformSpan(*this, frame);
  if (derived && IsLegPart(track)) RefitLeg(*this, track, frame, remove);
  if (derived && track == BodyPart::kPelvis) RefitHeightToPelvis(*this, frame);
  AniFixAllQuatSigns(*this);
  // Every change gives the keys new anchors, so that a later retiming also finds one for the new
  // key.
  AniAnchorKeys(*this);
  if (derived && PlacesHips(track)) RefitLegsToHips(*this, track, frame);
}

// The caller supplies the key's place as `dstIndex`, which must keep the track in order of frames.
void AniPasteKey(FigureRecord& dst, const FigureRecord& src, BodyPart srcTrack, BodyPart dstTrack,
                 int srcIndex, int dstIndex, TimeValue frame) {
  dst.endFrame = std::max(dst.endFrame, frame);
  const TimingGraph* graph = dst.TrackGraph(dstTrack);
  if (!graph || GraphHasFrame(*graph, frame)) return;

  // Taken before the insertion, so that the pasted key cannot influence it.
  const float heightFactor = dstTrack == BodyPart::kVertical ? AutoHeightRatio(dst, frame) : 0;
  VisitTrack(src, IsLimbPart(dstTrack) ? srcTrack : dstTrack, [&](const auto& from, const auto&) {
    VisitTrack(dst, dstTrack, [&]<class List>(List& to, auto&) {
      // The nested visits are compiled for every pair of track types, so the insertion is limited
      // to pairs of the same type. That lets a limb key go to another limb; an unlike pair inserts
      // nothing.
      if constexpr (std::is_same_v<decltype(from), const List&>) {
        InsertKey(to, from.keys[srcIndex], dstIndex, frame);
      }
    });
  });

  if (dstTrack == BodyPart::kVertical) {
    // The height factor that came with the key belongs to the source's posture and is replaced by
    // the one measured on `dst`.
    dst.legdistPath.keys[dstIndex].heightFactor = heightFactor;
    AutoStoreHeightKey(dst, frame);
  } else if (dstTrack == BodyPart::kHorizontal) {
    PlaceHorizontalKey(dst, dstIndex, frame);
  } else if (dstTrack == BodyPart::kTurning) {
    BodyRotKeyQuatToRot(dst.rotPath.keys[dstIndex]);
    FixBodyRotQuatSigns(dst.rotPath);
  }
}

}  // namespace vantor::tav
