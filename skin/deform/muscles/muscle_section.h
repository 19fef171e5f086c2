// A ring of muscle targets at one position along a link, and their measurements spread all round
// it by a closed spline.

#pragma once

#include <span>
#include <vector>

#include "skin/deform/muscles/muscle_target.h"

namespace vantor::carnelle {

class LinkTable;

struct MuscleSection {
  /// Marks a ring sample that no target has set.
  static constexpr float kUnset = -7200.0f;

  std::vector<MuscleTarget> targets;  ///< The newest first.
  float position = 0.0f;              ///< u along the link.
  float scale = 1.0f;                 ///< The distance of new targets from the curve.

  // Sample k lies at k * 360 / Samples() degrees. Neutral until the first `Update`.
  std::vector<float> bendRing;
  std::vector<float> twistRing;
  std::vector<float> stretchRing;
  std::vector<float> distanceRing;

  int Samples() const { return static_cast<int>(bendRing.size()); }
  int TargetCount() const { return static_cast<int>(targets.size()); }

  /// Makes this a ring of `points` evenly spaced targets that lie on link `linkIndex` alone.
  void Init(int points, float u, int samples, int linkIndex, float distance);

  /// Sets the position, and makes neutral rings (of at least one sample) if their size changes.
  void SetSize(float u, int samples);

  /// Adds a target in front of the others; the attachment `driver` gets the coordinates.
  void AddTarget(int link0, int link1, float u, float distance, float degrees, int driver);
  void AddTargetNode(const MuscleTarget& target) { targets.insert(targets.begin(), target); }

  /// Adds a target on the ring, on link `linkIndex` alone.
  void AddPoint(int linkIndex, float degrees);

  /// Nothing for an index that the list does not have.
  void RemoveTarget(int index);

  /// Whether the first target is tied to a second link.
  bool SpansTwoLinks() const { return !targets.empty() && targets.front().SpansTwoLinks(); }

  /// Empties the section; nothing calls it at present (see spare_operations.cpp).
  void Free();
  void CopyFrom(const MuscleSection& other) { *this = other; }

  void ResyncTargets(const LinkTable& table);

  /// Measures the targets and fills the rings; without targets the rings are neutral.
  void Update(const LinkTable& table);

  /// Fills the unset samples from the set ones; all 0 when none is set.
  static void InterpolateRing(std::span<float> ring);

  /// Fills the samples between the set ones `from` and `to`, with slopes from their neighbours.
  static void InterpolateRingSpan(std::span<float> ring, int before, int from, int to, int after);
};

}  // namespace vantor::carnelle
