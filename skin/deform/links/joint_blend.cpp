/*
 * Maintains the cubics that carry scale and bulge weight from the middle of one link to the next,
 * and picks the two halves that a JointBlend evaluates. Reblending writes controls on both sides
 * of a link's middle and flags the cubics as varying or uniform; OfScale and OfWeight then go by
 * those flags. Effective scales must therefore be current before a reblend, and the reblends done
 * before a JointBlend is made.
 */
#include "skin/deform/links/joint_blend.h"

#include <cmath>

#include "skin/deform/links/link.h"

namespace vantor::carnelle {
namespace {

/// Stands in for a node scale of zero at rest.
constexpr float kLeastNodeScale = 0.0001f;

/// Where a link keeps one of the two blended quantities.
struct Quantity {
  float Link::*value;
  Cubic<float> Link::*blend;
  ParamFlag uniform;
  ParamFlag varying;
};

constexpr Quantity kScale{&Link::effectiveScale, &Link::scaleBlend, ParamFlag::kScaleUniform,
                          ParamFlag::kScaleVarying};
constexpr Quantity kWeight{&Link::bulgeWeight, &Link::weightBlend, ParamFlag::kWeightUniform,
                           ParamFlag::kWeightVarying};

Cubic<float> Constant(float value) { return {value, value, value, value}; }

void ClassifyBlend(Link& link, const Quantity& quantity) {
  const Cubic<float>& blend = link.*quantity.blend;
  const bool varying = blend != Constant(blend[0]);
  link.paramFlags.Set(quantity.varying, varying);
  // With neither flag set the blend is flat and the value is 1, which is why ScaleAcross can then
  // return 1.
  link.paramFlags.Set(quantity.uniform, !varying && link.*quantity.value != 1.0f);
}

/// Sets the link's value and slope at its middle, where the parent's blend ends and its own starts.
void Reblend(Link& link, const Quantity& quantity, bool parentCounts) {
  Link& parent = *link.parent;
  const float value = link.*quantity.value;
  float drop = 0.0f;
  if (link.firstChild) drop += (value - link.firstChild->*quantity.value) * (1.0f - link.blendBias);
  if (parentCounts) drop += (parent.*quantity.value - value) * link.blendBias;
  const float handle = link.blendRange * drop;

  Cubic<float>& before = parent.*quantity.blend;
  Cubic<float>& after = link.*quantity.blend;
  before[2] = value - handle;
  before[3] = after[0] = value;
  after[1] = value + handle;
  // The parent's first two controls come from its own reblend, so parents must be reblended before
  // their children for these flags to be right.
  if (parent.parent && parent.state != LinkState::kInactive) ClassifyBlend(parent, quantity);
  if (link.firstChild) return;
  // A leaf has no child to write the far end of its cubic, so the cubic ends at the leaf's own
  // value and is classified here.
  after[2] = after[3] = value;
  ClassifyBlend(link, quantity);
}

/// The scale across the joint at the end of `owner`, for the half of `link` that touches it.
Cubic<float> ScaleAcross(const Link& owner, const Link& link) {
  if (owner.paramFlags.Has(kScale.varying)) return owner.scaleBlend;
  return Constant(owner.paramFlags.Has(kScale.uniform) ? link.effectiveScale : 1.0f);
}

// A null owner or a flat blend gives the link's own weight; unlike for scale, the uniform flag
// plays no part.
Cubic<float> WeightAcross(const Link* owner, const Link& link) {
  const bool varying = owner && owner->paramFlags.Has(kWeight.varying);
  return varying ? owner->weightBlend : Constant(link.bulgeWeight);
}

bool HasParentAtTop(const Link& link) { return link.parent && !link.parent->parent; }

}  // namespace

// Only if both halves are one and the same constant may At skip the cubics and return the first
// control.
JointBlend::JointBlend(const Cubic<float>& parents, const Cubic<float>& own)
    : halves_{parents, own}, uniform_(parents == own && own == Constant(own[0])) {}

JointBlend JointBlend::OfScale(const Link& link) {
  // Directly below the top, the first half holds the link's own scale, whatever the parent's flags
  // say.
  const bool followsBone = link.parent && link.parent->parent;
  return {followsBone ? ScaleAcross(*link.parent, link) : Constant(link.effectiveScale),
          ScaleAcross(link, link)};
}

JointBlend JointBlend::OfWeight(const Link& link) {
  return {WeightAcross(link.parent, link), WeightAcross(&link, link)};
}

void Link::SetScale(float value) {
  radialScale = value;
  UpdateEffectiveScale();
  // This goes up one step at most, since the top has no parent to forward to.
  if (HasParentAtTop(*this)) parent->SetScale(value);
}

void Link::SetBulgeWeight(float value) {
  bulgeWeight = value;
  if (HasParentAtTop(*this)) parent->SetBulgeWeight(value);
}

void Link::UpdateEffectiveScale() {
  effectiveScale = radialScale;
  // A cross-section's area grows with the square of the scale, so the root keeps area times length
  // constant: a bone stretched from 10 to 40 gets sqrt(10 / 40) = 0.5. A zero length would divide
  // by zero and leaves the scale as it is.
  if (paramFlags.Has(ParamFlag::kPreserveVolume) && length > 0.0f) {
    effectiveScale *= std::sqrt(restLength / length);
  }
  if (paramFlags.Has(ParamFlag::kScaleByRatio) && restNodeScale) {
    effectiveScale *= nodeScale / (*restNodeScale == 0.0f ? kLeastNodeScale : *restNodeScale);
  }
}

void Link::ReblendScale() {
  // The scale of a parent at the top is kept out of the handle, whereas ReblendWeight lets that
  // parent's weight count.
  if (parent) Reblend(*this, kScale, !HasParentAtTop(*this));
}

void Link::ReblendWeight() {
  if (parent) Reblend(*this, kWeight, true);
}

}  // namespace vantor::carnelle
