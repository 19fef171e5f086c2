/*
 * Edits a ring of quantised radii whose signs tell keys from interpolated points. Edits change
 * keys first and then let `InterpolateFrom` walk from key to key around the ring, rewriting the
 * points between them. `SetKey` alone skips that second step, so several keys can be set before
 * one `InterpolateKeys`.
 */
#include "skin/deform/sections/cross_section.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "skin/deform/math/ring_spline.h"

namespace vantor::carnelle {
namespace {

constexpr float kLargestValue = std::numeric_limits<std::int16_t>::max();
constexpr float kStepPerRange = 1.0f / kLargestValue;

// Rounds down to a whole step: 1.0 in the range 0 to 4 is 8191.75 steps and is stored as 8191.
// Clamping comes before the cast, since a float outside the range of the integer must not be
// converted.
std::int16_t KeyValue(const CrossSection& section, float radius) {
  const float steps = (radius - section.minimum) / section.step;
  return steps > 0.0f ? static_cast<std::int16_t>(std::min(steps, kLargestValue)) : 0;
}

/// The same radius as an interpolated point. Zero has no sign, so the least of these is one step.
std::int16_t Interpolated(std::int16_t value) {
  return value == 0 ? -1 : static_cast<std::int16_t>(-std::abs(value));
}

std::int16_t AsKey(std::int16_t value) {
  // The magnitude of -32768 does not fit 16 bits, hence the limit.
  return static_cast<std::int16_t>(std::min<int>(std::abs(value), kLargestValue));
}

}  // namespace

void CrossSection::InitAt(float u, int points) {
  *this = {.position = u, .blendedPosition = u};
  SetPointCount(points);
}

void CrossSection::Assign(const CrossSection& other) {
  *this = other;
  blendedPosition = position;
}

void CrossSection::ResetRadii() { std::ranges::fill(radii, Interpolated(KeyValue(*this, 1.0f))); }

void CrossSection::SetRadiusRange(float newMinimum, float newMaximum) {
  // Stored values can only be read with the range they were made in, so the old one is kept until
  // the keys are converted.
  const CrossSection before = *this;
  minimum = newMinimum;
  maximum = newMaximum;
  step = (maximum - minimum) * kStepPerRange;
  for (int point = 0; point < PointCount(); ++point) {
    if (IsKey(point)) SetKey(point, before.Radius(point));
  }
  // Without a key above the minimum this does nothing: the stored steps stay and read as other
  // radii. A 1.0 from the range 0 to 4 reads as about 0.76 in 0.01 to 3.
  InterpolateKeys();
}

void CrossSection::SetPointCount(int count) {
  if (count == PointCount()) return;
  const auto before = std::exchange(radii, std::vector<std::int16_t>(std::max(count, 0)));
  ResetRadii();
  if (radii.empty()) return;
  const int countBefore = static_cast<int>(before.size());
  for (int point = 0; point < countBefore; ++point) {
    const float place = static_cast<float>(count) * RingAngle(point, countBefore) / kFullTurn;
    // Going from 8 points to 4, point 7 lands on 3.5, rounds to 4 and wraps to 0. Where keys meet
    // on one point, the later one wins.
    if (before[point] >= 0) radii[static_cast<int>(std::lround(place)) % count] = before[point];
  }
  InterpolateKeys();
}

void CrossSection::SetKey(int point, float radius) { radii[point] = KeyValue(*this, radius); }

void CrossSection::SetKeyAtAngle(float degrees, float radius) {
  if (radii.empty()) return;
  const int point = RingIndex(degrees, PointCount());
  SetKey(point, radius);
  InterpolateFrom(point);
}

void CrossSection::RemoveKey(int point) {
  if (point < 0 || point >= PointCount() || radii[point] <= 0) return;
  radii[point] = Interpolated(radii[point]);
  const int next = NextKey(point);
  // `NextKey` never looks at `point` itself, so getting it back means that no key is left.
  if (next == point) return ResetRadii();
  InterpolateFrom(next);
}

void CrossSection::SpreadKeys(int count) {
  std::ranges::transform(radii, radii.begin(), Interpolated);
  const int keys = std::min(count, PointCount());
  for (int key = 0; key < keys; ++key) {
    // Integer division spreads the keys: 4 keys on 10 points go to 0, 2, 5 and 7. Having no more
    // keys than points keeps these distinct.
    std::int16_t& value = radii[key * PointCount() / keys];
    value = AsKey(value);
  }
  InterpolateKeys();
}

void CrossSection::InterpolateKeys() {
  if (const std::optional<int> key = FirstKey()) InterpolateFrom(*key);
}

// `key` has to be a key, because the walk visits only keys and ends on coming back to it.
void CrossSection::InterpolateFrom(int key) {
  if (NextKey(key) == key) {
    const std::int16_t value = radii[key];
    std::ranges::fill(radii, Interpolated(value));
    // The fill has made the key negative as well, so its value is put back.
    radii[key] = value;
    return;
  }
  int from = key;
  do {
    const int to = NextKey(from);
    InterpolateSpan(from, to);
    from = to;
  } while (from != key);
}

void CrossSection::InterpolateSpan(int from, int to) {
  // With only two keys the outer neighbours wrap round: keys 0 and 6 give 6, 0, 6, 0.
  InterpolateRingBetween(
      {PrevKey(from), from, to, NextKey(to)}, PointCount(), [&](int key) { return Radius(key); },
      [&](int point, float radius) { radii[point] = Interpolated(KeyValue(*this, radius)); });
}

int CrossSection::KeyDensity() const {
  const int count = PointCount();
  int closest = count;
  for (int point = 0; point < count; ++point) {
    // Gaps run from 1 to `count`. Of 12 points, key 10 followed by key 1 has a gap of 3, and a
    // lone key has one of 12, not 0.
    if (IsKey(point)) closest = std::min(closest, (NextKey(point) - point + count - 1) % count + 1);
  }
  return count > 0 ? count / closest : 1;
}

std::optional<int> CrossSection::FirstKey() const {
  const auto key = std::ranges::find_if(radii, [](std::int16_t value) { return value > 0; });
  if (key == radii.end()) return std::nullopt;
  return static_cast<int>(key - radii.begin());
}

int CrossSection::NextKey(int point) const {
  for (int ahead = 1; ahead < PointCount(); ++ahead) {
    if (const int other = (point + ahead) % PointCount(); IsKey(other)) return other;
  }
  return point;
}

int CrossSection::PrevKey(int point) const {
  // Counting `ahead` down walks backwards without a negative remainder: from point 0 of 12 the
  // first one tried is 11.
  for (int ahead = PointCount() - 1; ahead > 0; --ahead) {
    if (const int other = (point + ahead) % PointCount(); IsKey(other)) return other;
  }
  return point;
}

}  // namespace vantor::carnelle
