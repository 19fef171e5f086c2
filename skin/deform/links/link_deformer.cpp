#include "skin/deform/links/link_deformer.h"

#include <cmath>

#include "host/geom/assertion.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/swing.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
LinkDeformer::LinkDeformer(const Link& link, DeformFlags flags)
    : link_(link),
      flags_(flags),
      zeroSpoke_(RotateByQuaternion(CoordinateAxis(NextAxis(link.restBone)), link.restToCurrent)),
      quarterSpoke_(
          RotateByQuaternion(CoordinateAxis(PreviousAxis(link.restBone)), link.restToCurrent)),
      weight_(JointBlend::OfWeight(link)),
      scale_(JointBlend::OfScale(link)) {
  if (flags.Has(DeformStage::kMuscles) && link.muscle.Acts() && link.table) {
    muscle_.emplace(link.muscle, *link.table);
  }
}

void LinkDeformer::PrepareForManyPoints() {
  if (flags_.Has(DeformStage::kSections)) radii_ = RadiusTable::Of(link_);
}

inline float LinkDeformer::Radius(const VertexAttachment& attachment) const {
  const float distance = attachment.distance;
  if (!flags_.Has(DeformStage::kSections)) return distance;
  const float bulged =
      radii_ ? distance * radii_->At(attachment.angle, attachment.u) : link_.RadiusAt(attachment);
  return Lerp(distance, bulged, weight_.At(attachment.u)) * scale_.At(attachment.u);
}

// The twist turns about the same axis as the point's own angle, so the two simply add.
inline Point3 LinkDeformer::Spoke(const VertexAttachment& attachment, float radius) const {
  const float degrees = attachment.angle + BezierFloat(link_.twistCurve, attachment.u);
  const auto [sine, cosine] = SinCosDegrees(degrees);
  return zeroSpoke_ * (radius * cosine) + quarterSpoke_ * (radius * sine);
}

inline Point3 LinkDeformer::PressOntoPlanes(Point3 point, float u) const {
  if (link_.startPlane.enabled && link_.startPlane.SignedDistance(point) < 0.0f) {
    point = link_.startPlane.Correct(point, link_.FalloffWeight(kLinkStart, u));
  }
  if (link_.endPlane.enabled && link_.endPlane.SignedDistance(point) > 0.0f) {
    point = link_.endPlane.Correct(point, link_.FalloffWeight(kLinkEnd, u));
  }
  return point;
}

inline BasicDeformation LinkDeformer::Basic(const VertexAttachment& attachment,
                                            const CurveSample<Point3>& onCurve,
                                            const Point3& along) const {
  const Point3 spoke = Spoke(attachment, Radius(attachment));
  return {onCurve.value + SwingVector(spoke, link_.direction, along, kOpposedCosine), onCurve.value,
          onCurve.derivative};
}

BasicDeformation LinkDeformer::DeformBasic(const VertexAttachment& attachment) const {
  const CurveSample<Point3> onCurve = link_.curve.At(attachment.u);
  return Basic(attachment, onCurve, UnitVector(onCurve.derivative));
}

Point3 LinkDeformer::DeformBend(const VertexAttachment& attachment) const {
  const auto [centre, tangent] = link_.curve.At(attachment.u);
  const Point3 along = Normalize(tangent);
  assert1(Dot(link_.direction, along) > -kParallelCosine);
  return centre + SwingVector(Spoke(attachment, attachment.distance), link_.direction, along);
}

[[gnu::flatten]] Point3 LinkDeformer::Deform(const VertexAttachment& attachment) const {
  const CurveSample<Point3> onCurve = link_.curve.At(attachment.u);
  const Point3 along = UnitVector(onCurve.derivative);
  const BasicDeformation basic = Basic(attachment, onCurve, along);
  const Point3 point = muscle_ ? EvalMuscleTerm(*muscle_, attachment, basic, along) : basic.point;
  return flags_.Has(DeformStage::kJointPlanes) ? PressOntoPlanes(point, attachment.u) : point;
}

Point3 Link::DeformPoint(const VertexAttachment& attachment, DeformFlags flags) const {
  return LinkDeformer(*this, flags).Deform(attachment);
}

BasicDeformation Link::DeformPointBasic(const VertexAttachment& attachment,
                                        DeformFlags flags) const {
  flags.Clear(DeformStage::kMuscles);
  return LinkDeformer(*this, flags).DeformBasic(attachment);
}

Point3 Link::DeformPointBend(const VertexAttachment& attachment) const {
  return LinkDeformer(*this, DeformStage::kLinks).DeformBend(attachment);
}

}  // namespace vantor::carnelle
