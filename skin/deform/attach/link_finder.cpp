#include "skin/deform/attach/link_finder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "skin/deform/attach/nearest_curve_point.h"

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
    if (!link->parent || !link->IsActive()) continue;
    slabs_.push_back({link->startPlane, link->endPlane});
    capsules_.emplace_back(*link);
  }
}

void LinkFinder::CollectCandidates(const Point3& p) {
  candidates_.clear();
  for (std::size_t i = 0; i < slabs_.size(); ++i) {
    if (!LiesBetween(slabs_[i].start, slabs_[i].end, p)) continue;
    candidates_.push_back({capsules_[i].LeastDistance(p), capsules_[i].link});
  }
}

bool LinkFinder::AttachToCurve(VertexAttachment& attachment, const Point3& p) {
  CollectCandidates(p);
  const Link* best = nullptr;
  float bestDistance = kFar;
  float bestU = 0.0f;
  while (!candidates_.empty()) {
    const auto next = std::ranges::min_element(candidates_, {}, &Candidate::leastDistance);
    if (next->leastDistance > bestDistance) break;
    const Link* link = next->link;
    *next = candidates_.back();
    candidates_.pop_back();

    const float u = NearestCurveParameter(p, link->curve.ControlPoints());
    const float distance = Distance(p, link->curve.At(u).value);
    const bool tied = best && distance == bestDistance && link->tableIndex < best->tableIndex;
    if (distance < bestDistance || tied) {
      best = link;
      bestDistance = distance;
      bestU = u;
    }
  }
  const bool held = best && bestDistance <= kFarthestBent &&
                    !AnyOtherCurveWithin(p, bestDistance / kFarthestHeldToNearest, *best);
  if (!held) return AttachToJoint(attachment, p);
  attachment.linkIndex = best->tableIndex;
  attachment.ComputeAt(p, *best, bestU);
  return true;
}

bool LinkFinder::AnyOtherCurveWithin(const Point3& p, float distance, const Link& other) const {
  for (const Capsule& capsule : capsules_) {
    if (capsule.link == &other || !(capsule.LeastDistance(p) < distance)) continue;
    const float u = NearestCurveParameter(p, capsule.link->curve.ControlPoints());
    if (Distance(p, capsule.link->curve.At(u).value) < distance) return true;
  }
  return false;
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
