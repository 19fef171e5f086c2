/*
 * Creates and refits the keys of a foot in the air between its lift and its touch. Each such key
 * carries a shape relative to that swing: how far along, how high and how far sideways, plus a
 * turn away from the even rotation. Measuring derives this shape from a posture, and placing
 * derives the posture back from the shape, which lets a swing follow when its lift or touch moves.
 * Building makes new postures by blending the two ends, whereas refitting starts from the stored
 * shape. Both finish by keeping the ankle clear of the ground.
 */
#include "tav/motion/synthesis/trans_keys.h"

#include <algorithm>

#include "host/geom/assertion.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/foot_contact.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/motion_options.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

/// A swing shorter than this share of the leg has no direction to measure along, and its keys hold
/// `kInPlace` instead.
constexpr float kShortestSwing = 0.1f;
// A marker in the first component of swingShape, not a real fraction. AutoPlaceTransKey compares
// it exactly, which works because it is stored unchanged.
constexpr float kInPlace = 10;

/// A walking leg has its middle key this far through the swing; keys after that are the approach.
constexpr float kWalkingMidSwing = 0.6f;

/// A running leg is drawn up by this share of its length.
constexpr float kRunningTuck = 0.15f;

/// A swinging ankle stays this many times as high as it would be with the foot just touching.
constexpr float kClearance = 1.2f;

/// The vertical part of the body's up axis below which the ground says nothing about the legs.
constexpr float kNearlyUpright = 0.8f;

/// The line from lift to touch in the limb frame, whose x is up.
struct SwingLine {
  Vec4 start;
  Vec4 along;
  Vec4 across;
  float length;
};

SwingLine LineOf(const LimbKey& lift, const LimbKey& touch) {
  // The height is left out, so the line's length and direction are level even if the foot lifts
  // and touches at different heights.
  const Vec4 stride{0, touch.pos.y - lift.pos.y, touch.pos.z - lift.pos.z};
  const Vec4 along = Normalized(stride);
  // Across is along turned by a right angle in the level plane, so the two measure independent
  // parts of the path.
  return {lift.pos, along, {0, along.z, -along.y}, Vec4Length(stride)};
}

/// The foot's orientation at key `k` if it turned evenly from lift to touch. Brings the three keys'
/// quaternions into one hemisphere.
Vec4 EvenOrientation(LimbPath& path, int k, int lift, int touch) {
  const auto quat = [&](int key) -> Vec4& { return path.keys[key].pose.relativeEndQuat; };
  quat_align(quat(lift), quat(k));
  quat_align(quat(k), quat(touch));
  return Slerp(quat(lift), quat(touch), SwingFraction(path, k, lift, touch));
}

bool IsWholeSwing(const LimbPath& path, int lift, int touch) {
  return path.keys[lift].state == FootState::kLift && path.keys[touch].state == FootState::kTouch;
}

/// The fraction of a swing that lies `lead` ticks before its touch.
float FractionBeforeTouch(const LimbPath& path, int lift, int touch, TimeValue lead) {
  // In a swing of 20 ticks, a lead of 5 gives 1 - 5 / 20 = 0.75.
  return 1 - TickFraction(lead, path.Frame(touch) - path.Frame(lift));
}

void PoseBetweenBracket(LimbRecord& leg, int k, int lift, int touch) {
  const bool walking = leg.path.keys[k].gaitState == GaitState::kOrdinary;
  float fraction = SwingFraction(leg.path, k, lift, touch);
  if (walking) {
    // A walking key does not use its own fraction: one at 0.4 takes the pose of 0.6, and one at
    // 0.8 takes the pose one frame before the touch. Other gaits keep the true fraction.
    fraction = fraction > kWalkingMidSwing
                   ? FractionBeforeTouch(leg.path, lift, touch, TicksPerFrame())
                   : kWalkingMidSwing;
  }
  LimbBlendKeys(leg, lift, touch, fraction);
  // Since x is up in the limb frame, adding to it draws the foot towards the body. It must happen
  // before the inverse kinematics, which solves for the changed position.
  if (!walking) leg.curpos.pos.x += kRunningTuck * leg.limbLength;
  LimbPoseBlend(leg.path, fraction, lift, touch, leg.curpos);
  LimbInverseKinematics(leg);
  LimbResetDigitPoses(leg);
}

void BuildTransKey(FigureRecord& figure, int side, int k) {
  LimbRecord& leg = figure.leg[side];
  LimbKey& key = leg.path.keys[k];
  int lift = 0, touch = 0;
  if (FindWholeSwing(leg.path, k, lift, touch)) {
    CopyLimbKey(leg.curpos, key);
    PoseBetweenBracket(leg, k, lift, touch);
    CopyLimbKey(key, leg.curpos);
    AutoMeasureTransKey(figure, side, k, lift, touch);
  } else {
    AutoDefaultTransKey(figure, side, k);
  }

  // The evaluation also refills the leg's current values at this key's time, so figureEnd below
  // belongs to this key. A touching height of 5 puts the floor at 6.
  const float floor = kClearance * EvaluateSwingingFoot(figure, side, leg.path.Frame(k));
  Vec4& ankle = leg.curpos.figureEnd;
  if (leg.path.keys[lift].gaitState == GaitState::kOrdinary) ankle.y = std::max(ankle.y, floor);
  // Runs for default shapes too, so their height is replaced by the one the leg really has.
  StoreRaisedSwing(leg, k);
}

void RefitTransKey(FigureRecord& figure, int side, int k) {
  LimbRecord& leg = figure.leg[side];
  LimbPath& path = leg.path;
  int lift = 0, touch = 0;
  if (!FindWholeSwing(path, k, lift, touch)) return;

  AutoPlaceTransKey(figure, side, k, lift, touch);
  CopyLimbKey(leg.curpos, path.keys[k]);
  LimbInverseKinematics(leg);
  CopyLimbKey(path.keys[k], leg.curpos);
  // Measured again from the solved leg, so that the stored shape describes the posture now in the
  // key.
  AutoMeasureTransKey(figure, side, k, lift, touch);

  // The floor rises with the ground between lift and touch, so a swing from height 0 to height 20
  // has its base at 10 halfway through.
  const float ground = mth_lerp_float(path.keys[lift].figureEnd.y, path.keys[touch].figureEnd.y,
                                      RefitSwingFraction(path, k, lift, touch));
  const float floor = ground + kClearance * EvaluateSwingingFoot(figure, side, path.Frame(k));
  Vec4& ankle = leg.curpos.figureEnd;
  // A body tilted too far keeps the swing as placed, even if the ankle lies below the floor.
  if (ankle.y >= floor || figure.bodyMatrix[1].y <= kNearlyUpright) return;
  ankle.y = floor;
  LimbReachFor(leg, ankle);
  CopyLimbKey(path.keys[k], leg.curpos);
}

}  // namespace

void AutoTransBracket(const LimbPath& path, int k, int& lift, int& touch) {
  assert1(path.keys[k].state == FootState::kTrans);
  // Both searches start at k and stop at the ends of the path if they find nothing. For lift,
  // swing, swing, touch and k = 2 they give 0 and 3; without a lift the first index is 0 whatever
  // its state.
  lift = touch = k;
  while (lift > 0 && path.keys[lift].state != FootState::kLift) --lift;
  while (touch + 1 < path.Count() && path.keys[touch].state != FootState::kTouch) ++touch;
}

// Fills lift and touch even when it returns false, and BuildTransKey goes on to read the lift
// index in that case.
bool FindWholeSwing(const LimbPath& path, int k, int& lift, int& touch) {
  AutoTransBracket(path, k, lift, touch);
  return IsWholeSwing(path, lift, touch);
}

float SwingFraction(const LimbPath& path, int k, int lift, int touch) {
  return TickFraction(path.Frame(k) - path.Frame(lift), path.Frame(touch) - path.Frame(lift));
}

// Walking keys past 0.6 are measured as one nominal frame before the touch, however far from it
// they are. PoseBetweenBracket uses TicksPerFrame() for the same purpose, so the two can differ.
float RefitSwingFraction(const LimbPath& path, int k, int lift, int touch) {
  const float fraction = SwingFraction(path, k, lift, touch);
  const bool approach =
      path.keys[k].gaitState == GaitState::kOrdinary && fraction > kWalkingMidSwing;
  return approach ? FractionBeforeTouch(path, lift, touch, kNominalTicksPerFrame) : fraction;
}

float EvaluateSwingingFoot(FigureRecord& figure, int side, TimeValue t) {
  LimbRecord& leg = figure.leg[side];
  LimbPose& pose = leg.curpos.pose;
  AniEvaluateLegsAndBody(figure, t, Placement::kStoredPivots);
  QuatRotateByMat4(figure.bodyMatrix, pose.relativeEndQuat, pose.endQuat);
  Vec4 reference;
  Pivot pivot;
  FootGroundContact(leg, leg.contactOffset, reference, pivot, t);
  leg.curpos.figureEnd.SetXyz(TransformPoint(leg.curpos.pos, leg.base));
  return leg.contactOffset.y;
}

void StoreRaisedSwing(LimbRecord& leg, int k) {
  LimbReachFor(leg, leg.curpos.figureEnd);
  CopyLimbKey(leg.path.keys[k], leg.curpos);
  // The same ratio that AutoMeasureTransKey stores, so a later AutoPlaceTransKey restores the
  // raised height and not the old one.
  leg.path.keys[k].swingShape.y = leg.curpos.pos.x / leg.limbLength;
}

void AutoMeasureTransKey(FigureRecord& figure, int leg, int k, int lift, int touch) {
  LimbPath& path = figure.leg[leg].path;
  LimbKey& key = path.keys[k];
  const Vec4 even = EvenOrientation(path, k, lift, touch);
  // Multiplying this offset by the even orientation gives the key's own orientation back, which is
  // what AutoPlaceTransKey does.
  key.pose.offsetQuat = QuatProduct(key.pose.relativeEndQuat, QuatInverse(even));

  const float legLength = figure.leg[leg].limbLength;
  const SwingLine line = LineOf(path.keys[lift], path.keys[touch]);
  const Vec4 travelled = key.pos - line.start;
  const bool inPlace = line.length < kShortestSwing * figure.leg[kRight].limbLength;
  // Along is a share of the stride, the other two are shares of the leg. With a stride of 40 and a
  // leg of 80, a foot 10 along and 4 across gives 0.25 and 0.05.
  key.swingShape = {inPlace ? kInPlace : Dot3(travelled, line.along) / line.length,
                    key.pos.x / legLength, Dot3(travelled, line.across) / legLength};
}

void AutoPlaceTransKey(FigureRecord& figure, int leg, int k, int lift, int touch) {
  LimbPath& path = figure.leg[leg].path;
  LimbKey& key = path.keys[k];
  if (key.state != FootState::kTrans || !IsWholeSwing(path, lift, touch)) return;
  key.pose.relativeEndQuat =
      QuatProduct(key.pose.offsetQuat, EvenOrientation(path, k, lift, touch));

  const float legLength = figure.leg[leg].limbLength;
  const float along = key.swingShape.x, height = key.swingShape.y, sideways = key.swingShape.z;
  // A swing on the spot has no usable line, so its level position stays as it is and only the
  // height below is set.
  if (along != kInPlace) {
    const SwingLine line = LineOf(path.keys[lift], path.keys[touch]);
    key.pos =
        line.start + line.along * (along * line.length) + line.across * (sideways * legLength);
  }
  // Replaces the height that came from the line's start, so the height does not depend on where
  // the foot lifted.
  key.pos.x = height * legLength;
}

void AutoDefaultTransKey(FigureRecord& figure, int leg, int k) {
  // Halfway along, a full leg length below the hip and without sideways offset; x is up, hence the
  // minus sign.
  figure.leg[leg].path.keys[k].swingShape = {0.5f, -1, 0};
}

void AutoSetTransKey(FigureRecord& figure, int leg, int k) {
  const LimbPath& path = figure.leg[leg].path;
  if (path.keys[k].state != FootState::kTrans) return;
  int lift = 0, touch = 0;
  if (FindWholeSwing(path, k, lift, touch)) {
    AutoMeasureTransKey(figure, leg, k, lift, touch);
  } else {
    AutoDefaultTransKey(figure, leg, k);
  }
}

void AutoSetTransKeys(FigureRecord& figure) {
  for (const int side : kSides) {
    for (int k = 0; k + 1 < figure.leg[side].path.Count(); ++k) AutoSetTransKey(figure, side, k);
  }
}

void AutoBuildTransKeys(FigureRecord& figure) {
  for (const int side : kSides) {
    const LimbPath& path = figure.leg[side].path;
    for (int k = 0; k < path.Count(); ++k) {
      if (path.keys[k].state == FootState::kTrans) BuildTransKey(figure, side, k);
    }
  }
}

void AutoRefitTransKeys(FigureRecord& figure, TimeValue a, TimeValue b) {
  for (const int side : kSides) {
    // A leg whose keys the options ask to keep is left out entirely.
    if (theMotionOptions.KeepLegKeys(side)) continue;
    const LimbPath& path = figure.leg[side].path;
    for (const int k : KeysWithin(path.graph, a, b)) {
      if (path.keys[k].state == FootState::kTrans && !AniInFreeformSpan(figure, path.Frame(k))) {
        RefitTransKey(figure, side, k);
      }
    }
  }
}

}  // namespace vantor::tav
