/*
 * Holds self-contained passes that rekey, reshape or check a motion whose keys exist already,
 * along with small helpers for the bounce. The swing and contact passes walk each leg's path,
 * evaluate or blend a posture into the leg's current values, and store that in a key. They
 * recognise swings and contacts by the states of neighbouring keys, so those states must be up to
 * date.
 */
#include "tav/motion/synthesis/spare_passes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <span>
#include <vector>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/synthesis/body_keys.h"
#include "tav/motion/synthesis/bounce.h"
#include "tav/motion/synthesis/trans_keys.h"
#include "tav/motion/synthesis/upper_body.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/key_times.h"

namespace vantor::tav {
namespace {

void RekeyBoundKeys(FigureRecord& figure, BodyPart track) {
  const LimbPath& path = figure.TrackLimb(track)->path;
  for (int k = 0; k < path.Count(); ++k) {
    // Only keys locked to an object are set anew; each is evaluated from its stored pivots first,
    // so SetKey records the posture the figure has at that time.
    if (path.keys[k].endLock != EndLock::kObject) continue;
    AniEvaluateFigure(figure, path.Frame(k), Placement::kStoredPivots);
    // A key takes the hand's turn from its frame, which an arm's evaluation makes before the hand
    // is splined at this time.
    figure.UpdateTransforms();
    figure.SetKey(track, path.Frame(k), /*remove=*/false);
  }
}

/// The ankle's height in swing key `k`, in heights at which the foot would touch.
float SwingClearance(const FigureRecord& figure, const LimbPath& path, int k) {
  struct Clearance {
    float early, late;
  };
  // Each pair holds the multiple for the earlier and the later part of a swing. A forward walking
  // key at fraction 0.5 gets 1.1, and one at 0.8 gets 3.9.
  constexpr Clearance kRunning{2.7f, 2.1f}, kForward{1.1f, 3.9f}, kOtherwise{1.4f, 1.2f};
  constexpr float kLate = 0.6f;

  int lift = 0, touch = 0;
  AutoTransBracket(path, k, lift, touch);
  // The gait is taken from the lift key, not from key k, so one swing uses the same gait
  // throughout.
  const Clearance& clearance = path.keys[lift].gaitState == GaitState::kFlight        ? kRunning
                               : HorizontalForwardAtFrame(figure.path, path.Frame(k)) ? kForward
                                                                                      : kOtherwise;
  return SwingFraction(path, k, lift, touch) >= kLate ? clearance.late : clearance.early;
}

// Needs two keys on each side of k, which the caller's loop bounds provide. The five states must
// match exactly, so k is the second of three plant keys between a touch and a lift.
bool IsMiddleOfWalkingContact(const LimbPath& path, int k) {
  using enum FootState;
  constexpr std::array kContact = {kTouch, kPlant, kPlant, kPlant, kLift};
  const std::span around = std::span(path.keys).subspan(k - 2, kContact.size());
  return path.keys[k].gaitState == GaitState::kOrdinary &&
         std::ranges::equal(around, kContact, {}, &LimbKey::state);
}

}  // namespace

void AutoRekeyMarkedLimbKeys(FigureRecord& figure) {
  // A figure without arms has no arm tracks to look up.
  if (figure.numArms > 0) {
    RekeyBoundKeys(figure, BodyPart::kRightArm);
    RekeyBoundKeys(figure, BodyPart::kLeftArm);
  }
  RekeyBoundKeys(figure, BodyPart::kRightLeg);
  RekeyBoundKeys(figure, BodyPart::kLeftLeg);
}

void AutoAppendBodyKeys(const FootstepSequence& seq, FigureRecord& figure, int k) {
  const FootKey& key = seq.feetKeys[k];
  AutoInsertBodyKeys(figure, k, key.gaitState, key.states, /*append=*/true,
                     static_cast<int>(seq.feetKeys.size()), key.frame);
}

void AutoCheckGroundImpulse(const FigureRecord& figure) {
  const std::vector<AirPeriod>& periods = figure.airPeriods.periods;
  const std::vector<LegDistKey>& keys = figure.legdistPath.keys;
  // Each round pairs a flight with the next one, so fewer than three periods give no rounds at
  // all.
  for (int i = 1; i + 1 < std::ssize(periods); ++i) {
    const AirPeriod& before = periods[i];
    const AirPeriod& after = periods[i + 1];
    // Positive when the body lands higher than it takes off. The depth below uses the absolute
    // value, so it does not depend on the direction.
    const float drop = keys[before.endKey].bodyHeight - keys[after.startKey].bodyHeight;
    if (AirBounceSplitLow(before.landingSpeed, after.takeoffSpeed, drop,
                          kDepthOverDrop * std::abs(drop), after.ground)) {
      std::printf(
          "In AutoCheckGroundImpulse: %d to %d Height of Postures should be more equal at this "
          "falling speed\n",
          before.endKey, after.startKey);
    }
  }
}

void AutoRaiseTransKeys(FigureRecord& figure) {
  constexpr float kHighEnough = 3;
  for (const int side : kSides) {
    LimbRecord& leg = figure.leg[side];
    // The first and the last key are left out: a swing there has no neighbour on one side.
    for (int k = 1; k + 1 < leg.path.Count(); ++k) {
      if (leg.path.keys[k].state != FootState::kTrans) continue;
      const float touching = EvaluateSwingingFoot(figure, side, leg.path.Frame(k));
      // With a touching height of 2, an ankle at 5 is below 3 * 2 = 6 and is replaced; a forward
      // walking key early in its swing then gets 1.1 * 2 = 2.2. An ankle at 6 or more is kept.
      if (leg.curpos.figureEnd.y >= kHighEnough * touching) continue;
      leg.curpos.figureEnd.y = SwingClearance(figure, leg.path, k) * touching;
      StoreRaisedSwing(leg, k);
    }
  }
}

void AutoBlendTransKeys(FigureRecord& figure, TimeValue a, TimeValue b) {
  for (LimbRecord& leg : figure.Legs()) {
    for (const int k : KeysWithin(leg.path.graph, a, b)) {
      LimbKey& key = leg.path.keys[k];
      int lift = 0, touch = 0;
      // The state test must come first, because FindWholeSwing reaches an assertion that the key
      // is a swing key. Swings without both a lift and a touch are skipped.
      if (key.state != FootState::kTrans || !FindWholeSwing(leg.path, k, lift, touch)) continue;
      const float fraction = RefitSwingFraction(leg.path, k, lift, touch);
      CopyLimbKey(leg.curpos, key);
      LimbBlendKeys(leg, lift, touch, fraction);
      LimbPoseBlend(leg.path, fraction, lift, touch, leg.curpos);
      CopyLimbKey(key, leg.curpos);
    }
  }
}

void AutoSnapSupportKeys(FigureRecord& figure) {
  for (const int side : kSides) {
    LimbPath& path = figure.leg[side].path;
    for (int k = 0; k < path.Count(); ++k) {
      // Only figureEnd is handed over for correction; the leg is not solved again here, so the
      // key's pose is not recomputed.
      if (!IsGrounded(path.keys[k].state)) continue;
      FootStepPositionAt(figure.steps, path.keys[k].figureEnd, side, path.Frame(k));
    }
  }
}

void AutoInsertPlantKeys(FigureRecord& figure) {
  constexpr TimeValue kLeastGap = 3;
  constexpr float kHeldPitch = 0.7f;
  for (LimbRecord& leg : figure.Legs()) {
    LimbPath& path = leg.path;
    // Insertion lengthens the path, so Count is read again each round. The inserted key is visited
    // next but cannot match: its window begins with a plant key where a touch is required.
    for (int k = 2; k + 2 < path.Count(); ++k) {
      if (!IsMiddleOfWalkingContact(path, k) || path.Frame(k + 1) - path.Frame(k) <= kLeastGap ||
          !HorizontalForwardAtFrame(figure.path, path.Frame(k))) {
        continue;
      }
      // With keys at 100 and 110 the new one goes to 105. The least gap ensures that the midpoint
      // falls strictly between the two.
      const TimeValue t = (path.Frame(k) + path.Frame(k + 1)) / 2;
      AniEvaluateLegsAndBody(figure, t, Placement::kGroundContact);
      float& pitch = leg.curpos.pose.endAngles[kEndPitch];
      // Goes 70 percent of the way back to the pitch of key k: from an evaluated -0.4 towards 0 it
      // gives -0.12. The orientation must then be updated from the changed angle.
      pitch = mth_lerp_float(pitch, path.keys[k].pose.endAngles[kEndPitch], kHeldPitch);
      LimbUpdateEndOrientation(leg, figure.bodyMatrix);
      InsertLimbKey(path, leg.curpos, k + 1, t);
    }
  }
}

void AutoSwingTailOld(FigureRecord& figure) {
  SwingTail(figure, [&figure](TimeValue t) {
    constexpr float kAmplitudeAtALegAFrame = 3, kMostAmplitude = 0.3f;
    Vec4 velocity;
    // Dividing by the shorter leg makes the pace independent of the figure's size. A pace of 0.05
    // gives an amplitude of 0.15, and from 0.1 upwards it stays at 0.3.
    const float pace = HorizontalVelocityAt(figure.path, t, velocity) / figure.MinLegLength();
    return std::min(kAmplitudeAtALegAFrame * pace, kMostAmplitude);
  });
}

void AirSmallerInt(int a, int b, int& out) { out = std::min(a, b); }
void AirSmallerFloat(float a, float b, float& out) { out = std::min(a, b); }

float AirExponentFloor(float depth, float speed, TimeValue ticks) {
  return std::max(AirBounceExponent(depth, speed, ticks), kLeastBounceExponent);
}

bool AirBounceSplitLow(float landingSpeed, float takeoffSpeed, float drop, float depth,
                       TimeValue duration) {
  // The first half takes the odd tick, so no time is lost: 7 ticks split into 4 and 3.
  return AirBounceExponentLow(landingSpeed, takeoffSpeed, drop, depth, duration - duration / 2,
                              duration / 2);
}

}  // namespace vantor::tav
