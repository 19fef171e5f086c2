// Choosing the link for a point, among some of a tree's links in their rest pose.
//
// A link's joint planes hold a whole slab of space, so a point lies in many links. Finding the
// nearest point of a curve is dear, but the curve stays within a capsule about its bone, and the
// distance to that is cheap. Links are therefore tried in the order of their capsules, until the
// next capsule is farther away than the best curve: usually after one.

#pragma once

#include <vector>

#include "host/geom/point3.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/links/joint_plane.h"
#include "skin/deform/links/link.h"

namespace vantor::carnelle {

class LinkFinder {
 public:
  /// Among these links, in table order. Of two equally near the earlier wins.
  explicit LinkFinder(std::vector<const Link*> links);

  /// Makes the point flexible on the nearest active link that holds it within `kFarthestBent`,
  /// unless another link's curve passes much nearer: then, as for a point that no link holds, as
  /// `AttachToJoint`.
  bool AttachToCurve(VertexAttachment& attachment, const Point3& p);

  /// Makes the point rigid on the link whose node is nearest, of the first link and the active
  /// ones. False, with nothing changed, when there are no links.
  bool AttachToJoint(VertexAttachment& attachment, const Point3& p) const;

 private:
  /// What every point is tested against, packed closely.
  struct Slab {
    JointPlane start;
    JointPlane end;
  };

  struct Capsule {
    const Link* link;
    Point3 start;
    Point3 bone;
    float inverseSquaredLength;
    float radius = 0.0f;

    explicit Capsule(const Link& around);

    /// No point of the link's curve is nearer to `p` than this.
    float LeastDistance(const Point3& p) const;
  };

  struct Candidate {
    float leastDistance;
    const Link* link;
  };

  void CollectCandidates(const Point3& p);

  /// Whether the curve of any active link but `other` passes nearer to `p` than `distance`, their
  /// planes aside.
  bool AnyOtherCurveWithin(const Point3& p, float distance, const Link& other) const;

  std::vector<const Link*> links_;
  std::vector<Slab> slabs_;  ///< Of the active links with a bone, like the capsules.
  std::vector<Capsule> capsules_;
  std::vector<Candidate> candidates_;  ///< Kept between points for its memory alone.
};

}  // namespace vantor::carnelle
