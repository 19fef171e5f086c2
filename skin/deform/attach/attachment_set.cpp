// The set's upkeep, and rebuilding its points.

#include "skin/deform/attach/attachment_set.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/scene/node.h"
#include "skin/deform/links/link_deformer.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/strip_scale.h"

namespace vantor::carnelle {
namespace {

void AddToLinkSums(const std::vector<VertexAttachment>& attachments, musc& tree, int sign) {
  for (const VertexAttachment& attachment : attachments) {
    Link* link = attachment.IsFlexible() ? attachment.LinkIn(tree.table) : nullptr;
    if (!link) continue;
    link->distanceSum += static_cast<float>(sign) * attachment.distance;
    link->attachedCount += sign;
  }
}

}  // namespace

AttachmentSet::AttachmentSet(const Matrix3& transform, std::vector<VertexAttachment> loaded,
                             int stamp, int links)
    : attachments(std::move(loaded)), treeStamp(stamp), linkCount(links) {
  objectTM = transform;
  pointCount = static_cast<int>(attachments.size());
  points.resize(pointCount);
  pointSelection.SetSize(pointCount);
  attachState = AttachState::kAttached;
  MarkAllLinksChanged();
}

AttachmentSet::AttachmentSet(const AttachmentSet& other)
    : PointSet(other),
      attachments(other.attachments),
      treeStamp(other.treeStamp),
      linkCount(other.linkCount),
      changedLinks(other.changedLinks) {
  attachState = AttachState::kAttached;
}

bool AttachmentSet::Fits(const musc& tree) const {
  return std::ranges::all_of(attachments, [&](const VertexAttachment& attachment) {
    return attachment.LinkIn(tree.table) != nullptr;
  });
}

void AttachmentSet::AddLinkSums(musc& tree) const { AddToLinkSums(attachments, tree, 1); }

void AttachmentSet::RemoveLinkSums(musc& tree) const { AddToLinkSums(attachments, tree, -1); }

void AttachmentSet::ToLocalOffsets(const musc& tree) {
  for (VertexAttachment& attachment : attachments) {
    const Link* link = attachment.IsFlexible() ? attachment.LinkIn(tree.table) : nullptr;
    if (!link) continue;
    const Matrix3 toParent = Inverse(link->parent->world.ToMatrix3());
    attachment.SetLocalPoint(link->DeformPointBend(attachment) * toParent);
  }
}

void AttachmentSet::FromLocalOffsets(const musc& tree) {
  for (VertexAttachment& attachment : attachments) {
    if (!attachment.IsFlexible() || !attachment.LinkIn(tree.table)) continue;
    attachment.Compute(attachment.Evaluate(tree.table, DeformFlags{}), tree.table);
  }
}

void AttachmentSet::MarkAllLinksChanged() {
  changedLinks.SetSize(linkCount);
  changedLinks.SetAll();
}

void AttachmentSet::MarkChangedLinks(const musc& tree) {
  FitLinkCount(tree);
  for (int index = 0; index < linkCount; ++index) {
    if (tree.changed[index]) changedLinks.Set(index);
  }
}

void AttachmentSet::FitLinkCount(const musc& tree) {
  linkCount = tree.table.Count();
  if (changedLinks.Size() != linkCount) MarkAllLinksChanged();
}

bool AttachmentSet::Deform(TriObject* object, const musc& tree, TimeValue, DeformFlags flags) {
  return DeformInto(object, tree, Inverse(objectTM), flags);
}

bool AttachmentSet::DeformWithRoot(TriObject* object, const musc& tree, TimeValue t,
                                   DeformFlags flags) {
  Node* root = tree.root ? tree.root->node : nullptr;
  const Matrix3 rootNow = root ? StripScale(root->GetNodeTM(t)) : tree.rootTM;
  return DeformInto(object, tree, Inverse(rootNow) * tree.rootTM * Inverse(objectTM), flags);
}

bool AttachmentSet::DeformInto(TriObject* object, const musc& tree, const Matrix3& toObject,
                               DeformFlags flags) {
  FitLinkCount(tree);
  points.resize(attachments.size());
  std::vector<std::optional<LinkDeformer>> deformers(linkCount);
  const auto rebuild = [&](const VertexAttachment& attachment) {
    const int index = attachment.linkIndex;
    if (index > 0 && deformers[index]) return deformers[index]->Deform(attachment);
    const Link* link = attachment.LinkIn(tree.table);
    if (!link || index <= 0 || !flags.Has(DeformStage::kLinks)) {
      return attachment.Evaluate(tree.table, flags);
    }
    deformers[index].emplace(*link, flags).PrepareForManyPoints();
    return deformers[index]->Deform(attachment);
  };

  bool anyRebuilt = false;
  for (std::size_t i = 0; i < attachments.size(); ++i) {
    if (!changedLinks[attachments[i].AbsoluteIndex()]) continue;
    points[i] = rebuild(attachments[i]) * toObject;
    anyRebuilt = true;
  }
  changedLinks.ClearAll();
  if (object) {
    std::copy_n(points.begin(), std::min(points.size(), object->Points().size()),
                object->Points().begin());
  }
  return anyRebuilt;
}

}  // namespace vantor::carnelle
