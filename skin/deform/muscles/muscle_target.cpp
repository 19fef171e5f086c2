#include "skin/deform/muscles/muscle_target.h"

#include <optional>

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

/// Derives the other attachment from the driving one.
void FollowDriver(MuscleTarget& target, const LinkTable& table) {
  const int driver = target.driver;
  if (!JoinsTwoLinksOf(target, table) || (driver != 0 && driver != 1)) return;
  VertexAttachment& leader = target.attach[driver];
  VertexAttachment& follower = target.attach[1 - driver];
  follower.Compute(Rebuild(leader, table).point, table);
  if (follower.u >= kLeastInnerU && follower.u <= kGreatestInnerU) return;
  // The other link cannot hold a point off its ends. Take the distance of the one that it can hold,
  // which can bring the point within its reach on a bent chain.
  VertexAttachment held = leader;
  held.Compute(Rebuild(follower, table).point, table);
  leader.weight = held.weight;
  leader.distance = held.distance;
  follower.Compute(Rebuild(leader, table).point, table);
}

struct Measures {
  float bend = 0.0f;
  float twist = 0.0f;
  float stretch = 1.0f;
};

/// The way from the first attachment's point to the second's in the present pose. None on a single
/// link, and for a point on the curve itself.
std::optional<Measures> MeasurePose(const MuscleTarget& target, const LinkTable& table) {
  if (!JoinsTwoLinksOf(target, table)) return std::nullopt;
  const auto [point, centre, tangent] = Rebuild(target.attach[0], table);
  const Point3 own = point - centre;
  const Point3 pulled = Rebuild(target.attach[1], table).point - centre;
  if (Length(own) == 0.0f) return std::nullopt;
  const Point3 outward = Normalize(own);
  const Point3 along = Normalize(tangent);
  return Measures{.bend = AngleTowards(outward, pulled, along),
                  .twist = AngleTowards(outward, pulled, Cross(along, outward)),
                  .stretch = Length(pulled) / Length(own)};
}

/// Degrees from `from` on to `to`, the shorter way round.
float TurnSince(float from, float to) {
  const float turn = to - from;
  if (turn > kHalfTurn) return turn - kFullTurn;
  return turn < -kHalfTurn ? turn + kFullTurn : turn;
}

}  // namespace

void MuscleTarget::Measure(const LinkTable& table) {
  bend = twist = 0.0f;
  stretch = 1.0f;
  const std::optional<Measures> now = MeasurePose(*this, table);
  if (!now) return;
  bend = TurnSince(restBend, now->bend);
  twist = TurnSince(restTwist, now->twist);
  if (restStretch > 0.0f) stretch = now->stretch / restStretch;
}

void MuscleTarget::MeasureRest(const LinkTable& table) {
  const Measures rest = MeasurePose(*this, table).value_or(Measures{});
  restBend = rest.bend;
  restTwist = rest.twist;
  restStretch = rest.stretch;
}

void MuscleTarget::Resync(const LinkTable& table) {
  FollowDriver(*this, table);
  MeasureRest(table);
}

}  // namespace vantor::carnelle
