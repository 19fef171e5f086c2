// How one point hangs on the link tree.
//
// A flexible point has cylinder coordinates about a link's curve and bends with it. A rigid point
// has a position in a link's frame, kept in the same three fields. The sign of the link's index
// tells them apart, so link 0 can hold rigid points only.

#pragma once

#include <algorithm>
#include <climits>

#include "host/geom/point3.h"
#include "host/scene/chunk_stream.h"
#include "skin/deform/links/deform_flags.h"

namespace vantor::carnelle {

class LinkTable;
struct Link;

/// Farther than this from its curve a point is held rigidly, not bent. Bulging and turning its
/// offset takes squares of lengths, and no float holds the square of a length past about 1.8e19.
inline constexpr float kFarthestBent = 1e16f;

struct VertexAttachment {
  float weight = 0.0f;    ///< 1 once coordinates were computed; not stored in files.
  float distance = 0.0f;  ///< From the curve; rigid: local x.
  float angle = 0.0f;     ///< Degrees around the curve, 0 to 360; rigid: local y.
  float u = 0.0f;         ///< Along the curve, 0 to 1; rigid: local z.
  int linkIndex = -1;     ///< Above 0: flexible on that link. Otherwise rigid on link -linkIndex.

  bool IsFlexible() const { return linkIndex > 0; }

  /// Whether a flexible point's place lies on its curve, 0 to 1 along it. Beyond that the curve's
  /// cubic leaves the floats long before the place itself does.
  bool IsAlongItsCurve() const { return !IsFlexible() || (u >= 0.0f && u <= 1.0f); }

  /// Whether the computed distance lets the point bend with its link.
  bool CanBend() const { return distance <= kFarthestBent; }

  /// The table index of the link, whether the point is rigid or flexible on it.
  int AbsoluteIndex() const { return linkIndex < 0 ? -std::max(linkIndex, -INT_MAX) : linkIndex; }

  /// That link. Null when the index is unusable: out
  /// of range, or flexible on a link without a bone.
  Link* LinkIn(const LinkTable& table) const;

  /// The three coordinates as a position.
  Point3 LocalPoint() const { return {distance, angle, u}; }
  void SetLocalPoint(const Point3& p);

  /// Derives the cylinder coordinates of world point `p` on link `linkIndex`, which has to be in
  /// its rest pose, and returns the nearest point of the curve. Weight 0 and the origin for no such
  /// link.
  Point3 Compute(const Point3& p, const LinkTable& table);

  /// The same when the curve is known to come nearest to `p` at `nearest`.
  Point3 ComputeAt(const Point3& p, const Link& link, float nearest);

  /// Makes the point rigid on its link at world point `p`, and returns its local position.
  Point3 MakeRigid(const Point3& p, const LinkTable& table);

  /// The world position in the present pose; the origin for an unusable index.
  Point3 Evaluate(const LinkTable& table, DeformFlags flags) const;

  [[nodiscard]] IOResult Save(ISave& save) const;
  [[nodiscard]] IOResult Load(ILoad& load);
};

}  // namespace vantor::carnelle
