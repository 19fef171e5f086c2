/*
 * Copies a figure in separable parts, so that a caller can take the posture, the motion or both.
 * The structural copies duplicate a whole limb or chain and then put the destination's own keys
 * back, while the track copies go through the per-track copy functions. When both halves are
 * wanted between figures with different numbers of arms, the figure must be copied first, because
 * the arm tracks are copied only once the counts agree.
 */
#include "tav/motion/editing/figure_copy.h"

#include <utility>

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {
namespace {

// The counts are set along with the limbs they govern; limbs of `dst` beyond the source's count
// are not touched.
void CopyStructure(FigureRecord& dst, const FigureRecord& src) {
  dst.numLegs = src.numLegs;
  dst.numArms = src.numArms;
  dst.hasTail = src.hasTail;
  for (int side = 0; side < src.numLegs; ++side) LimbCopy(dst.leg[side], src.leg[side]);
  for (int side = 0; side < src.numArms; ++side) LimbCopy(dst.arm[side], src.arm[side]);
  ChainCopy(dst.spine, src.spine);
  ChainCopy(dst.tail, src.tail);
  ChainCopy(dst.neck, src.neck);
  dst.head = src.head;
  dst.headSize = src.headSize;
  dst.headBaseOffset = src.headBaseOffset;
  dst.pelvisSize = src.pelvisSize;
  dst.bodyKeyLengths = src.bodyKeyLengths;
}

void CopyBodyPosture(FigureRecord& dst, const FigureRecord& src) {
  dst.bodyMatrix = src.bodyMatrix;
  dst.hostMatrix = src.hostMatrix;
  dst.pelvisMatrix = src.pelvisMatrix;
  dst.headKey.quat = src.headKey.quat;
  CopyHorizontalKey(dst.horizKey, src.horizKey);
  CopyHorizontalKey(dst.horizKeyStored, src.horizKeyStored);
  CopyBodyRotKey(dst.rotKey, src.rotKey);
  CopyBodyRotKey(dst.rotKeyStored, src.rotKeyStored);
  CopyLegDistKey(dst.legdistKey, src.legdistKey);
  dst.pelvisAngle = src.pelvisAngle;
  dst.pelvisOffset = src.pelvisOffset;
  dst.bodyOffset = src.bodyOffset;
  dst.bodyVelocity = src.bodyVelocity;
  dst.airPhase = src.airPhase;
  dst.pathU = src.pathU;
  dst.rotPathU = src.rotPathU;
}

}  // namespace

// Starting from a full copy means that a field is copied unless it is put back here. The two
// records must be different ones, since the path of `dst` is moved out before the digits of `src`
// are read.
void LimbCopy(LimbRecord& dst, const LimbRecord& src) {
  LimbRecord copy = src;
  copy.path = std::move(dst.path);
  copy.path.digits = src.path.digits;  // It belongs to the structure, though kept with the keys.
  copy.end.pivots = std::move(dst.end.pivots);
  // Each posture starts as the destination's own and then receives what CopyLimbKey transfers, so
  // whatever that function leaves out keeps the destination's value.
  for (const auto posture : {&LimbRecord::curpos, &LimbRecord::storedPose}) {
    copy.*posture = dst.*posture;
    CopyLimbKey(copy.*posture, src.*posture);
  }
  dst = std::move(copy);
}

void ChainCopy(ChainRecord& dst, const ChainRecord& src) {
  ChainRecord copy = src;
  copy.path = std::move(dst.path);
  dst = std::move(copy);
}

void AniCopyFigure(FigureRecord& dst, const FigureRecord& src) {
  dst.mode = src.mode;
  dst.flags = src.flags;
  dst.autoLegKeys = src.autoLegKeys;
  dst.figureScale = src.figureScale;
  dst.gravity = src.gravity;
  dst.spliceRange = src.spliceRange;
  dst.spareRange = src.spareRange;
  CopyStructure(dst, src);
  CopyBodyPosture(dst, src);
}

void AniCopyTracks(FigureRecord& dst, const FigureRecord& src) {
  dst.endFrame = src.endFrame;
  FootCopy(dst.steps, src.steps);
  dst.steps.feetKeys = src.steps.feetKeys;  // Nothing derives them again after an undo.
  AniCopyBodyTracks(dst, src);
  AniCopyUpperTracks(dst, src);
  CopyAirPeriods(dst.airPeriods, src.airPeriods);
}

void AniCopyBodyTracks(FigureRecord& dst, const FigureRecord& src) {
  // Taken whole, so that an undo also brings back the forward flags, the locks and the pace.
  dst.path = src.path;
  // The route is copied as it stands, measurements included, and is measured again only if the
  // source's had not been.
  if (!HorizontalPathIsMeasured(dst.path)) RebuildHorizontalPath(dst.path);
  CopyBodyRotPath(dst.rotPath, src.rotPath);
  // When the source has no tail, any tail keys in `dst` stay as they are.
  if (src.hasTail) CopyChainPath(dst.tail.path, src.tail.path);
  CopyFloatPath(dst.pelvisPath, src.pelvisPath);
  CopyLegDistPath(dst.legdistPath, src.legdistPath);
  for (const int side : kSides) {
    CopyLimbPath(dst.leg[side].path, src.leg[side].path);
    CopyPivotPath(dst.leg[side].end.pivots, src.leg[side].end.pivots);
  }
}

void AniCopyUpperTracks(FigureRecord& dst, const FigureRecord& src) {
  // With different counts no arm is copied, not even those that both figures have.
  if (dst.numArms == src.numArms) {
    for (int side = 0; side < dst.numArms; ++side) {
      CopyLimbPath(dst.arm[side].path, src.arm[side].path);
    }
  }
  CopyHeadPath(dst.headPath, src.headPath);
  CopyChainPath(dst.spine.path, src.spine.path);
}

}  // namespace vantor::tav
