// The rules by which a set's points are given to links.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "skin/deform/attach/attachment_set.h"
#include "skin/deform/attach/link_finder.h"
#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {
namespace {

std::vector<const Link*> LinksWhere(const musc& tree, const auto& wanted) {
  std::vector<const Link*> links;
  for (const Link* link : tree.table) {
    if (wanted(*link)) links.push_back(link);
  }
  return links;
}

bool InScope(const Link& link, const musc& tree, PointScope scope) {
  return scope == PointScope::kAll || tree.is_selected(link.tableIndex);
}

// `index` is a plain table index. It is stored first because MakeRigid is handed the point and the
// table but no index.
void MakeRigidOn(int index, VertexAttachment& attachment, const Point3& p, const musc& tree) {
  attachment.linkIndex = index;
  attachment.MakeRigid(p, tree.table);
}

/// Makes the point flexible on `link` if that holds it, else on the first active neighbour that
/// does. False when none does, or the point is too far to bend.
bool AttachToOrBeside(const Link& link, std::initializer_list<const Link*> neighbours,
                      VertexAttachment& attachment, const Point3& p) {
  // A neighbour may be null, as for a link without a parent or an index past the table's end.
  const auto holds = [&](const Link* other) {
    return other && other->IsActive() && other->Contains(p);
  };
  const Link* chosen = &link;
  if (!link.Contains(p)) {
    const auto neighbour = std::ranges::find_if(neighbours, holds);
    if (neighbour == neighbours.end()) return false;
    chosen = *neighbour;
  }
  // From here on the attachment is overwritten even if the result is false, so a caller that gets
  // false must attach the point in another way.
  attachment.linkIndex = chosen->tableIndex;
  attachment.Compute(p, *link.table);
  return attachment.CanBend();
}

/// Attaches a point as a former one with this link index was, if that can be done.
bool AttachLike(int formerIndex, VertexAttachment& attachment, const Point3& p, const musc& tree) {
  // The link index alone tells a flexible attachment from a rigid one, so nothing else of the
  // former attachment is needed.
  const VertexAttachment former{.linkIndex = formerIndex};
  const Link* link = former.LinkIn(tree.table);
  if (!link) return false;
  if (!former.IsFlexible()) {
    MakeRigidOn(link->tableIndex, attachment, p, tree);
    return true;
  }
  const LinkTable& table = tree.table;
  // The neighbours here are those in the table, not in the tree: for former index 5, link 6 is
  // tried and then link 4.
  return AttachToOrBeside(*link, {table.Get(formerIndex + 1), table.Get(formerIndex - 1)},
                          attachment, p);
}

}  // namespace

// Runs `rule` on the points in scope, taken from `object` or, when that is null, from the set's
// stored points. The rule returns whether it changed the attachment; on false, neither the link
// nor the grid is marked.
template <typename Rule>
void AttachmentSet::ApplyRule(const TriObject* object, const musc& tree, PointScope scope,
                              Rule rule) {
  // This may resize `changedLinks`, so it must come before the loop sets bits by link index.
  FitLinkCount(tree);
  const std::span<const Point3> positions = object ? object->Points() : points;
  const int count = static_cast<int>(std::min(positions.size(), attachments.size()));
  for (int i = 0; i < count; ++i) {
    if (scope == PointScope::kSelected && !pointSelection[i]) continue;
    if (!rule(attachments[i], positions[i] * objectTM)) continue;
    // The link marked is the one the point has after the rule, since Deform picks the points to
    // rebuild by their current link.
    changedLinks.Set(attachments[i].AbsoluteIndex());
    grid.MarkStale();
  }
}

void AttachmentSet::AttachNearestLinks(const TriObject* object, const musc& tree,
                                       PointScope scope) {
  LinkFinder finder(LinksWhere(tree, [&](const Link& link) { return InScope(link, tree, scope); }));
  ApplyRule(object, tree, scope, [&](VertexAttachment& attachment, const Point3& p) {
    // A point already on a selected link stays as it is; with kAll every point is attached afresh.
    const bool there = scope == PointScope::kSelected && tree.is_selected(attachment.linkIndex);
    return !there && finder.AttachToCurve(attachment, p);
  });
}

// Keeps each point's link and works out its attachment anew from the present position. A point
// whose link is gone from the table becomes rigid on link 0.
void AttachmentSet::RecomputeAttachments(const TriObject* object, const musc& tree,
                                         PointScope scope) {
  ApplyRule(object, tree, scope, [&](VertexAttachment& attachment, const Point3& p) {
    const Link* link = tree.table.Get(attachment.AbsoluteIndex());
    const bool flexible = link && attachment.IsFlexible() &&
                          AttachToOrBeside(*link, {link->firstChild, link->parent}, attachment, p);
    // `link` was looked up before AttachToOrBeside could change the index, so a point that cannot
    // bend becomes rigid on its former link, not on a neighbour that was tried.
    if (!flexible) MakeRigidOn(link ? link->tableIndex : 0, attachment, p, tree);
    return true;
  });
}

void AttachmentSet::AttachNearestJoint(const TriObject* object, const musc& tree,
                                       PointScope scope) {
  // Link 0 does not count as a selection: with links 0 and 3 selected, 2 > 1 holds, but with link
  // 0 alone 1 > 1 does not. Without a selection, link 0 is the sole candidate.
  const bool anySelected = tree.selected.NumberSet() > (tree.selected[0] ? 1 : 0);
  const LinkFinder finder(LinksWhere(tree, [&](const Link& link) {
    return anySelected ? link.IsActive() && InScope(link, tree, scope) : link.tableIndex == 0;
  }));
  ApplyRule(object, tree, scope, [&](VertexAttachment& attachment, const Point3& p) {
    // A point that is already rigid on a selected link keeps it; a flexible one is moved to a
    // joint even if its link is selected.
    const bool there = scope == PointScope::kSelected && !attachment.IsFlexible() &&
                       tree.is_selected(attachment.AbsoluteIndex());
    return !there && finder.AttachToJoint(attachment, p);
  });
}

// Discards what the points in scope were attached to and makes them rigid on link 0.
void AttachmentSet::RefreshAttachments(const TriObject* object, const musc& tree,
                                       PointScope scope) {
  ApplyRule(object, tree, scope, [&](VertexAttachment& attachment, const Point3& p) {
    MakeRigidOn(0, attachment, p, tree);
    return true;
  });
}

bool AttachmentSet::HasAttachmentsFor(const TriObject& object) const {
  return std::ssize(attachments) == object.NumPoints();
}

void AttachmentSet::BeginAttach(const Matrix3& transform, const TriObject& object, musc& tree) {
  objectTM = transform;
  // The sums must be taken back while the old attachments still stand, and only from the tree they
  // were added to, which the stamp tells.
  if (treeStamp == tree.stamp) RemoveLinkSums(tree);
  pointCount = object.NumPoints();
  // With an equal point count the attachments and the selection survive, and Reattach relies on
  // this to keep the links.
  if (!HasAttachmentsFor(object)) {
    attachments.assign(pointCount, {});
    pointSelection.SetSize(pointCount);
  }
  points.assign(object.Points().begin(), object.Points().end());
  // MarkAllLinksChanged sizes its bits by `linkCount`, so the count is set first.
  linkCount = tree.table.Count();
  MarkAllLinksChanged();
}

// Closes what BeginAttach opened. The sums are added last, from the finished attachments, and the
// stamp lets the next BeginAttach take them back.
void AttachmentSet::EndAttach(musc& tree) {
  attachState = AttachState::kAttached;
  treeStamp = tree.stamp;
  AddLinkSums(tree);
}

void AttachmentSet::Attach(const Matrix3& transform, const TriObject& object, musc& tree) {
  BeginAttach(transform, object, tree);
  AttachNearestLinks(&object, tree, PointScope::kAll);
  EndAttach(tree);
}

void AttachmentSet::Reattach(const Matrix3& transform, const TriObject& object, musc& tree) {
  if (!HasAttachmentsFor(object)) return Attach(transform, object, tree);
  BeginAttach(transform, object, tree);
  RecomputeAttachments(&object, tree, PointScope::kAll);
  EndAttach(tree);
}

// The grid is left as it is, so that a mesh taken down to few points and up again keeps its detail.
void AttachmentSet::AttachByGrid(const Matrix3& transform, const TriObject& object, musc& tree) {
  // The grid is built from the former attachments, so this must precede BeginAttach, which may
  // replace them. If they belong to another tree, the grid is cleared instead.
  if (grid.NeedsBuild()) treeStamp == tree.stamp ? grid.Build(*this) : grid.Clear();
  if (grid.CellsEmpty()) return Attach(transform, object, tree);

  BeginAttach(transform, object, tree);
  LinkFinder finder(LinksWhere(tree, [](const Link& link) { return link.tableIndex > 0; }));
  for (int i = 0; i < pointCount; ++i) {
    const Point3 p = points[i] * objectTM;
    std::array<int, 3> former;
    // The grid is asked with the point in object space, while the links are tested with `p`, which
    // `objectTM` has moved.
    const int found = grid.NearestLinks(points[i], former);
    const auto attachLike = [&](int index) { return AttachLike(index, attachments[i], p, tree); };
    // Former links are tried in order until one takes the point. If `found` is 2, the third entry
    // was never filled in and is not read.
    if (std::any_of(former.begin(), former.begin() + found, attachLike)) continue;
    if (!finder.AttachToCurve(attachments[i], p)) MakeRigidOn(0, attachments[i], p, tree);
  }
  EndAttach(tree);
}

}  // namespace vantor::carnelle
