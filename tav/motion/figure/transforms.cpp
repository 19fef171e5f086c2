/*
 * Turns a posture into frames in figure axes and from them into the matrices that nodes show.
 * UpdateTransforms runs the parts in order of dependence: the neck, arms and head hang from the
 * spine, so its chain is done before them. Matrices act on row vectors, so the leftmost factor of
 * a product applies first. Limbs and chains share one pattern, in which a joint frame is found
 * first and Geometry then adds size and turn.
 */
#include "tav/motion/figure/transforms.h"

#include "tav/motion/figure/attachment.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

/// `m` with both what it takes and what it gives in host axes: an exact exchange, with no rounding.
Mat4 InHostAxes(const Mat4& m) {
  const auto swapped = [](const Vec4& v) { return Vec4{v.x, -v.z, v.y, v.w}; };
  // An origin of (1, 2, 3) becomes (1, -3, 2), and an identity matrix stays one, because the rows
  // are exchanged as well as the components.
  return {swapped(m[0]), -swapped(m[2]), swapped(m[1]), swapped(m[3])};
}

Mat4 Geometry(const Mat4& scale, const Mat4& frame) { return scale * frame * FigureToHostTurn(); }

/// The body's and the footsteps' markers grow with the hips.
float MarkerScale(const FigureRecord& figure) {
  constexpr float kModelHipHalfWidth = 20;
  // A half width of 20 gives scale 1, and 30 gives 1.5.
  return figure.pelvisSize[kHipHalfWidth] / kModelHipHalfWidth;
}

void UpdateChains(FigureRecord& figure) {
  AttachChain(figure, figure.spine);
  ChainUpdateGeometry(figure.spine, figure.mode);
  if (figure.hasTail) {
    AttachChain(figure, figure.tail);
    ChainUpdateGeometry(figure.tail, figure.mode);
  }
  // Only the turn of baseLocal counts; the neck's position comes from the top of the spine, which
  // must be up to date.
  figure.neck.baseWorld = WithoutTranslation(figure.neck.baseLocal) * figure.spine.topWorld;
  ChainUpdateGeometry(figure.neck, figure.mode);
}

void UpdateArm(const FigureRecord& figure, LimbRecord& arm) {
  static const Mat4 kMeshToClavicle = RotationY(-kRightAngle) * RotationZ(kRightAngle);
  const auto [length, size1, size2] = arm.clavicle;
  arm.clavicleWorld = arm.clavicleFrame * figure.spine.topWorld;
  arm.clavicleDisplay =
      Geometry(Scaling(length, size1, size2) * kMeshToClavicle, arm.clavicleWorld);
  // The links are chained from the arm's base, so attaching comes before the limb's own update.
  AttachArm(figure, arm);
  LimbUpdateTransforms(arm, figure.bodyMatrix);
}

void UpdateDigit(DigitChain& digit, const Mat4& endWorld, const DigitPose& pose) {
  digit.worldBase = digit.baseFrame * endWorld;
  Vec4 lowest, lowestLocal;
  int lowestLink = 0;
  DigitChainForward(digit, lowest, lowestLocal, lowestLink, pose);
  // DigitChainForward leaves figure-space frames in `world`, and this replaces them in place. It
  // must run once per forward pass, or size and turn would be applied twice.
  for (DigitLink& link : digit.Links()) link.world = Geometry(link.scale, link.world);
}

void HangEnd(LimbRecord& limb, const Mat4& parent, const Vec4& endPoint) {
  LimbEnd& end = limb.end;
  end.parentFrame = parent;
  // The end takes its parent's orientation but sits at the joint, so the parent's own origin is
  // discarded.
  end.parentFrame.SetOrigin(endPoint);
  end.relativeFrame = QuatMatrix(limb.curpos.pose.relativeEndQuat);
  end.endWorld = end.relativeFrame * end.parentFrame;
}

void UpdateEndGeometry(LimbRecord& limb) {
  LimbEnd& end = limb.end;
  end.displayFrame = Geometry(end.endScale, end.endWorld);
  for (int i = 0; i < end.digitCount; ++i)
    UpdateDigit(end.digits[i], end.endWorld, limb.curpos.pose.digits[i]);
}

/// The links and the end in figure space; with `drawn`, also the matrices that show them, and the
/// digits.
void UpdateLimb(LimbRecord& limb, const Mat4& bodyMatrix, bool drawn) {
  // A four-link leg has three links before its foot; other limbs have two before the hand or foot.
  for (int i = 0; i < (LimbIsFourLink(limb) ? 3 : 2); ++i) {
    LimbLink& link = limb.links[i];
    LimbLinkFrame(limb, i);
    // Each frame is multiplied by the limb's base, not by the previous link, so `frame` must
    // already include the joints before it. After the loop lastLinkWorld belongs to the link next
    // to the end.
    limb.lastLinkWorld = link.frame * limb.base;
    if (drawn) LimbLinkSetWorld(link, Geometry(link.scale, limb.lastLinkWorld));
  }
  Vec4 endJoint;
  LimbEndJointInFigure(limb, endJoint);
  // A foot is oriented against the body, so bending the knee does not tip it; a hand follows its
  // forearm.
  HangEnd(limb, LimbIsLeg(limb) ? bodyMatrix : limb.lastLinkWorld, endJoint);
  if (drawn) UpdateEndGeometry(limb);
}

}  // namespace

const Mat4& FigureToHostTurn() {
  static const Mat4 kTurn = RotationX(kRoughRightAngle);
  return kTurn;
}

void FigureRecord::UpdateTransforms() {
  AniUpdatePelvisTransform(*this);
  for (LimbRecord& limb : Legs()) LimbUpdateTransforms(limb, bodyMatrix);
  UpdateChains(*this);
  for (LimbRecord& limb : Arms()) UpdateArm(*this, limb);
  AniUpdateHeadTransform(*this);
  AniUpdateHostRootMatrix(*this);
  // Only the diagonal is renewed here; the ground height set by AniUpdateFootstepsMatrix stays in
  // the origin.
  for (int axis = 0; axis < 3; ++axis) footstepsMatrix[axis][axis] = MarkerScale(*this);
}

void AniUpdatePelvisTransform(FigureRecord& figure) {
  static const Mat4 kMeshToBody = RotationY(-kMeshQuarterTurn) * RotationZ(-kMeshQuarterTurn);
  const auto& size = figure.pelvisSize;
  // The hip size is stored as a half width, hence the doubling. InHostAxes takes the place of the
  // rough turn that Geometry applies.
  figure.pelvisMatrix = Scaling(size[1], size[0], 2 * size[kHipHalfWidth]) *
                        RotationY(-figure.pelvisAngle) * kMeshToBody *
                        InHostAxes(figure.bodyMatrix);
}

void AniUpdateHeadTransform(FigureRecord& figure) {
  static const Mat4 kMeshToHead = RotationZ(kMeshQuarterTurn) * RotationY(kMeshHalfTurn);

  // The head is carried by the neck but turns with the body, so a bending spine does not tip it.
  Mat4& frame = figure.head.frame;
  frame = QuatMatrix(figure.headKey.quat) * figure.bodyMatrix;
  if (figure.neck.valueCount > 0) {
    frame.SetOrigin(figure.neck.topWorld.Origin());
  } else {
    // Without neck links the head sits on the spine's top, raised along its own second axis by the
    // lift size. headBaseOffset is written only in this case.
    figure.headBaseOffset.SetXyz(frame[1] * figure.headSize[kHeadLift]);
    frame.SetOrigin(figure.spine.topWorld.Origin() + figure.headBaseOffset);
  }
  const auto& size = figure.headSize;
  figure.head.world = Geometry(kMeshToHead * Scaling(size[kHeadHeight], size[1], size[2]), frame);
}

void AniUpdateHostRootMatrix(FigureRecord& figure) {
  const float scale = MarkerScale(figure);
  figure.hostMatrix = Scaling(scale, scale, scale) *
                      InHostAxes(figure.bodyMatrix * Translation(figure.pelvisOffset));
}

void AniUpdateFootstepsMatrix(FigureRecord& figure, TimeValue time) {
  const float scale = MarkerScale(figure);
  // Resets the whole matrix, so x and y are zero until a query fills them from the host matrix.
  figure.footstepsMatrix = Scaling(scale, scale, scale);
  figure.footstepsMatrix[3].z = FootHeightAt(figure.steps, time);
}

void LimbUpdateTransforms(LimbRecord& limb, const Mat4& bodyMatrix) {
  UpdateLimb(limb, bodyMatrix, /*drawn=*/true);
}

void LimbUpdateFrames(LimbRecord& limb, const Mat4& bodyMatrix) {
  UpdateLimb(limb, bodyMatrix, /*drawn=*/false);
}

void LimbEndUpdateTransforms(LimbRecord& limb, const Mat4& parent, const Vec4& endPoint) {
  HangEnd(limb, parent, endPoint);
  UpdateEndGeometry(limb);
}

void ChainUpdateGeometry(ChainRecord& chain, bool absolute) {
  // The running state and centre are accumulated over a pass, so they start empty; otherwise a
  // second update would build on the first.
  chain.running = {};
  chain.topWorld[3] = {};
  chain.centre = {};
  chain.centreCount = 0;
  for (int i = 0; i < ChainLinkCount(chain); ++i) {
    ChainLink& link = chain.links[ChainLinkIndex(i)];
    // Written as a negation so that a NaN length is skipped along with zero and negative ones. A
    // skipped link keeps its old `world`.
    if (!(link.length > 0)) continue;
    Vec4 tip;
    ChainLinkFrame(chain, tip, ChainLinkIndex(i), absolute);
    link.world = Geometry(link.scale, link.world);
  }
}

}  // namespace vantor::tav
