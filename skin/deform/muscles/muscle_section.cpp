/*
 * Holds the targets of one ring and turns their measurements into four closed curves: bend, twist,
 * stretch and distance. Update marks all samples as unset, writes each target's values at the
 * sample nearest its angle, then fills the gaps by spline. The rings share one size, which SetSize
 * has to establish before targets are measured.
 */
#include "skin/deform/muscles/muscle_section.h"

#include <algorithm>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/ring_spline.h"

namespace vantor::carnelle {
namespace {

/// Samples from here up are set: comfortably above `kUnset`, and below any measured angle.
constexpr float kLeastSetValue = -7000.0f;

void MakeNeutral(MuscleSection& section, int samples) {
  section.bendRing.assign(samples, 0.0f);
  section.twistRing.assign(samples, 0.0f);
  section.stretchRing.assign(samples, 1.0f);
  section.distanceRing.assign(samples, section.scale);
}

}  // namespace

void MuscleSection::Init(int points, float u, int samples, int linkIndex, float distance) {
  *this = {.scale = distance};
  // The reset above emptied the rings, so this always builds neutral ones. The scale is already
  // set because the distance ring is filled with it, and AddPoint needs both the scale and the
  // position set here.
  SetSize(u, samples);
  for (int point = 0; point < points; ++point) AddPoint(linkIndex, RingAngle(point, points));
}

void MuscleSection::SetSize(float u, int samples) {
  position = u;
  samples = std::max(samples, 1);
  if (samples != Samples()) MakeNeutral(*this, samples);
}

void MuscleSection::AddTarget(int link0, int link1, float u, float distance, float degrees,
                              int driver) {
  MuscleTarget target{.driver = driver};
  target.attach[driver == 0 ? 0 : 1] = {.distance = distance, .angle = degrees, .u = u};
  // The link indices come after the coordinates, since that assignment replaces the whole
  // attachment.
  target.attach[0].linkIndex = link0;
  target.attach[1].linkIndex = link1;
  AddTargetNode(target);
}

void MuscleSection::AddPoint(int linkIndex, float degrees) {
  AddTarget(linkIndex, linkIndex, position, scale, degrees, 0);
}

void MuscleSection::RemoveTarget(int index) {
  if (index >= 0 && index < TargetCount()) targets.erase(targets.begin() + index);
}

void MuscleSection::ResyncTargets(const LinkTable& table) {
  for (MuscleTarget& target : targets) target.Resync(table);
}

void MuscleSection::Update(const LinkTable& table) {
  if (targets.empty() || Samples() == 0) return MakeNeutral(*this, Samples());
  const auto rings = {&bendRing, &twistRing, &stretchRing, &distanceRing};
  for (std::vector<float>* ring : rings) std::ranges::fill(*ring, kUnset);
  for (MuscleTarget& target : targets) {
    target.Measure(table);
    // Where two targets fall on the same sample, the later in the list overwrites the earlier;
    // with the newest in front, the older one stays.
    const int sample = RingIndex(target.attach[0].angle, Samples());
    bendRing[sample] = target.bend * target.bendGain;
    twistRing[sample] = target.twist * target.twistGain;
    // The gain acts on the departure from 1, the neutral stretch: 1.2 with a gain of 0.5 gives
    // 1.1, and a gain of 0 gives 1.
    stretchRing[sample] = (target.stretch - 1.0f) * target.stretchGain + 1.0f;
    distanceRing[sample] = target.attach[0].distance;
  }
  for (std::vector<float>* ring : rings) InterpolateRing(*ring);
}

void MuscleSection::InterpolateRing(std::span<float> ring) {
  std::vector<int> set;
  for (int sample = 0; sample < std::ssize(ring); ++sample) {
    if (ring[sample] >= kLeastSetValue) set.push_back(sample);
  }
  const std::size_t count = set.size();
  if (count < 2) {
    // A single known value has no second one to run to, so it holds all round the ring.
    std::ranges::fill(ring, set.empty() ? 0.0f : float{ring[set.front()]});
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    // The indices wrap, so the last span closes the ring; with two set samples, `before` is also
    // `to` and `after` is also `from`. The list was made before any filling, so interpolated
    // values never shape a later span.
    InterpolateRingSpan(ring, set[(i + count - 1) % count], set[i], set[(i + 1) % count],
                        set[(i + 2) % count]);
  }
}

void MuscleSection::InterpolateRingSpan(std::span<float> ring, int before, int from, int to,
                                        int after) {
  InterpolateRingBetween(
      {before, from, to, after}, static_cast<int>(ring.size()),
      [&](int sample) { return ring[sample]; },
      [&](int sample, float value) { ring[sample] = value; });
}

}  // namespace vantor::carnelle
