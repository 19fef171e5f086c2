/*
 * Turns world points into coordinates on a link and back. `ComputeAt` measures against the link's
 * curve and `MakeRigid` against its world frame; `Evaluate` picks the way back by the sign of
 * `linkIndex`. Both forms share three floats, so sign and fields must change together.
 */
#include "skin/deform/attach/vertex_attachment.h"

#include "skin/deform/attach/nearest_curve_point.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/link_table.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/swing.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
namespace {

/// The angle of the unit vector `outward` around a resting link, where its curve has that tangent.
float AngleAround(const Link& link, const Point3& tangent, const Point3& outward) {
  const Point3 bone = Normalize(link.restBone);
  const auto spoke = [&](int axis) {
    return SwingVector(RotateByQuaternion(CoordinateAxis(axis), link.axisFrameInverse), bone,
                       tangent);
  };
  const float cosine = Dot(outward, spoke(NextAxis(link.restBone)));
  // Settled before the arc cosine, which has no value when rounding carries the cosine past 1 or
  // -1.
  if (cosine > kParallelCosine) return 0.0f;
  if (cosine < -kParallelCosine) return kHalfTurn;
  const float degrees = AcosDegrees(cosine);
  // The arc cosine stops at 180 degrees, so the second spoke tells the sides apart: cosine 0 gives
  // 90, or 270 when this product is negative.
  return Dot(outward, spoke(PreviousAxis(link.restBone))) < 0.0f ? kFullTurn - degrees : degrees;
}

}  // namespace

Link* VertexAttachment::LinkIn(const LinkTable& table) const {
  Link* link = table.Get(AbsoluteIndex());
  // `Evaluate` reads the parent's frame for flexible points and relies on this test.
  return link && (link->parent || !IsFlexible()) ? link : nullptr;
}

void VertexAttachment::SetLocalPoint(const Point3& p) {
  distance = p.x;
  angle = p.y;
  u = p.z;
}

Point3 VertexAttachment::Compute(const Point3& p, const LinkTable& table) {
  const Link* link = table.Get(linkIndex);
  if (link) return ComputeAt(p, *link, NearestCurveParameter(p, link->curve.ControlPoints()));
  weight = 0.0f;
  return {};
}

Point3 VertexAttachment::ComputeAt(const Point3& p, const Link& link, float nearest) {
  const auto [centre, tangent] = link.curve.At(nearest);
  weight = 1.0f;
  u = nearest;
  distance = Length(p - centre);
  // A point on the curve has no outward direction; angle 0 avoids dividing by zero.
  angle = distance > 0.0f ? AngleAround(link, Normalize(tangent), (p - centre) / distance) : 0.0f;
  return centre;
}

Point3 VertexAttachment::MakeRigid(const Point3& p, const LinkTable& table) {
  // Negated first, so that `LinkIn` also accepts a link without a parent. Index 5 becomes -5, and
  // -5 stays.
  linkIndex = -AbsoluteIndex();
  if (const Link* link = LinkIn(table)) SetLocalPoint(p * Inverse(link->world.ToMatrix3()));
  return LocalPoint();
}

Point3 VertexAttachment::Evaluate(const LinkTable& table, DeformFlags flags) const {
  const Link* link = LinkIn(table);
  if (!link) return {};
  if (!IsFlexible()) return TransformAffine(LocalPoint(), link->world);
  if (!flags.Has(DeformStage::kLinks)) return TransformAffine(LocalPoint(), link->parent->world);
  return link->DeformPoint(*this, flags);
}

}  // namespace vantor::carnelle
