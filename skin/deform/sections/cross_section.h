// One ring of radii around a link.
//
// A radius is a factor on the skin's distance from the bone, quantised to 15 bits over the ring's
// range. The sign marks the points that a person set (keys, >= 0); the others (< 0) follow a
// closed cubic spline through the keys.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "skin/deform/math/angles.h"

namespace vantor::carnelle {

/// The range of every ring that the modifier and the editor make.
inline constexpr float kMinimumRadius = 0.01f;
inline constexpr float kMaximumRadius = 3.0f;

struct CrossSection {
  float position = 0.0f;         ///< u along the link, 0 to 1.
  float blendedPosition = 0.0f;  ///< In a list's first group: the row's place in the present pose.
  float minimum = 0.0f;
  float maximum = 4.0f;
  float step = 0.00012207404f;      ///< Radius per unit of a stored value.
  std::vector<std::int16_t> radii;  ///< Point i lies at i * 360 / PointCount() degrees.

  /// Makes this a ring of `points` radii of 1.0 without keys, in the range 0 to 4.
  void InitAt(float u, int points);

  /// Take the position, range and radii of `other`; the row's place restarts at that position.
  void Assign(const CrossSection& other);
  /// The same; nothing calls it at present (see spare_operations.cpp).
  void InitCopy(const CrossSection& other);

  /// Takes the stored values alone, which are then read in this ring's own range.
  void AssignRadii(const CrossSection& other) { radii = other.radii; }

  int PointCount() const { return static_cast<int>(radii.size()); }
  bool IsKey(int point) const { return radii[point] >= 0; }
  float Radius(int point) const {
    return static_cast<float>(std::abs(radii[point])) * step + minimum;
  }

  /// The radius of the point at or before `degrees`; 1 for a ring without points.
  float RadiusAtAngle(float degrees) const {
    return radii.empty() ? 1.0f : Radius(RingIndex(degrees, PointCount()));
  }

  /// Makes every point an interpolated one of radius 1.0.
  void ResetRadii();

  /// Changes the range. Keys keep their radii as far as the new range allows.
  void SetRadiusRange(float newMinimum, float newMaximum);

  /// Resamples the ring: each key moves to the nearest new point. Below 1 leaves no points.
  void SetPointCount(int count);

  /// Makes `point` a key of `radius`, clamped to the range. Follow with `InterpolateKeys`.
  void SetKey(int point, float radius);

  /// Sets a key at the point at or before `degrees` and interpolates the ring again.
  void SetKeyAtAngle(float degrees, float radius);

  /// Turns a key into an interpolated point; the ring is reset when it was the last one. A key at
  /// the very minimum of the range stays.
  void RemoveKey(int point);

  /// Replaces the keys by `count` evenly spaced ones on the present shape.
  void SpreadKeys(int count);

  /// Recomputes every interpolated point; nothing without a key.
  void InterpolateKeys();

  /// Recomputes the points between the consecutive keys `from` and `to`.
  void InterpolateSpan(int from, int to);

  /// How many keys the ring would have at the spacing of its two closest; 1 without keys.
  int KeyDensity() const;

  /// The lowest key that lies above the minimum of the range.
  std::optional<int> FirstKey() const;

  /// The nearest key after or before `point` around the ring; `point` when there is no other.
  int NextKey(int point) const;
  int PrevKey(int point) const;

  /// Degrees from one point up to another; a full turn when they are the same. Spare: the key
  /// spline measures spans with `RingSpan` (see spare_operations.cpp).
  float SpanAngle(int from, int to) const;

 private:
  void InterpolateFrom(int key);
};

}  // namespace vantor::carnelle
