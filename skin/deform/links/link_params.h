// What an animator sets on a link. The position u runs from 0 at the link's start (its parent's
// node) to 1 at its end (its own node).

#pragma once

#include <array>

#include "host/geom/flags.h"

namespace vantor::carnelle {

/// Indexes the pairs of values that a link has for its two ends.
enum LinkEnd { kLinkStart = 0, kLinkEnd = 1, kBothEnds = 2 };

enum class CurveKind { kBend, kTwist, kBoth };
enum class FalloffSlot { kRangeStart, kRangeEnd, kBias };

/// The blend bits are derived: neither of a pair means a constant 1.
enum class ParamFlag {
  kScaleUniform = 0x01,
  kScaleVarying = 0x02,
  kPreserveVolume = 0x04,
  kScaleByRatio = 0x08,
  kWeightUniform = 0x10,
  kWeightVarying = 0x20,
};

/// Pages show tensions and the blend range at this multiple of the stored value.
inline constexpr float kPanelTensionScale = 3.0f;

/// How the correction by a joint's plane fades along the link: an easing curve over a range of u.
struct Falloff {
  float start = 0.0f;
  float end = 1.0f;
  float control1 = 1.0f;
  float control2 = 1.0f;
};

struct LinkParams {
  std::array<float, 2> bendBias = {0.5f, 0.5f};   ///< Which of two bones a joint's tangent follows.
  std::array<float, 2> twistBias = {0.5f, 0.5f};  ///< Share of a joint's twist made before it.
  std::array<float, 2> bendTension = {0.1667f, 0.1667f};   ///< Handle lengths, in bone lengths.
  std::array<float, 2> twistTension = {0.3333f, 0.3333f};  ///< The same for the twist curve.
  std::array<Falloff, 2> falloff;  ///< The start's falls from 1 to 0, the end's rises from 0 to 1.
  float bulgeWeight = 1.0f;        ///< How strongly the cross-sections act.
  float radialScale = 1.0f;
  float blendBias = 0.5f;  ///< Balance of parent and child where scale and weight cross the joint.
  float blendRange = 0.33333f;
  float effectiveScale = 1.0f;  ///< `radialScale` after the stretch and the node's scale.
  Flags<ParamFlag> paramFlags;

  void ResetParams() { *this = {}; }

  void SetBiasValue(float value, CurveKind kind, LinkEnd end);
  void SetTensionValue(float value, CurveKind kind, LinkEnd end);

  /// Whether a stretched link gets thinner, and whether a scaled node scales the flesh.
  void SetPreserveVolume(bool on) { paramFlags.Set(ParamFlag::kPreserveVolume, on); }
  void SetScaleByRatio(bool on) { paramFlags.Set(ParamFlag::kScaleByRatio, on); }

  /// One of the three values that the page shows for the falloff at `end`.
  void SetFalloff(float value, LinkEnd end, FalloffSlot slot);
  float FalloffValue(LinkEnd end, FalloffSlot slot) const;

  /// How much of the correction by the plane at `end` a point at `u` takes.
  float FalloffWeight(LinkEnd end, float u) const;
};

}  // namespace vantor::carnelle
