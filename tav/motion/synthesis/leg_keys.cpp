/*
 * Generates leg and body-height keys from a footstep sequence, one foot key at a time. For each
 * selected foot key the feet are put on their footsteps, the body is placed on its path and raised
 * on the legs, the legs are solved against the ground, and the results are inserted as keys. The
 * steps communicate through the figure's current values, chiefly each leg's curpos, bodyMatrix and
 * legdistKey, so each relies on what the earlier ones left there. Arms and spine are keyed first
 * over the whole sequence; swing and flat-foot keys are added last, once the contact keys exist.
 */
#include "tav/motion/synthesis/leg_keys.h"

#include <algorithm>
#include <iterator>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/synthesis/body_height.h"
#include "tav/motion/synthesis/foot_angles.h"
#include "tav/motion/synthesis/inbetween_keys.h"
#include "tav/motion/synthesis/upper_body.h"
#include "tav/motion/tracks/body_heading.h"

namespace vantor::tav {
namespace {

/// Height of a swinging foot, in figure units whatever the figure's size.
constexpr float kWalkSwingHeight = 16;
constexpr float kRunSwingHeight = 20;

/// How far the knee follows a foot that is turned away from the body's heading.
constexpr float kKneeFollowsFoot = 0.6f;

/// A lifting heel rises this much further than its leg needs.
constexpr float kLiftOvershoot = 1.1f;

/// Where the trailing foot would have to stand steeper than this, the body comes down to help.
constexpr float kSteepPitch = -1.25f;
constexpr float kHelpingHeightFactor = 0.99f;

/// A generated height is half the keyed one, and half what the legs and gravity give.
constexpr float kGeneratedDynamicsBlend = 0.5f;

void PlaceBodyOnPath(FigureRecord& figure, TimeValue t) {
  AniEvaluateBodyPath(figure, t);
  // With an empty rotation track, rotPathU and rotKey are not set here. Otherwise rotKey must be
  // filled, because PlantLeg compares the foot's heading with rotKey.rot.y.
  if (figure.rotPath.Empty()) return;
  figure.rotPathU = GraphUAtFrame(figure.rotPath.graph, t);
  BodyRotPathRotSpline(figure.rotPath, figure.rotPathU, figure.rotKey.rot);
}

// Expects curpos.figureEnd to be on the footstep already, since the pitch is computed from that
// point and the leg's base. The heading is stored negated, which is why PlantLeg negates the yaw
// before comparing it with the body. The roll starts at 0 and is settled in PlantLeg.
void OrientFoot(const FootstepSequence& seq, FigureRecord& figure, int k, int side, int step) {
  LimbRecord& leg = figure.leg[side];
  AttachLeg(figure, leg);
  const float pitch = AutoFootPitch(seq, figure, k, side, leg.curpos.figureEnd, leg.base.Origin(),
                                    seq.feetKeys[k].gaitState);
  leg.curpos.pose.endAngles = {-seq[step].dir, pitch, 0};
  LimbUpdateEndOrientation(leg, figure.bodyMatrix);
}

void RaiseBodyOnLegs(FigureRecord& figure, const FootKey& key) {
  int trailing = kNoTrailingLeg;
  float extension = 1;
  float ground = 0;
  AutoBodyHeight(figure, key.states[kRight], key.states[kLeft], key.gaitState, trailing, extension,
                 key.frame, /*aggregate=*/false, ground);
  // Without a trailing leg, or where the path does not run forward, the pitch that OrientFoot
  // chose stands.
  if (trailing != kNoTrailingLeg && HorizontalForwardAtFrame(figure.path, key.frame)) {
    AutoLegExtension(figure, trailing, key.frame, extension);
  }
}

/// A foot rolls with its leg unless it carries the body flat: when it touches or lifts, and when
/// the other foot has landed to relieve it.
bool FootRolls(const FootstepSequence& seq, int k, int side) {
  const FootKey& key = seq.feetKeys[k];
  if (key.states[side] != FootState::kPlant) return IsContactEdge(key.states[side]);
  // Looks two foot keys ahead: a foot planted at k and still planted at k + 2 stays flat. Where k
  // + 2 lies past the end of the sequence, the foot does not count as staying planted.
  const bool staysPlanted =
      k + 2 < std::ssize(seq.feetKeys) && seq.feetKeys[k + 2].states[side] == FootState::kPlant;
  return !staysPlanted && key.gaitState == GaitState::kOrdinary &&
         key.states[OtherSide(side)] != FootState::kPlant;
}

/// Solves the leg for its footstep, and notes the result in the current Body Vertical key.
void PlantLeg(const FootstepSequence& seq, FigureRecord& figure, int k, int side) {
  const FootKey& key = seq.feetKeys[k];
  LimbRecord& leg = figure.leg[side];
  auto& [yaw, pitch, roll] = leg.curpos.pose.endAngles;

  AttachLeg(figure, leg);
  // A foot turned 0.5 away from the body swivels the knee by 0.6 * 0.5 = 0.3, mirrored between the
  // sides by SideSign.
  const float footTurn = AngleDifference(-yaw, figure.rotKey.rot.y);
  LimbSetSwivel(leg, SideSign(side) * footTurn * kKneeFollowsFoot);
  if (FootRolls(seq, k, side)) {
    roll = AutoFootRoll(leg.curpos.figureEnd, leg.base.Origin(), leg.limbLength, yaw, pitch);
  }
  // Has to be repeated after OrientFoot, because AutoLegExtension may have changed the pitch since
  // and the roll may have changed just above.
  LimbUpdateEndOrientation(leg, figure.bodyMatrix);
  Vec4 ankle;
  AniPlantLeg(figure, side, key.frame, Placement::kGroundContact, leg.end.pivot, leg.end.pivotKept,
              ankle);

  // One legdistKey serves both legs, so both sides must be noted before KeyBodyHeight inserts it.
  // The extension written here replaces the provisional one from AutoLegExtension with the length
  // of the solved leg.
  figure.legdistKey.state[side] = key.states[side];
  figure.legdistKey.gaitState[side] = key.gaitState;
  figure.legdistKey.extension[side] = Vec4Length(leg.curpos.pos);
}

void KeyBodyHeight(const FootstepSequence& seq, FigureRecord& figure, int k) {
  // Between two flights the height is the bounce's, whatever the second foot does meanwhile.
  const FootKey& key = seq.feetKeys[k];
  // At k = 0 this is the key itself, so a first key with a planted foot in flight gait gets no
  // height key either.
  const FootKey& before = seq.feetKeys[std::max(k - 1, 0)];
  if (key.Either(FootState::kPlant) && key.gaitState == GaitState::kFlight &&
      before.gaitState == GaitState::kFlight) {
    return;
  }
  LegDistKey& current = figure.legdistKey;
  current.bodyHeight = current.pelvisHeight = figure.bodyMatrix.Origin().y;
  current.dynamicsBlend = kGeneratedDynamicsBlend;
  InsertKeyInOrder(figure.legdistPath, current, key.frame);
}

void KeyLeg(const FootstepSequence& seq, FigureRecord& figure, int k, int side) {
  const FootKey& key = seq.feetKeys[k];
  const FootState state = key.states[side];
  LimbRecord& leg = figure.leg[side];
  if (state == FootState::kTrans) {
    if (!IsEndFootKey(seq, k)) return;  // Swings are keyed later, from their ends.
    LimbResetPose(leg);
    LimbResetEndOrientation(leg);
  }
  leg.curpos.gaitState = key.gaitState;
  leg.curpos.state = state;
  leg.curpos.weight = 0;
  leg.curpos.endLock = EndLock::kBody;

  // When this foot is planted at the very key where the other lifts, its current values are
  // updated but no key is inserted; the lifting leg still gets its own.
  const bool takesOver = state == FootState::kPlant && key.Either(FootState::kLift);
  if (!takesOver) InsertKeyInOrder(leg.path, leg.curpos, key.frame);
}

void KeyLegsAtFootKey(const FootstepSequence& seq, FigureRecord& figure, int k) {
  std::array<int, 2> current{}, next{};
  std::array<Vec4, 2> nextLoc;
  // legdistKey carries over from one foot key to the next, and AutoLegExtension sets this factor
  // only when there is a trailing leg. Without the reset, a factor of 0.99 would stick to later
  // keys.
  figure.legdistKey.heightFactor = 1;
  FootKeyContacts(seq, figure, k, current, next, nextLoc);
  PlaceBodyOnPath(figure, seq.feetKeys[k].frame);
  // Both feet are oriented before the body is raised, and both legs planted only afterwards: the
  // height is worked out from the two legs together, and each leg is then solved from the body's
  // final place.
  for (const int side : kSides) OrientFoot(seq, figure, k, side, current[side]);
  RaiseBodyOnLegs(figure, seq.feetKeys[k]);
  for (const int side : kSides) PlantLeg(seq, figure, k, side);

  KeyBodyHeight(seq, figure, k);
  for (const int side : kSides) KeyLeg(seq, figure, k, side);
}

}  // namespace

void AniLegKeysFromFootKeys(const FootstepSequence& seq, FigureRecord& figure, TimeValue a,
                            TimeValue b) {
  if (seq.Empty()) return;
  const int count = static_cast<int>(seq.feetKeys.size());
  UnwrapBodyRotYaw(figure.rotPath);
  for (int k = 0; k < count; ++k) {
    AutoArmSwingKeys(seq, figure, k);
    AutoSpineHeadKeys(seq, figure, k);
  }
  for (int k = 0; k < count; ++k) {
    if (FootKeySelected(seq, k, a, b)) KeyLegsAtFootKey(seq, figure, k);
  }
  AutoInsertTransKeys(figure, a, b);
  AutoInsertFlatFootKeys(figure, a, b);
  // Comes after the insertions, so that the new keys are covered too.
  AniFixAllQuatSigns(figure);
}

bool FootKeySelected(const FootstepSequence& seq, int k, TimeValue a, TimeValue b) {
  if (IsEndFootKey(seq, k)) return true;
  const FootKey& key = seq.feetKeys[k];
  if (!FootKeyInRange(seq, k, a, b) || FootInFreeformSpan(seq, key.frame)) return false;
  return std::ranges::any_of(key.states, IsContactEdge) ||
         (key.gaitState == GaitState::kOrdinary && key.OnOneFoot());
}

void FootKeyContacts(const FootstepSequence& seq, FigureRecord& figure, int k,
                     std::array<int, 2>& current, std::array<int, 2>& next,
                     std::array<Vec4, 2>& nextLoc) {
  const FootKey& key = seq.feetKeys[k];
  for (const int side : kSides) {
    current[side] = FootKeyStep(seq, key, side);
    const Footstep& step = seq[current[side]];
    const LegScore& score = seq.score[step.leg];
    // A leg on its last contact has no next footstep, so the current one stands in for it. With
    // three contacts, contact 2 is the last, and a swing from there aims at the step it started
    // from.
    const bool isLast = step.contact + 1 == std::ssize(score);
    next[side] = isLast ? current[side] : score[step.contact + 1].locindex;
    nextLoc[side] = seq[next[side]].loc;

    // Must precede AutoPlaceSwingFoot, which interpolates from this point towards the next
    // footstep.
    figure.leg[side].curpos.figureEnd = step.loc;
    if (key.states[side] == FootState::kTrans) {
      AutoPlaceSwingFoot(seq, figure, k, side, nextLoc[side], key.gaitState);
    }
  }
}

void AutoPlaceSwingFoot(const FootstepSequence& seq, FigureRecord& figure, int k, int leg,
                        const Vec4& nextLoc, GaitState gait) {
  LimbKey& posture = figure.leg[leg].curpos;
  posture.state = seq.feetKeys[k].states[leg];
  if (posture.state != FootState::kTrans) return;
  // Only the ground position keeps the halfway value, since the next line replaces y. Between
  // steps at x = 0 and x = 40 the foot is put at x = 20, at height 16 in an ordinary gait and 20
  // otherwise.
  posture.figureEnd = Lerp(posture.figureEnd, nextLoc, 0.5);
  posture.figureEnd.y = gait == GaitState::kOrdinary ? kWalkSwingHeight : kRunSwingHeight;
}

void AutoLegExtension(FigureRecord& figure, int leg, TimeValue t, float scale) {
  LimbRecord& limb = figure.leg[leg];
  AttachLeg(figure, limb);
  figure.legdistKey.extension[leg] = LegReach(limb) * scale;

  float pitch = 0;
  AniFootPitchLimit(figure, leg, t, pitch, Placement::kGroundContact);
  const bool lifts = limb.curpos.state == FootState::kLift;
  // A limit of -0.5 becomes -0.55 for a lifting foot. The test below uses the limit without the
  // overshoot: at -1.2 the height factor stays 1, although a lifting foot is pitched to -1.32.
  limb.curpos.pose.endAngles[kEndPitch] = lifts ? kLiftOvershoot * pitch : pitch;
  figure.legdistKey.heightFactor = pitch < kSteepPitch ? kHelpingHeightFactor : 1;
}

}  // namespace vantor::tav
