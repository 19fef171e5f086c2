// An arm or a leg: its dimensions, its current posture, its key track and the frames derived from
// them.
//
// A limb is a planar chain of an upper and a lower link, with a third link in four-link legs, and
// ends in a hand or foot that carries the digits. Its posture lives in the limb frame, whose origin
// is the hip or shoulder and whose -x points the way a resting leg hangs; `base` takes that frame
// to figure space.

#pragma once

#include <array>
#include <span>

#include "tav/motion/limbs/digit_chain.h"
#include "tav/motion/limbs/pivot_path.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/limb_key.h"
#include "tav/motion/tracks/limb_path.h"

namespace vantor::tav {

inline constexpr int kMaxLimbLinks = 4;

enum class LimbMode { kTwoLink = 0, kFourLink = 1 };

enum class LimbKind { kRightLeg = 0, kLeftLeg = 1, kRightArm = 2, kLeftArm = 3 };

constexpr LimbKind LegKind(int side) {
  return side == kRight ? LimbKind::kRightLeg : LimbKind::kLeftLeg;
}
constexpr LimbKind ArmKind(int side) {
  return side == kRight ? LimbKind::kRightArm : LimbKind::kLeftArm;
}
constexpr bool IsLeg(LimbKind kind) {
  return kind == LimbKind::kRightLeg || kind == LimbKind::kLeftLeg;
}

/// Indices into `LimbEnd::sizes`.
inline constexpr int kEndLength = 0;  ///< From the wrist or ankle to the digits.
inline constexpr int kEndHeight = 1;  ///< A palm's thickness; the ankle above the sole.
inline constexpr int kEndWidth = 2;
inline constexpr int kEndHeel = 3;  ///< From the ankle back to the heel; 0 for a hand.

/// Index into `LimbRecord::clavicle`; the other two values are its cross-section.
inline constexpr int kClavicleLength = 0;

/// One link of a limb; the head is kept in such a record too.
struct LimbLink {
  float length = 0;
  Mat4 frame;        ///< In the limb frame: x along the link, z the plane's normal. Mirrored.
  Mat4 world;        ///< Geometry matrix in host axes, with the scale built in.
  float volume = 0;  ///< Length times both sizes.
  Mat4 scale;        ///< Fits the unit mesh to the link.
  float size1 = 0;   ///< Cross-section in the limb's plane.
  float size2 = 0;   ///< Cross-section across it.
};

/// A hand or a foot. A foot's own axes are x down to the sole, y toward the toes and z across.
struct LimbEnd {
  int sideFlag = kRight;
  bool isLeg = false;
  bool pivotKept = false;  ///< The last pivot-following contact found the same point lowest.
  Pivot pivot;             ///< The pivot in force.
  PivotPath pivots;
  Mat4 parentFrame;    ///< What it hangs from (the body or the forearm), moved to the end joint.
  Mat4 relativeFrame;  ///< Its orientation in `parentFrame`.
  Mat4 endWorld;       ///< Its frame in figure space, at the wrist or ankle.
  Mat4 displayFrame;   ///< Geometry matrix in host axes, with `endScale` built in.
  Mat4 endScale;       ///< Fits the unit mesh to `sizes`.
  std::array<float, 4> sizes{};
  int digitCount = 0;
  std::array<DigitChain, kMaxDigits> digits;

  /// The digits in use.
  std::span<DigitChain> Digits() { return std::span(digits).first(digitCount); }
};

struct LimbRecord {
  LimbRecord();

  // What the end follows, when it follows an object.
  bool ikTarget = false;
  Vec4 target;             ///< Position of the end in `targetFrame`.
  Vec4 targetOrientation;  ///< Its orientation in `targetFrame`, a quaternion.
  Mat4 targetFrame;        ///< The followed object in figure space.

  // Structure and dimensions.
  LimbMode mode = LimbMode::kTwoLink;
  int side = kRight;
  int ikLinks = 2;  ///< 4 for a four-link leg.
  std::array<float, kMaxLimbLinks> len = {100, 100, 30, 0};
  float limbLength = 200;  ///< The sum of the links in use.
  float baseLift = 0;      ///< Added to the height of the rest base.
  std::array<LimbLink, kMaxLimbLinks> links;
  LimbEnd end;

  // The clavicle of an arm.
  std::array<float, 3> clavicle = {40, 0, 0};
  Vec4 shoulderOffset;   ///< Its root from the spine's top; negated for the left arm.
  Mat4 clavicleFrame;    ///< In the frame of the spine's top, reaching along z.
  Mat4 clavicleWorld;    ///< In figure space.
  Mat4 clavicleDisplay;  ///< Geometry matrix in host axes.

  // Posture and motion.
  LimbKey curpos;
  LimbKey storedPose;  ///< The figure-mode posture.
  float pathU = 0;     ///< Key parameter of `path` at the evaluated frame.
  LimbPath path;
  Vec4 contactOffset;  ///< From the footstep's point to the ankle of the planted foot.

  // Derived frames.
  std::array<Vec4, kMaxLimbLinks> P;  ///< Joints in the limb frame, from the base outward.
  Mat4 restBase;       ///< Limb frame to the body (arms: placed from the spine's top).
  Mat4 base;           ///< Limb frame to figure space.
  Mat4 baseInverse;    ///< Refreshed by whoever is about to use it.
  Mat4 lastLinkWorld;  ///< The last link in figure space: the forearm that a hand hangs from.
};

inline bool LimbIsLeg(const LimbRecord& limb) { return limb.end.isLeg; }
inline bool LimbIsFourLink(const LimbRecord& limb) { return limb.mode == LimbMode::kFourLink; }

/// Sets the side and kind of the end, and rests it against its parent frame.
void LimbInitKind(LimbRecord& limb, LimbKind kind);

/// The posture of a new limb, bent by one radian, with its joints placed.
void LimbResetPose(LimbRecord& limb);

/// Hangs the limb almost straight down from a rest base at (`x`, its length, `z`) on the body.
void LimbInitRest(LimbRecord& limb, float x, float z, LimbKind kind);

/// Gives link `index` its length from `len`, its frame, its scale matrix and its volume.
void LimbInitLink(LimbRecord& limb, int index);

/// Frame of link `index` from its two joints. A link of no length lies along x.
void LimbLinkFrame(LimbRecord& limb, int index);

/// Rebuilds the scale matrix and volume from the link's own length and sizes.
void LimbLinkUpdateScale(LimbLink& link);
void LimbLinkSetWorld(LimbLink& link, const Mat4& world);

}  // namespace vantor::tav
