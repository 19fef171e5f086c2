// Rebuilding points on one link in its present pose.
//
// A point is laid out as a radius about a straight bone, turned by the twist at its place, carried
// into the pose by the swings of the chain above, and then tipped by the angle between the bone and
// the curve's tangent. Muscle and joint planes move it last.
//
// A deformer works out once what all points of the link share. It reads the neighbouring links too,
// so it is made after the tree's update and does not outlive that pose or an edit. Points are
// independent of one another, and deforming them changes nothing, so threads may share a deformer.

#pragma once

#include <optional>

#include "host/geom/point3.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/links/deform_flags.h"
#include "skin/deform/links/joint_blend.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/radius_profile.h"
#include "skin/deform/muscles/muscle_term.h"

namespace vantor::carnelle {

class LinkDeformer {
 public:
  LinkDeformer(const Link& link, DeformFlags flags);

  /// Tabulates the link's profile, which pays from a few dozen points on and changes no result.
  void PrepareForManyPoints();

  /// See `Link::DeformPoint`, `DeformPointBasic` and `DeformPointBend`.
  Point3 Deform(const VertexAttachment& attachment) const;
  BasicDeformation DeformBasic(const VertexAttachment& attachment) const;
  Point3 DeformBend(const VertexAttachment& attachment) const;

 private:
  float Radius(const VertexAttachment& attachment) const;
  Point3 Spoke(const VertexAttachment& attachment, float radius) const;
  BasicDeformation Basic(const VertexAttachment& attachment, const CurveSample<Point3>& onCurve,
                         const Point3& along) const;
  Point3 PressOntoPlanes(Point3 point, float u) const;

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
