// Fingers and toes.
//
// A digit is a planar chain of up to three links along its own x axis. A quaternion turns the whole
// digit at its base, and one angle about z bends each further link.

#pragma once

#include <array>
#include <span>

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/limb_key.h"

namespace vantor::tav {

/// Channels of a digit's pose: turns of its base, then its joint angles.
inline constexpr int kDigitTurnX = 0;
inline constexpr int kDigitTurnY = 1;
inline constexpr int kDigitTurnZ = 2;
inline constexpr int kDigitFirstJoint = 3;

struct DigitLink {
  Mat4 local;  ///< The joint's bend, with the link's tip as translation.
  Mat4 world;  ///< Frame at the tip in figure space; after a transform update, host geometry.
  float twistSine = 0;
  float twistCosine = 1;
  Mat4 scale;  ///< Fits the unit mesh to the link, reaching back from the tip.
  float length = 0;
  float size1 = 0;  ///< Cross-section along the link's y.
  float size2 = 0;  ///< Cross-section along the link's z.
};

struct DigitChain {
  int linkCount = 0;
  std::array<DigitLink, kMaxDigitLinks> links;
  Mat4 baseFrame;  ///< The digit's base in the frame of its hand or foot.
  Mat4 running;    ///< The last link's tip in the base frame.
  Mat4 worldBase;  ///< The base in figure space; set before `DigitChainForward`.
  Mat4 linkWorld;  ///< The last link's tip in figure space.

  /// The links in use.
  std::span<DigitLink> Links() { return std::span(links).first(linkCount); }
};

/// Poses the links. `index` is the link whose tip is lowest (the earlier on a tie), `lowest` that
/// tip in figure space and `lowestLocal` in the base frame; all untouched for a digit of no links.
void DigitChainForward(DigitChain& chain, Vec4& lowest, Vec4& lowestLocal, int& index,
                       const DigitPose& pose);

/// Base frames at the identity and every link straight.
void DigitChainReset(DigitChain& chain);

/// Turns the base about its own axis 0, 1 or 2; any other axis changes nothing.
void LimbRotateDigitBase(DigitChain& chain, int axis, float angle);

/// An untwisted link bent by `angle`, with its scale matrix rebuilt.
void DigitLinkInit(DigitLink& link, float angle);
void DigitLinkSetAngle(DigitLink& link, float angle);
void DigitLinkSetWorld(DigitLink& link, const Mat4& world);

/// Rebuilds the scale matrix from the length and sizes.
void DigitLinkUpdateScale(DigitLink& link);

/// Turns or bends by `amount` radians. An unknown channel changes nothing.
void DigitPoseAdjust(DigitPose& pose, int channel, float amount);

/// Takes out the turn of the base; the joint angles stay.
void DigitPoseReset(DigitPose& pose);

}  // namespace vantor::tav
