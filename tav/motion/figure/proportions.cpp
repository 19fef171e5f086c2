/*
 * Turns model dimensions into the lengths, girths and rest frames of legs and arms. Sizing
 * multiplies the constants by a scale, and resting then builds each limb's base frame from the
 * sizes, so a limb is sized before it is rested. HangArms comes last, as it needs the rest frames
 * and the spine's top frame.
 */
#include "tav/motion/figure/proportions.h"

#include "tav/motion/figure/attachment.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/euler.h"

namespace vantor::tav {
namespace {

constexpr float kModelHeightWithoutNeck = 363;
constexpr float kModelBaseLift = 15;

// Thigh and shin share the leg equally; a four-link leg gives a fifth of it to a third link.
constexpr float kTwoLinkThighShare = 0.5f;
constexpr float kFourLinkThighShare = 0.4f;
constexpr float kFourLinkThirdShare = 0.2f;
constexpr float kModelLegThirdLink = 40;
constexpr float kModelFootLength = 29;
constexpr float kModelAnkleHeight = 9;
constexpr float kModelFootWidth = 19;
constexpr float kModelHeelLength = 8;

constexpr float kModelUpperArmLength = 60;
constexpr float kModelForearmLength = 60;
constexpr float kModelHandLinkLength = 30;
constexpr float kModelHandSize = 20;
constexpr float kModelClavicleLength = 26;
constexpr float kModelShoulderOffset = 10;  // Of each shoulder from the centre line.
constexpr float kShoulderDroop = 0.2f;      // Radians.
constexpr float kArmSplay = 0.1f;           // Radians.

/// Makes the first `count` links as thick as they are long.
void SetLinkGirths(LimbRecord& limb, int count) {
  for (int i = 0; i < count; ++i) limb.links[i].size1 = limb.links[i].size2 = limb.len[i];
}

}  // namespace

// Each neck link adds 10 to the model's 363, so with one link a height of 373 gives scale 1 and
// 746 gives 2.
float ScaleForHeight(float height, int neckLinks) {
  return height / (kModelHeightWithoutNeck + kModelNeckLinkLength * neckLinks);
}

void SetLegMode(LimbRecord& leg, bool fourLink) {
  leg.mode = fourLink ? LimbMode::kFourLink : LimbMode::kTwoLink;
  leg.ikLinks = fourLink ? 4 : 2;
  // For a limbLength of 200, two links get 100 each, while a four-link leg gets 80, 80 and 40. In
  // two-link mode len[2] keeps its earlier value.
  leg.len[0] = leg.len[1] = leg.limbLength * (fourLink ? kFourLinkThighShare : kTwoLinkThighShare);
  if (fourLink) leg.len[2] = leg.limbLength * kFourLinkThirdShare;
}

void SizeLeg(LimbRecord& leg, float scale, bool fourLink) {
  leg.limbLength = kModelLegLength * scale;
  leg.len[2] = kModelLegThirdLink * scale;
  // Needs limbLength, and must come before the girths, which copy the lengths it sets.
  SetLegMode(leg, fourLink);
  SetLinkGirths(leg, 3);
  leg.baseLift = kModelBaseLift * scale;
  leg.end.sizes = {kModelFootLength * scale, kModelAnkleHeight * scale, kModelFootWidth * scale,
                   kModelHeelLength * scale};
}

void SizeArm(LimbRecord& arm, float scale, float shoulderScale) {
  arm.mode = LimbMode::kTwoLink;
  arm.ikLinks = 2;
  arm.len = {kModelUpperArmLength * scale, kModelForearmLength * scale,
             kModelHandLinkLength * scale, 0};
  // The reach counts upper arm and forearm only: 60 + 60 = 120 at scale 1, without the hand link's
  // 30.
  arm.limbLength = arm.len[0] + arm.len[1];
  SetLinkGirths(arm, 2);
  arm.baseLift = kModelBaseLift * scale;
  arm.end.sizes = {kModelHandSize * scale, kModelHandSize * scale, kModelHandSize * scale, 0};

  // Length and both thicknesses of the clavicle get the same value.
  arm.clavicle.fill(kModelClavicleLength * shoulderScale);
  arm.shoulderOffset = {0, 0, kModelShoulderOffset * shoulderScale};
  arm.curpos.clavicleAngles = {0, kShoulderDroop};
}

void RestLeg(FigureRecord& figure, int side) {
  LimbRecord& leg = figure.leg[side];
  LimbInitRest(leg, 0, SideSign(side) * figure.pelvisSize[kHipHalfWidth], LegKind(side));
  leg.restBase[2] *= SideSign(side);
  leg.restBase[3].y = 0;
}

void RestArm(FigureRecord& figure, int side, bool withDigits) {
  LimbRecord& arm = figure.arm[side];
  arm.base = {};
  // Both sides read the right arm's clavicle length, which keeps the shoulders symmetrical; it has
  // to be set before either arm is rested.
  LimbInitRest(arm, 0, SideSign(side) * figure.arm[kRight].clavicle[kClavicleLength],
               ArmKind(side));
  arm.restBase[2] *= SideSign(side);
  LimbInitKind(arm, ArmKind(side));
  LimbEndUpdateScale(arm.end);
  if (withDigits) LimbEndSetHandDigits(arm.end, arm.end.digitCount);
  // The path's digit count must match the hand's, so it is copied even when no digits are laid
  // out.
  arm.path.digits = arm.end.digitCount;
}

void HangArms(FigureRecord& figure) {
  AniUpdateClavicles(figure);
  for (LimbRecord& arm : figure.Arms()) {
    // The same angle serves both arms because their rest bases mirror each other; 0.1 radians is
    // about 5.7 degrees.
    quat_rotate_euler(arm.curpos.upperQuat, {0, -kArmSplay, 0});
    LimbForwardKinematics(arm);
    arm.base = arm.restBase * figure.spine.topWorld;
  }
}

}  // namespace vantor::tav
