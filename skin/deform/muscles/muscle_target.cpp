#include "skin/deform/muscles/muscle_target.h"

#include "skin/deform/links/link.h"
#include "skin/deform/links/link_table.h"
#include "skin/deform/math/angles.h"

namespace vantor::carnelle {
namespace {

/// Smaller angles count as none, so that a muscle lies still at rest.
constexpr float kStillCosine = 0.999f;

/// A point that attaches outside this range of u lies off the ends of its link.
constexpr float kLeastInnerU = 0.00001f;
constexpr float kGreatestInnerU = 0.99999f;

/// Without cross-sections: with them, two links would disagree about a point even at rest.
BasicDeformation Rebuild(const VertexAttachment& attachment, const LinkTable& table) {
  return table.Get(attachment.linkIndex)->DeformPointBasic(attachment, DeformStage::kLinks);
}

bool JoinsTwoLinksOf(const MuscleTarget& target, const LinkTable& table) {
  return target.SpansTwoLinks() && table.Get(target.attach[0].linkIndex) &&
         table.Get(target.attach[1].linkIndex);
}

/// Degrees from the unit vector `from` to the shadow of `to` in the plane that `from` spans with
/// `side`, positive towards `side`.
float AngleTowards(const Point3& from, const Point3& to, const Point3& side) {
  const Point3 shadow = Normalize(from * Dot(to, from) + side * Dot(to, side));
  const float cosine = Dot(from, shadow);
  if (cosine >= kStillCosine) return 0.0f;
  return Dot(side, shadow) < 0.0f ? -AcosDegrees(cosine) : AcosDegrees(cosine);
}

}  // namespace

void MuscleTarget::Measure(const LinkTable& table) {
  bend = twist = 0.0f;
  stretch = 1.0f;
  if (!JoinsTwoLinksOf(*this, table)) return;
  const auto [point, centre, tangent] = Rebuild(attach[0], table);
  const Point3 own = point - centre;
  const Point3 pulled = Rebuild(attach[1], table).point - centre;
  if (Length(own) == 0.0f) return;
  const Point3 outward = Normalize(own);
  const Point3 along = Normalize(tangent);
  stretch = Length(pulled) / Length(own);
  bend = AngleTowards(outward, pulled, along);
  twist = AngleTowards(outward, pulled, Cross(along, outward));
}

void MuscleTarget::Resync(const LinkTable& table) {
  if (!JoinsTwoLinksOf(*this, table) || (driver != 0 && driver != 1)) return;
  VertexAttachment& leader = attach[driver];
  VertexAttachment& follower = attach[1 - driver];
  follower.Compute(Rebuild(leader, table).point, table);
  if (follower.u >= kLeastInnerU && follower.u <= kGreatestInnerU) return;
  // The other link cannot hold a point off its ends. Take the distance of the one that it can hold.
  VertexAttachment held = leader;
  held.Compute(Rebuild(follower, table).point, table);
  leader.weight = held.weight;
  leader.distance = held.distance;
  follower.Compute(Rebuild(leader, table).point, table);
}

}  // namespace vantor::carnelle
