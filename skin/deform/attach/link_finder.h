// Choosing the link for a point, among some of a tree's links in their rest pose.
//
// A link's joint planes hold a whole slab of space, so a point lies in many links. Finding the
// nearest point of a curve is dear, but the curve stays within a capsule about its bone, and the
// distance to that is cheap. Links are therefore tried in the order of their capsules, until the
// next capsule is farther away than the best curve: usually after one.
//
// The nearest link that holds a point is not always the point's own bone. Its slab may reach far
// past the bones round the point (the belly below a figure's hips lies in the slab of a hanging
// forearm), or the point may lie just past the end of the bone that is nearest, where no bone that
// meets that end holds it: beyond the tip of a toe, or in the thin wedge that the planes of two
// nearly straight bones leave between them. Either way the holder is only a bone whose slab
// happens to reach there. The point is attached as one that no link holds, or, in the wedge of a
// straight joint, to the joint itself.

#pragma once

#include <cstddef>
#include <limits>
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
  /// unless another link's curve passes much nearer, or the nearest curve comes nearest at an end
  /// of its link past which no link that meets it there holds the point: then, as for a point that
  /// no link holds, as `AttachToJoint`, or, between the planes of a straight joint, flexible on
  /// the nearest curve at that end.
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
    std::size_t index;  ///< Of the capsule and the slab.
  };

  /// Where a link's curve comes nearest to a point.
  struct Nearest {
    std::size_t index = 0;
    float u = 0.0f;
    float distance = std::numeric_limits<float>::infinity();
  };

  const Link& Linked(const Nearest& nearest) const { return *capsules_[nearest.index].link; }

  /// The candidates of the links whose planes hold `p`.
  void CollectHolders(const Point3& p);

  /// The candidates of the other links whose capsules come nearer to `p` than `held`.
  void CollectNearerThan(const Point3& p, const Nearest& held);

  /// The nearest of the candidates' curves, or none when there are none. Takes the candidates.
  Nearest NearestOfCandidates(const Point3& p);

  enum class Holding {
    kByHolder,      ///< The nearest link that holds the point is its bone.
    kAtNearestEnd,  ///< It lies in the gap of a straight joint: with the nearest curve, at its end.
    kByNone,        ///< Another bone's slab reaches there: as a point that no link holds.
  };

  /// Which of the cases of `Holding` applies to `p`, held nearest by `held`, the nearest of the
  /// other curves being at `nearest`, if any passes nearer. A holder more than half again as far
  /// off is not its bone. Nor is one nearly as near, when the nearest curve comes nearest at an end
  /// of its link that leaves the point out: then only a link that meets it at that end may hold
  /// the point.
  Holding Judge(const Nearest& held, const Nearest& nearest, const Point3& p) const;

  std::vector<const Link*> links_;
  std::vector<Slab> slabs_;  ///< Of the active links with a bone, like the capsules.
  std::vector<Capsule> capsules_;
  std::vector<Candidate> candidates_;  ///< Kept between points for its memory alone.
};

}  // namespace vantor::carnelle
