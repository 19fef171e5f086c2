// All the points of one object, attached to a link tree.
//
// The set binds the points by one of several rules, and on each frame rebuilds those whose links
// have changed. Every attach routine needs the tree in its rest pose (`musc::store_rest`). Where a
// routine takes no object, it works on the set's own `points`.

#pragma once

#include <vector>

#include "host/geom/bit_array.h"
#include "host/geom/box3.h"
#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "host/scene/picking.h"
#include "host/scene/tri_object.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/attach/vertex_grid.h"
#include "skin/deform/links/deform_flags.h"
#include "skin/deform/links/link_drawing.h"

namespace vantor::carnelle {

class musc;

enum class AttachState { kNew = 0, kAttached = 2 };

/// Whether a routine treats every point and link, or the selected ones only.
enum class PointScope { kSelected, kAll };

struct PointSet {
  Matrix3 objectTM;            ///< From object to world space when the points were attached.
  int pointCount = 0;          ///< The size of the arrays, once there are attachments.
  std::vector<Point3> points;  ///< As last deformed, in object space.
  BitArray pointSelection;
  Box3 pointBox;  ///< Around the points as last drawn.
  AttachState attachState = AttachState::kNew;

  /// What kind of set this is: 0 for a set of plain points, 2 for one with attachments. Nothing
  /// asks at present (see spare_operations.cpp).
  static int Kind();
};

class AttachmentSet : public PointSet {
 public:
  std::vector<VertexAttachment> attachments;
  int treeStamp = 0;      ///< The tree's stamp, and
  int linkCount = 0;      ///< its number of links, at the last attach.
  BitArray changedLinks;  ///< The links whose points the next deformation rebuilds.
  VertexGrid grid;

  /// A set that is yet to be attached.
  explicit AttachmentSet(int count = 0) { pointCount = count; }

  /// A set read from a file, for a tree of `links` links. All its points are yet to be rebuilt.
  AttachmentSet(const Matrix3& transform, std::vector<VertexAttachment> loaded, int stamp,
                int links);

  /// A copy counts as attached and starts with an empty grid.
  AttachmentSet(const AttachmentSet& other);
  AttachmentSet& operator=(const AttachmentSet&) = delete;

  static int Kind();

  /// Whether every attachment names a link of `tree` that can hold it. A loader asks this when the
  /// stamps agree.
  [[nodiscard]] bool Fits(const musc& tree) const;

  // Attaching a whole object. These keep the links' distance sums and take the tree's stamp.

  /// Attaches every point to the nearest link that holds it.
  void Attach(const Matrix3& transform, const TriObject& object, musc& tree);

  /// Derives the coordinates anew, keeping the links where possible. As `Attach` when the set does
  /// not have the object's number of points.
  void Reattach(const Matrix3& transform, const TriObject& object, musc& tree);

  /// Attaches a changed mesh like the nearest of the former `points`, which must be at rest.
  void AttachByGrid(const Matrix3& transform, const TriObject& object, musc& tree);

  // The rules. `kSelected` takes the selected points to the selected links, and leaves alone those
  // that are already there.

  /// Flexible on the nearest active link whose planes hold the point; failing that, rigid on the
  /// link whose node is nearest.
  void AttachNearestLinks(const TriObject* object, const musc& tree, PointScope scope);

  /// On the same link as before; a flexible point that has left it tries its child and its parent,
  /// then turns rigid. The links' selection does not count.
  void RecomputeAttachments(const TriObject* object, const musc& tree, PointScope scope);

  /// Rigid on the active link whose node is nearest; on link 0 when no link is selected.
  void AttachNearestJoint(const TriObject* object, const musc& tree, PointScope scope);

  /// Rigid on link 0.
  void RefreshAttachments(const TriObject* object, const musc& tree, PointScope scope);

  /// Add the flexible points to their links' `distanceSum` and `attachedCount`, or take them away.
  void AddLinkSums(musc& tree) const;
  void RemoveLinkSums(musc& tree) const;

  /// Turn the flexible points into offsets in their links' parent frames, and back. In between they
  /// are deformed without `DeformStage::kLinks`.
  void ToLocalOffsets(const musc& tree);
  void FromLocalOffsets(const musc& tree);

  // Deforming.

  void MarkAllLinksChanged();

  /// Adds the links that the tree's last update changed.
  void MarkChangedLinks(const musc& tree);

  /// Rebuilds the points of the changed links and writes all points to `object`. True when any was
  /// rebuilt. The tree has to be up to date.
  bool Deform(TriObject* object, const musc& tree, TimeValue t, DeformFlags flags);

  /// The same, less the motion of the tree's root node: the object's own node follows that.
  bool DeformWithRoot(TriObject* object, const musc& tree, TimeValue t, DeformFlags flags);

  // Drawing and picking, in object space.

  /// Draws the points: white, or when selected red (flexible), green (rigid) or blue (on link 0).
  void Display(GraphicsWindow& window);

  /// Tests the points against the window's hit region, while it is picking. True when any
  /// was hit.
  bool HitTest(GraphicsWindow& window, SkinHitList& hits, PickFlags flags) const;

 private:
  bool HasAttachmentsFor(const TriObject& object) const;
  void BeginAttach(const Matrix3& transform, const TriObject& object, musc& tree);
  void EndAttach(musc& tree);
  void FitLinkCount(const musc& tree);

  /// Calls `rule(attachment, worldPoint)` for the points in scope; it says whether it changed one.
  template <typename Rule>
  void ApplyRule(const TriObject* object, const musc& tree, PointScope scope, Rule rule);

  /// Shares the points among threads when there are many.
  bool DeformInto(TriObject* object, const musc& tree, const Matrix3& toObject, DeformFlags flags);
};

}  // namespace vantor::carnelle
