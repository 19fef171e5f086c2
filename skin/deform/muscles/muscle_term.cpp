/*
 * Collects the rings of a muscle and of up to two partners each way into one row, and evaluates
 * and applies the pull they exert. The constructor shifts each ring into this link's u and
 * prepares the spline shares, so that `At` only has to find the place of u in the row. From there
 * `Between` interpolates inside a span and `Fading` handles the two open ends. `MuscleApply` then
 * takes the resulting pull to the skin point. The rows hold plain pointers into the muscles and
 * their sections, so both have to stay in place while a chain is in use.
 */
#include "skin/deform/muscles/muscle_term.h"

#include <algorithm>
#include <array>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/bezier.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
namespace {

/// `v` turned about a unit axis, or left as it is for the zero axis.
template <typename Vector, typename Real>
Vector TurnAboutUnit(const Vector& v, const Vector& unit, Real degrees) {
  const auto [sine, cosine] = SinCosDegrees(degrees);
  const Vector across = Cross(unit, v);
  // Rodrigues' formula. With a zero axis both cross products vanish and `v` comes back unchanged.
  return v + across * sine + Cross(unit, across) * (1.0f - cosine);
}

/// The same about an axis of any length.
template <typename Vector, typename Real>
Vector TurnAbout(const Vector& v, const Vector& axis, Real degrees) {
  return TurnAboutUnit(v, UnitVector(axis), degrees);
}

// A turn that some of the points do not take is worked out only when one does.
template <typename Vector, typename Real>
Vector MuscleApplyAny(const BasicDeformationOf<Vector>& basic, const MusclePullOf<Real>& pull,
                      const Vector& along) {
  const auto neutral = pull.bend == 0.0f && pull.twist == 0.0f && pull.stretch == 1.0f;
  // Returning the point itself keeps it exact, where subtracting and adding the centre again could
  // round it.
  if (!AnyLane(!neutral)) return basic.point;
  Vector spoke = (basic.point - basic.centre) * pull.stretch;
  if (const auto bends = pull.bend != 0.0f; AnyLane(bends)) {
    // The axis is square to spoke and tangent, so a positive bend leans the spoke towards the
    // tangent: spoke (1,0,0) and tangent (0,1,0) give axis (0,0,1), and 90 degrees bring the spoke
    // onto (0,1,0). Lanes without a bend keep their spoke.
    spoke = Select(bends, TurnAbout(spoke, Cross(spoke, basic.tangent), pull.bend), spoke);
  }
  if (const auto twists = pull.twist != 0.0f; AnyLane(twists)) {
    spoke = Select(twists, TurnAboutUnit(spoke, along, pull.twist), spoke);
  }
  return Select(neutral, basic.point, basic.centre + spoke);
}

/// Whether two reaches give the same weight everywhere: the peak is the section's own position.
bool SameFade(const MuscleReach& a, const MuscleReach& b) {
  return a.fall == b.fall && a.rise == b.rise && a.lower == b.lower && a.upper == b.upper;
}

/// The share of a handle in the run between two rings; 0 when they coincide.
float HandleShare(float handle, float run) { return run == 0.0f ? 0.0f : handle / run; }

}  // namespace

// Rings go in from the far up partner to the far down one, because `At` and the spans count on
// ascending places. Distances add up on the way: an `upDistance` of 1 here and 2 on the partner
// give shifts of -1 and -3.
MuscleChain::MuscleChain(const LinkMuscle& muscle, const LinkTable& table) {
  if (const LinkMuscle* up = muscle.PartnerWithSections(ChainDirection::kUp, table)) {
    AddRings(up->PartnerWithSections(ChainDirection::kUp, table),
             -muscle.upDistance - up->upDistance);
    AddRings(up, -muscle.upDistance);
  }
  // Equal bounds mean that the own muscle gave no ring; `At` then goes straight to the gap between
  // the partners.
  ownBegin_ = static_cast<int>(rings_.size());
  AddRings(&muscle, 0);
  ownEnd_ = static_cast<int>(rings_.size());
  if (const LinkMuscle* down = muscle.PartnerWithSections(ChainDirection::kDown, table)) {
    AddRings(down, muscle.downDistance);
    AddRings(down->PartnerWithSections(ChainDirection::kDown, table),
             muscle.downDistance + down->downDistance);
  }
  const int last = static_cast<int>(rings_.size()) - 1;
  for (int from = 0; from < last; ++from) {
    const float start = rings_[from].place;
    const float end = rings_[from + 1].place;
    const float handle = (end - start) * kHandleShare;
    // The slope at a ring is taken across its two neighbours, divided by their distance. For
    // places 0, 0.2, 0.6 and 1, the span from 0.2 has a handle of 0.4 * `kHandleShare`, divided by
    // 0.6 for the start and by 0.8 for the end. At the row's ends the missing neighbour is
    // replaced by the end ring itself.
    spans_.push_back({HandleShare(handle, end - rings_[std::max(from - 1, 0)].place),
                      HandleShare(handle, rings_[std::min(from + 2, last)].place - start)});
  }
  if (!rings_.empty()) samples_ = rings_.front().section->Samples();
  for (const Ring& ring : rings_) {
    // `AddRings` drops rings without samples, so a count of 0 can only mean that the rings
    // disagree.
    if (ring.section->Samples() != samples_) samples_ = 0;
  }
}

void MuscleChain::AddRings(const LinkMuscle* muscle, int shift) {
  if (!muscle) return;
  const bool twistAsBend = SameFade(muscle->twistReach, muscle->bendReach);
  const bool stretchAsBend = SameFade(muscle->stretchReach, muscle->bendReach);
  for (const MuscleSection& section : muscle->sections) {
    // `Values` indexes the sample rings unchecked, so an empty section must not get into the row.
    if (section.Samples() == 0) continue;
    const auto offset = static_cast<float>(shift);
    rings_.push_back(
        {muscle, &section, offset, section.position + offset, twistAsBend, stretchAsBend});
  }
}

// `next` becomes the first own ring beyond u, or `ownEnd_`. With places -0.75, 0.25 and 0.75, of
// which the last two are own, u = 0.5 falls in span 1, u = 0.1 in span 0 towards the partner, and
// u = 0.9 fades from the last ring.
MusclePull MuscleChain::At(float degrees, float u) const {
  if (rings_.empty()) return {};
  int next = ownBegin_;
  while (next < ownEnd_ && rings_[next].place <= u) ++next;
  if (next == 0) return Fading(rings_.front(), degrees, u);
  if (next == std::ssize(rings_)) return Fading(rings_.back(), degrees, u);
  return Between(next - 1, degrees, u);
}

// Each lane may lie in a different span or beyond the row, so the choice is made per point and
// only the results are packed.
MusclePullOf<Float4> MuscleChain::At(Float4 degrees, Float4 u) const {
  const std::array<MusclePull, kLaneCount> each = {At(degrees[0], u[0]), At(degrees[1], u[1]),
                                                   At(degrees[2], u[2]), At(degrees[3], u[3])};
  return {FromLanes<Float4>([&](int lane) { return each[lane].bend; }),
          FromLanes<Float4>([&](int lane) { return each[lane].twist; }),
          FromLanes<Float4>([&](int lane) { return each[lane].stretch; })};
}

MusclePull MuscleChain::Between(int from, float degrees, float u) const {
  const Ring& before = rings_[std::max(from - 1, 0)];
  const Ring& start = rings_[from];
  const Ring& end = rings_[from + 1];
  const Ring& after = rings_[std::min<int>(from + 2, std::ssize(rings_) - 1)];
  // With one sample count throughout, the index is worked out once for all four rings; -1 makes
  // each ring find its own.
  const int shared = samples_ > 0 ? RingIndex(degrees, samples_) : -1;
  const auto values = [&](const Ring& ring) {
    return ring.Values(shared >= 0 ? shared : RingIndex(degrees, ring.section->Samples()));
  };
  const Point3 first = values(start);
  const Point3 last = values(end);
  // The inner controls use the shares of the constructor, whose clamping of the neighbours has to
  // match the one above.
  const Cubic<Point3> controls = {first, first + (last - values(before)) * spans_[from].shareBefore,
                                  last - (values(after) - first) * spans_[from].shareAfter, last};
  const auto [bend, twist, stretch] =
      BezierPoint3(controls, InverseLerp(start.place, end.place, u));
  return {bend, twist, stretch};
}

MusclePull MuscleChain::Fading(const Ring& ring, float degrees, float u) {
  const auto weight = [&](const MuscleReach& reach) {
    // A reach is expressed in u of its own muscle's link, so the shift is taken off again: u = 0.9
    // seen from a ring shifted by 1 is -0.1.
    return reach.WeightAt(u - ring.shift, ring.section->position);
  };
  const auto [bend, twist, stretch] = ring.Values(RingIndex(degrees, ring.section->Samples()));
  const float bendWeight = weight(ring.muscle->bendReach);
  const float twistWeight = ring.twistFadesAsBend ? bendWeight : weight(ring.muscle->twistReach);
  const float stretchWeight =
      ring.stretchFadesAsBend ? bendWeight : weight(ring.muscle->stretchReach);
  // Bend and twist fade to 0 but stretch to 1, its neutral value: a stretch of 1.5 at weight 0.5
  // gives 1.25.
  return {bend * bendWeight, twist * twistWeight, Lerp(1.0f, stretch, stretchWeight)};
}

Point3 MuscleApply(const BasicDeformation& basic, const MusclePull& pull) {
  return MuscleApply(basic, pull, UnitVector(basic.tangent));
}

Point3 MuscleApply(const BasicDeformation& basic, const MusclePull& pull, const Point3& along) {
  return MuscleApplyAny(basic, pull, along);
}

Point3x4 MuscleApply(const BasicDeformationOf<Point3x4>& basic, const MusclePullOf<Float4>& pull,
                     const Point3x4& along) {
  return MuscleApplyAny(basic, pull, along);
}

}  // namespace vantor::carnelle
