/*
 * Rebuilds skin points from attachments, each a distance, an angle and a position u on the bone.
 * The constructor works out what depends on the link alone, and the const methods combine that
 * with one attachment or four. `DeformAny` is the full path: it samples the curve, has `Bend` set
 * a spoke of the right radius on it, applies the muscles and lastly the joint planes.
 * `DeformBasic` and `DeformBend` leave out stages of it. The `Link` methods at the end build a
 * deformer for a single call.
 */
#include "skin/deform/links/link_deformer.h"

#include <cmath>

#include "host/geom/assertion.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/swing.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
// Both spokes are turned into the present pose once here, so a point needs only its sine and
// cosine and no quaternion of its own.
LinkDeformer::LinkDeformer(const Link& link, DeformFlags flags)
    : link_(link),
      flags_(flags),
      zeroSpoke_(RotateByQuaternion(CoordinateAxis(NextAxis(link.restBone)), link.restToCurrent)),
      quarterSpoke_(
          RotateByQuaternion(CoordinateAxis(PreviousAxis(link.restBone)), link.restToCurrent)),
      weight_(JointBlend::OfWeight(link)),
      scale_(JointBlend::OfScale(link)) {
  // Left empty, `muscle_` makes `DeformAny` pass the basic point straight on.
  if (flags.Has(DeformStage::kMuscles) && link.muscle.Acts() && link.table) {
    muscle_.emplace(link.muscle, *link.table);
  }
}

namespace {

/// The attachment of one lane.
const VertexAttachment& Lane(const VertexAttachment& attachment, int) { return attachment; }
const VertexAttachment& Lane(const FourAttachments& four, int lane) { return *four.each[lane]; }

}  // namespace

// Without the sections stage `Radius` returns before it looks at the table, so none is built.
void LinkDeformer::PrepareForManyPoints() {
  if (flags_.Has(DeformStage::kSections)) radii_ = RadiusTable::Of(link_);
}

template <typename Place>
inline auto LinkDeformer::Radius(const Place& place) const {
  using Real = decltype(place.u);
  const Real distance = place.distance;
  if (!flags_.Has(DeformStage::kSections)) return distance;
  // The table holds a factor for the distance, whereas `RadiusAt` gives the finished radius, one
  // lane at a time.
  const Real bulged =
      radii_ ? distance * radii_->At(place.angle, place.u)
             : FromLanes<Real>([&](int lane) { return link_.RadiusAt(Lane(place, lane)); });
  // A distance of 2 with a bulged radius of 3, weight 0.5 and scale 1.2 gives 2.5 * 1.2 = 3.
  return Lerp(distance, bulged, weight_.At(place.u)) * scale_.At(place.u);
}

// The twist turns about the same axis as the point's own angle, so the two simply add.
template <typename Place, typename Real>
inline Vector3Of<Real> LinkDeformer::Spoke(const Place& place, Real radius) const {
  const Real degrees = place.angle + BezierFloat(link_.twistCurve, place.u);
  const auto [sine, cosine] = SinCosDegrees(degrees);
  // An angle of 30 with a twist of 60 makes 90 degrees: the cosine is 0, the sine 1, and the spoke
  // lies wholly along `quarterSpoke_`.
  return zeroSpoke_ * (radius * cosine) + quarterSpoke_ * (radius * sine);
}

template <typename Place, typename Vector>
inline Vector LinkDeformer::Bend(const Place& place, const CurveSample<Vector>& onCurve,
                                 const Vector& along) const {
  const Vector spoke = Spoke(place, Radius(place));
  return onCurve.value + SwingVector(spoke, link_.direction, along, kOpposedCosine);
}

// Few points cross a plane; those are pressed back one at a time.
template <typename Vector, typename Real>
inline Vector LinkDeformer::PressOntoPlanes(Vector point, Real u) const {
  // Writes the corrected lane back into `point`, so the end plane below tests what the start plane
  // has left.
  const auto press = [&](const JointPlane& plane, LinkEnd end, int lane) {
    SetLane(point, lane, plane.Correct(Lane(point, lane), link_.FalloffWeight(end, Lane(u, lane))));
  };
  if (link_.startPlane.enabled) {
    ForEachLaneWhere(link_.startPlane.SignedDistance(point) < 0.0f,
                     [&](int lane) { press(link_.startPlane, kLinkStart, lane); });
  }
  // The signs mirror the start's: there a negative distance is pressed back, here a positive one.
  // A point exactly on a plane stays put.
  if (link_.endPlane.enabled) {
    ForEachLaneWhere(link_.endPlane.SignedDistance(point) > 0.0f,
                     [&](int lane) { press(link_.endPlane, kLinkEnd, lane); });
  }
  return point;
}

template <typename Place>
inline auto LinkDeformer::DeformAny(const Place& place) const {
  using Vector = Vector3Of<decltype(place.u)>;
  const CurveSample<Vector> onCurve = link_.curve.At(place.u);
  const Vector along = UnitVector(onCurve.derivative);
  const BasicDeformationOf<Vector> basic{Bend(place, onCurve, along), onCurve.value,
                                         onCurve.derivative};
  // Muscles come before the planes, so that what they push across a joint is pressed back too.
  const Vector point = muscle_ ? EvalMuscleTerm(*muscle_, place, basic, along) : basic.point;
  return flags_.Has(DeformStage::kJointPlanes) ? PressOntoPlanes(point, place.u) : point;
}

BasicDeformation LinkDeformer::DeformBasic(const VertexAttachment& attachment) const {
  const CurveSample<Point3> onCurve = link_.curve.At(attachment.u);
  return {Bend(attachment, onCurve, UnitVector(onCurve.derivative)), onCurve.value,
          onCurve.derivative};
}

// Takes the attachment's distance as the radius, so profile, weight and scale have no part in it;
// only twist and bend do.
Point3 LinkDeformer::DeformBend(const VertexAttachment& attachment) const {
  const auto [centre, tangent] = link_.curve.At(attachment.u);
  const Point3 along = Normalize(tangent);
  // Opposite directions leave the axis of the swing undefined, so the tangent must keep clear of
  // that case here.
  assert1(Dot(link_.direction, along) > -kParallelCosine);
  return centre + SwingVector(Spoke(attachment, attachment.distance), link_.direction, along);
}

[[gnu::flatten]] Point3 LinkDeformer::Deform(const VertexAttachment& attachment) const {
  return DeformAny(attachment);
}

[[gnu::flatten]] Point3x4 LinkDeformer::Deform(const FourAttachments& attachments) const {
  return DeformAny(attachments);
}

Point3 Link::DeformPoint(const VertexAttachment& attachment, DeformFlags flags) const {
  return LinkDeformer(*this, flags).Deform(attachment);
}

BasicDeformation Link::DeformPointBasic(const VertexAttachment& attachment,
                                        DeformFlags flags) const {
  // `DeformBasic` never reads the muscles, so clearing the flag spares building their chain.
  // `flags` is a copy, and the caller's stay as they are.
  flags.Clear(DeformStage::kMuscles);
  return LinkDeformer(*this, flags).DeformBasic(attachment);
}

Point3 Link::DeformPointBend(const VertexAttachment& attachment) const {
  return LinkDeformer(*this, DeformStage::kLinks).DeformBend(attachment);
}

}  // namespace vantor::carnelle
