#include "skin/deform/attach/link_finder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "skin/deform/attach/nearest_curve_point.h"
#include "skin/deform/math/angles.h"

namespace vantor::carnelle {
namespace {

/// Relative room for rounding, so that a capsule never rules out the link that should win.
constexpr float kRoundingRoom = 1e-5f;

constexpr float kFar = std::numeric_limits<float>::infinity();

/// The planes of a link hold a whole slab of space, so the nearest link that holds a point may
/// still be the wrong bone for it: a point beyond the ends of the bones round it, such as the
/// belly below a figure's hips, can lie in the slab of a forearm that hangs far off. A point whose
/// holder is this many times farther than the nearest curve counts as held by none. On the meshes
/// measured (docs/skin-links.md), points that follow well lie at most 1.25 times as far from their
/// holder as from the nearest curve, and stray ones at least 1.56 times.
constexpr float kFarthestHeldToNearest = 1.5f;

/// Whether `p` lies between the planes that a joint so nearly straight leaves square to each of
/// its two bones, rather than turned to the one between them: past the end of `parent` and before
/// the start of `child`, in a wedge that neither holds.
bool InStraightJointGap(const Link& parent, const Link& child, const Point3& p) {
  return parent.IsActiveBone() && child.IsActive() && child.continuous &&
         Dot(parent.direction, child.direction) > kParallelCosine &&
         !parent.endPlane.NotBeyond(p) && child.startPlane.SignedDistance(p) < 0.0f;
}

}  // namespace

LinkFinder::Capsule::Capsule(const Link& around)
    : link(&around),
      start(around.curve.start),
      bone(around.curve.end - around.curve.start),
      inverseSquaredLength(LengthSquared(bone) > 0.0f ? 1.0f / LengthSquared(bone) : 0.0f) {
  // A Bezier curve lies in the hull of its control points.
  float farthest = 0.0f;
  for (const Point3& control : around.curve.ControlPoints()) {
    farthest = std::max(farthest, LeastDistance(control));
  }
  radius = farthest + 4.0f * kRoundingRoom * (Length(start) + Length(bone));
}

inline float LinkFinder::Capsule::LeastDistance(const Point3& p) const {
  const Point3 offset = p - start;
  const float along = std::min(std::max(Dot(offset, bone) * inverseSquaredLength, 0.0f), 1.0f);
  return Length(offset - bone * along) * (1.0f - kRoundingRoom) - radius;
}

LinkFinder::LinkFinder(std::vector<const Link*> links) : links_(std::move(links)) {
  for (const Link* link : links_) {
    if (!link->IsActiveBone()) continue;
    slabs_.push_back({link->startPlane, link->endPlane});
    capsules_.emplace_back(*link);
  }
}

void LinkFinder::CollectHolders(const Point3& p) {
  candidates_.clear();
  for (std::size_t i = 0; i < slabs_.size(); ++i) {
    if (LiesBetween(slabs_[i].start, slabs_[i].end, p)) {
      candidates_.push_back({capsules_[i].LeastDistance(p), i});
    }
  }
}

void LinkFinder::CollectNearerThan(const Point3& p, const Nearest& held) {
  candidates_.clear();
  for (std::size_t i = 0; i < capsules_.size(); ++i) {
    const float least = capsules_[i].LeastDistance(p);
    if (i != held.index && least < held.distance) candidates_.push_back({least, i});
  }
}

LinkFinder::Nearest LinkFinder::NearestOfCandidates(const Point3& p) {
  Nearest best;
  while (!candidates_.empty()) {
    const auto next = std::ranges::min_element(candidates_, {}, &Candidate::leastDistance);
    if (next->leastDistance > best.distance) break;
    const std::size_t index = next->index;
    *next = candidates_.back();
    candidates_.pop_back();

    const Link& link = *capsules_[index].link;
    const float u = NearestCurveParameter(p, link.curve.ControlPoints());
    const float distance = Distance(p, link.curve.At(u).value);
    const bool tied = distance == best.distance && link.tableIndex < Linked(best).tableIndex;
    if (distance < best.distance || tied) best = {index, u, distance};
  }
  return best;
}

LinkFinder::Holding LinkFinder::Judge(const Nearest& held, const Nearest& nearest,
                                      const Point3& p) const {
  if (!(nearest.distance < held.distance)) return Holding::kByHolder;
  if (nearest.distance < held.distance / kFarthestHeldToNearest) return Holding::kByNone;

  const Link& holder = Linked(held);
  const Link& link = Linked(nearest);
  if (nearest.u == 1.0f && !link.endPlane.NotBeyond(p)) {
    if (holder.parent == &link) return Holding::kByHolder;
    for (const Link* child = link.firstChild; child; child = child->nextSibling) {
      if (InStraightJointGap(link, *child, p)) return Holding::kAtNearestEnd;
    }
    return Holding::kByNone;
  }
  if (nearest.u == 0.0f && link.startPlane.SignedDistance(p) < 0.0f) {
    if (&holder == link.parent || holder.parent == link.parent) return Holding::kByHolder;
    return InStraightJointGap(*link.parent, link, p) ? Holding::kAtNearestEnd : Holding::kByNone;
  }
  // A curve that bends may come nearest at one end to a point that its planes leave out at the
  // other; that says nothing of the end.
  return Holding::kByHolder;
}

bool LinkFinder::AttachToCurve(VertexAttachment& attachment, const Point3& p) {
  CollectHolders(p);
  const Nearest held = NearestOfCandidates(p);
  if (!(held.distance <= kFarthestBent)) return AttachToJoint(attachment, p);

  CollectNearerThan(p, held);
  const Nearest nearest = NearestOfCandidates(p);
  Nearest chosen = held;
  switch (Judge(held, nearest, p)) {
    case Holding::kByHolder:
      break;
    case Holding::kAtNearestEnd:
      chosen = nearest;
      break;
    case Holding::kByNone:
      return AttachToJoint(attachment, p);
  }
  const Link& link = Linked(chosen);
  attachment.linkIndex = link.tableIndex;
  attachment.ComputeAt(p, link, chosen.u);
  return true;
}

bool LinkFinder::AttachToJoint(VertexAttachment& attachment, const Point3& p) const {
  if (links_.empty()) return false;
  const auto distanceTo = [&](const Link* link) {
    return link->IsActive() || link == links_.front() ? LengthSquared(link->Position() - p) : kFar;
  };
  const Link* nearest = std::ranges::min(links_, {}, distanceTo);
  attachment.linkIndex = nearest->tableIndex;
  attachment.MakeRigid(p, *nearest->table);
  return true;
}

}  // namespace vantor::carnelle
