// One bone of the skin's skeleton, with everything that shapes the flesh around it.
//
// A point of the skin is attached to a link in cylinder coordinates about the link's curve: a
// position u along it, an angle around it and a distance from it. Deforming the point means
// rebuilding it from these on the curve of the present pose. A link at the top of the tree has no
// parent, hence no bone and no curve; points can only be rigid on it.

#pragma once

#include <array>
#include <span>

#include "host/geom/bit_array.h"
#include "host/geom/box3.h"
#include "host/geom/flags.h"
#include "host/geom/point3.h"
#include "host/scene/chunk_stream.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/links/deform_flags.h"
#include "skin/deform/links/joint_plane.h"
#include "skin/deform/links/link_base.h"
#include "skin/deform/links/link_curve.h"
#include "skin/deform/links/link_drawing.h"
#include "skin/deform/links/link_params.h"
#include "skin/deform/math/bezier.h"
#include "skin/deform/muscles/link_muscle.h"
#include "skin/deform/sections/cross_section_list.h"

namespace vantor::carnelle {

/// Indexes a link's two section lists. A joint is described by the first list of the link that
/// ends there together with the second list of the link that starts there.
enum SectionListIndex { kFirstList = 0, kSecondList = 1 };

/// What `Link::CopyParams` copies.
enum class LinkPart { kParameters = 1, kSections = 2, kMuscle = 4 };

/// A deformed point with the place on the curve that it hangs from; or four of them side by side.
template <typename Vector>
struct BasicDeformationOf {
  Vector point;
  Vector centre;
  Vector tangent;  ///< The curve's derivative, of any length.
};
using BasicDeformation = BasicDeformationOf<Point3>;

struct Link : LinkBase, LinkParams {
  static constexpr int kOutlineSegments = 16;

  LinkCurve curve;
  Cubic<float> twistCurve = {};  ///< Degrees that the skin is turned about the curve.
  JointPlane startPlane;
  JointPlane endPlane;

  /// The first list's groups follow this link's joint rotation, the second's its parent's. Both
  /// have the same number of rows.
  std::array<CrossSectionList, 2> sections;

  /// Scale and bulge weight from the middle of this link to the middle of its child.
  Cubic<float> scaleBlend = {1.0f, 1.0f, 1.0f, 1.0f};
  Cubic<float> weightBlend = {1.0f, 1.0f, 1.0f, 1.0f};

  float distanceSum = 0.0f;  ///< Over the flexible points of all objects on this link.
  int attachedCount = 0;

  LinkMuscle muscle;
  float restBoneLength = 0.0f;  ///< The bone length that the muscle's distances were made for.

  Box3 outlineBox;  ///< Around what was last drawn.
  std::array<Point3, kOutlineSegments> outline;

  /// Takes everything from `other` but its place in a tree.
  void Assign(const Link& other);

  /// Takes `parts` of a link of another tree. `mapping` holds, for each link of this
  /// tree, the index of its match in the other (or kNoLink); a muscle target whose link has no
  /// match falls back on this link. After `kMuscle` the tree's muscles need indexing and
  /// refreshing.
  void CopyParams(const Link& other, Flags<LinkPart> parts, std::span<const int> mapping);

  /// The next link in depth-first order; null after the last.
  Link* NextInTree() const;

  /// The mean distance of the attached points from the bone; 1 without any.
  float MeanDistance() const;

  // Posing. The tree runs each of these as one pass over its links.

  void StoreRestBoneLength() { restBoneLength = Length(restBone); }

  /// As `LinkBase::Evaluate`; also switches both planes on and marks a bone without length.
  void Evaluate(TimeValue t, const Matrix3& rootTM);

  /// Derives the curve, the twist curve, the planes, the effective scale and the group weights.
  void BuildCurve();

  // Deforming single points. For many, make one `LinkDeformer`.

  /// The world position of a point with all the stages in `flags`.
  Point3 DeformPoint(const VertexAttachment& attachment, DeformFlags flags) const;

  /// The point before muscle and joint planes. Of the flags only `kSections` counts.
  BasicDeformation DeformPointBasic(const VertexAttachment& attachment, DeformFlags flags) const;

  /// The point bent and twisted, at its attached distance.
  Point3 DeformPointBend(const VertexAttachment& attachment) const;

  /// Whether `p` lies between the two joint planes of a link that has a bone.
  bool Contains(const Point3& p) const { return parent && LiesBetween(startPlane, endPlane, p); }

  // Radial scale and bulge weight.

  /// Set the value here and on a parent at the top, which has no page of its own.
  void SetScale(float value);
  void SetBulgeWeight(float value);

  void UpdateEffectiveScale();

  /// Derive the blend across the link's start joint. Of several children the last one decides.
  void ReblendScale();
  void ReblendWeight();

  /// The bulge weight at `u`. Spare, as is the scale: the deformation takes both blends once for
  /// all the points of a link (`JointBlend`, see spare_operations.cpp).
  float WeightAt(float u) const;

  /// `radius` times the radial scale at `u`.
  float ScaleAt(float radius, float u) const;

  // Cross-sections.

  /// The attachment's distance times the profile of all groups at its angle and u.
  float RadiusAt(const VertexAttachment& attachment) const;

  /// The profile of one group alone at the attachment's angle and u; 1 for no such group.
  float GroupRadiusAt(const VertexAttachment& attachment, SectionListIndex list, int group) const;

  /// Weights the groups of both lists for the present pose so that they sum to 1, and blends the
  /// rows' places.
  void NormalizeBulgeWeights();

  /// Inserts rows into the list that has fewer, until both have as many.
  void MatchGroupCounts();

  /// Inserts a row at `u` into one list, following each group's profile. Returns its index.
  int InsertPosition(float u, SectionListIndex list);

  // The muscle's reach along the chain.

  /// Scales the muscle to the present rest bone and re-derives its targets. Needs the rest pose.
  void SetMuscleLength(const LinkTable& links);

  /// Joins the muscle to the links that its bend limits reach. A partner that it already has stays.
  void ConnectMuscle();

  /// Sets one limit of all three reaches, then reconnects.
  void SetMuscleLimit(float value, ChainDirection direction);

  /// Sets a limit so as to join the next muscle along the chain, or to split from it halfway.
  void AutoMuscleLimit(ChainDirection direction, bool join);

  /// Makes the neighbours that have this muscle as their partner forget it.
  void DetachPartners();

  /// Detaches the muscle and deletes its sections.
  void ClearMuscle();

  /// The parent (up) or the first child (down).
  Link* Along(ChainDirection direction) const {
    return direction == ChainDirection::kUp ? parent : firstChild;
  }

  // Drawing, in world space. The editor's overlays are sized by `radius` about the link's mean
  // distance times `scale`, and grow `outlineBox`.

  /// Draws the curve with a marker at its end, and keeps it for hit tests.
  void DrawOutline(GraphicsWindow& window);
  void HitTestOutline(GraphicsWindow& window) const;

  /// Marks the positions of the muscle's sections on the curve.
  void DrawMuscleOutline(GraphicsWindow& window) const;

  /// A closed ring at the section's position (at the link's start without a section).
  void DrawSection(LinkDrawCallback& drawer, const CrossSection* section, const RadiusRule& radius,
                   float scale);

  /// Markers at the section's keys.
  void DrawSectionPoints(GraphicsWindow& window, const CrossSection& section,
                         const RadiusRule& radius, const BitArray& selection, float scale);

  /// A line along the link at one angle. `ends` ties it to the joints.
  void DrawProfile(LinkDrawCallback& drawer, float degrees, const RadiusRule& radius, float scale,
                   Flags<ProfileEnd> ends);

  /// The ring through a muscle section's targets.
  void DrawMuscleSection(LinkDrawCallback& drawer, const MuscleSection& section);

  /// A marker at each target, with a line to the bone that holds it.
  void DrawMusclePoints(GraphicsWindow& window, LinkDrawCallback& drawer,
                        const MuscleSection& section, const LinkTable& links,
                        const BitArray& selection);

  // Storage. A loaded link has no node.

  [[nodiscard]] IOResult Save(ISave& save) const;
  [[nodiscard]] IOResult Load(ILoad& load);
  [[nodiscard]] bool WriteCrn(ISave& file) const;
  [[nodiscard]] bool ReadCrn(ILoad& file);
};

}  // namespace vantor::carnelle
