#include "skin/deform/muscles/muscle_term.h"

#include <algorithm>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/bezier.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
namespace {

/// `v` turned about an axis of any length; unchanged for the zero axis.
Point3 TurnAbout(const Point3& v, const Point3& axis, float degrees) {
  const auto [sine, cosine] = SinCosDegrees(degrees);
  const Point3 unit = UnitVector(axis);
  const Point3 across = Cross(unit, v);
  return v + across * sine + Cross(unit, across) * (1.0f - cosine);
}

/// The share of a handle in the run between two rings; 0 when they coincide.
float HandleShare(float handle, float run) { return run == 0.0f ? 0.0f : handle / run; }

}  // namespace

MuscleChain::MuscleChain(const LinkMuscle& muscle, const LinkTable& table) {
  if (const LinkMuscle* up = muscle.PartnerWithSections(ChainDirection::kUp, table)) {
    AddRings(up->PartnerWithSections(ChainDirection::kUp, table),
             -muscle.upDistance - up->upDistance);
    AddRings(up, -muscle.upDistance);
  }
  ownBegin_ = static_cast<int>(rings_.size());
  AddRings(&muscle, 0);
  ownEnd_ = static_cast<int>(rings_.size());
  if (const LinkMuscle* down = muscle.PartnerWithSections(ChainDirection::kDown, table)) {
    AddRings(down, muscle.downDistance);
    AddRings(down->PartnerWithSections(ChainDirection::kDown, table),
             muscle.downDistance + down->downDistance);
  }
}

void MuscleChain::AddRings(const LinkMuscle* muscle, int shift) {
  if (!muscle) return;
  for (const MuscleSection& section : muscle->sections) {
    if (section.Samples() > 0) rings_.push_back({muscle, &section, static_cast<float>(shift)});
  }
}

inline Point3 MuscleChain::Ring::Values(float degrees) const {
  const int sample = RingIndex(degrees, section->Samples());
  return {section->bendRing[sample], section->twistRing[sample], section->stretchRing[sample]};
}

MusclePull MuscleChain::At(float degrees, float u) const {
  if (rings_.empty()) return {};
  int next = ownBegin_;
  while (next < ownEnd_ && rings_[next].Place() <= u) ++next;
  if (next == 0) return Fading(rings_.front(), degrees, u);
  if (next == std::ssize(rings_)) return Fading(rings_.back(), degrees, u);
  return Between(next - 1, degrees, u);
}

MusclePull MuscleChain::Between(int from, float degrees, float u) const {
  const Ring& before = rings_[std::max(from - 1, 0)];
  const Ring& start = rings_[from];
  const Ring& end = rings_[from + 1];
  const Ring& after = rings_[std::min<int>(from + 2, std::ssize(rings_) - 1)];
  const Point3 first = start.Values(degrees);
  const Point3 last = end.Values(degrees);
  const float handle = (end.Place() - start.Place()) * kHandleShare;
  const Cubic<Point3> controls = {
      first,
      first + (last - before.Values(degrees)) * HandleShare(handle, end.Place() - before.Place()),
      last - (after.Values(degrees) - first) * HandleShare(handle, after.Place() - start.Place()),
      last};
  const auto [bend, twist, stretch] =
      BezierPoint3(controls, InverseLerp(start.Place(), end.Place(), u));
  return {bend, twist, stretch};
}

MusclePull MuscleChain::Fading(const Ring& ring, float degrees, float u) {
  const auto weight = [&](const MuscleReach& reach) {
    return reach.WeightAt(u - ring.shift, ring.section->position);
  };
  const auto [bend, twist, stretch] = ring.Values(degrees);
  return {bend * weight(ring.muscle->bendReach), twist * weight(ring.muscle->twistReach),
          Lerp(1.0f, stretch, weight(ring.muscle->stretchReach))};
}

Point3 MuscleApply(const BasicDeformation& basic, const MusclePull& pull) {
  if (pull.bend == 0.0f && pull.twist == 0.0f && pull.stretch == 1.0f) return basic.point;
  Point3 spoke = (basic.point - basic.centre) * pull.stretch;
  if (pull.bend != 0.0f) spoke = TurnAbout(spoke, Cross(spoke, basic.tangent), pull.bend);
  if (pull.twist != 0.0f) spoke = TurnAbout(spoke, basic.tangent, pull.twist);
  return basic.centre + spoke;
}

}  // namespace vantor::carnelle
