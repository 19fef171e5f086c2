// Rebuilding points on one link in its present pose.
//
// A point is laid out as a radius about a straight bone, turned by the twist at its place, carried
// into the pose by the swings of the chain above, and then tipped by the angle between the bone and
// the curve's tangent. Muscle and joint planes move it last.
//
// A deformer works out once what all points of the link share. It reads the neighbouring links too,
// so it is made after the tree's update and does not outlive that pose or an edit. Points are
// independent of one another, and deforming them changes nothing, so threads may share a deformer.
//
// It takes points one at a time or four at once (skin/deform/math/lanes.h). Both run the same code,
// so a point has the same bits either way. Four at once go side by side through the curve, the
// bend, the blends, the profile's cubic and the muscles' turns, and one after another through the
// sines and cosines, the look-ups in the profile's table and the muscles' rings, a bend nearly
// opposite the bone and the joint planes' presses.

#pragma once

#include <array>
#include <optional>

#include "host/geom/point3.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/links/deform_flags.h"
#include "skin/deform/links/joint_blend.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/radius_profile.h"
#include "skin/deform/math/lanes.h"
#include "skin/deform/muscles/muscle_term.h"

namespace vantor::carnelle {

/// Four attachments to one link, their coordinates side by side.
struct FourAttachments {
  explicit FourAttachments(const std::array<const VertexAttachment*, kLaneCount>& each)
      : each(each),
        distance(FromLanes<Float4>([&](int lane) { return each[lane]->distance; })),
        angle(FromLanes<Float4>([&](int lane) { return each[lane]->angle; })),
        u(FromLanes<Float4>([&](int lane) { return each[lane]->u; })) {}

  std::array<const VertexAttachment*, kLaneCount> each;
  Float4 distance;
  Float4 angle;
  Float4 u;
};

class LinkDeformer {
 public:
  LinkDeformer(const Link& link, DeformFlags flags);

  /// Tabulates the link's profile, which pays from a few dozen points on and changes no result.
  void PrepareForManyPoints();

  /// See `Link::DeformPoint`, `DeformPointBasic` and `DeformPointBend`.
  Point3 Deform(const VertexAttachment& attachment) const;
  BasicDeformation DeformBasic(const VertexAttachment& attachment) const;
  Point3 DeformBend(const VertexAttachment& attachment) const;

  /// As `Deform` of each.
  Point3x4 Deform(const FourAttachments& attachments) const;

 private:
  // `Place` is a `VertexAttachment`, or `FourAttachments` for four at once.
  template <typename Place>
  auto DeformAny(const Place& place) const;
  template <typename Place>
  auto Radius(const Place& place) const;
  template <typename Place, typename Real>
  Vector3Of<Real> Spoke(const Place& place, Real radius) const;
  template <typename Place, typename Vector>
  Vector Bend(const Place& place, const CurveSample<Vector>& onCurve, const Vector& along) const;
  template <typename Vector, typename Real>
  Vector PressOntoPlanes(Vector point, Real u) const;

  const Link& link_;
  DeformFlags flags_;
  Point3 zeroSpoke_;     ///< Where angle 0 points, before twist and bend, and
  Point3 quarterSpoke_;  ///< where 90 degrees does.
  JointBlend weight_;
  JointBlend scale_;
  std::optional<RadiusTable> radii_;
  std::optional<MuscleChain> muscle_;
};

}  // namespace vantor::carnelle
