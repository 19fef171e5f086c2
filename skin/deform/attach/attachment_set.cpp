// The set's upkeep, and rebuilding its points.

#include "skin/deform/attach/attachment_set.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <utility>

#include "host/scene/node.h"
#include "skin/deform/attach/point_sharing.h"
#include "skin/deform/links/link_deformer.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/strip_scale.h"

namespace vantor::carnelle {
namespace {

// `sign` is 1 to add and -1 to take back. Flexible points at distances 2, 3 and 4 on one link add
// 9 to its sum and 3 to its count. Both calls must see the same attachments, or the sums drift.
void AddToLinkSums(const std::vector<VertexAttachment>& attachments, musc& tree, int sign) {
  for (const VertexAttachment& attachment : attachments) {
    Link* link = attachment.IsFlexible() ? attachment.LinkIn(tree.table) : nullptr;
    if (!link) continue;
    link->distanceSum += static_cast<float>(sign) * attachment.distance;
    link->attachedCount += sign;
  }
}

/// Up to four points of one link, by their indices in the set.
struct FourPoints {
  std::array<std::size_t, kLaneCount> indices;
  int count = 0;

  /// True when that makes four.
  bool Add(std::size_t index) {
    // After true the caller has to call Clear, since a further Add would write past the array.
    indices[count++] = index;
    return count == kLaneCount;
  }
  void Clear() { count = 0; }

  /// Fills the empty lanes with copies of the last point, which are deformed and written as that
  /// point itself. False when no point waits.
  bool FillUpWithLast() {
    if (count == 0) return false;
    // With two points waiting, 7 and 9, the lanes become 7, 9, 9, 9. `count` stays 2.
    for (int lane = count; lane < kLaneCount; ++lane) indices[lane] = indices[count - 1];
    return true;
  }

  std::array<const VertexAttachment*, kLaneCount> Attachments(
      const std::vector<VertexAttachment>& all) const {
    return {&all[indices[0]], &all[indices[1]], &all[indices[2]], &all[indices[3]]};
  }
};

using Deformers = std::vector<std::optional<LinkDeformer>>;

/// One deformer for each changed link with a bone that holds flexible points, all made before any
/// point is. A large skin is taken to have points on every link, rather than looked through.
Deformers MakeDeformers(const std::vector<VertexAttachment>& attachments,
                        const BitArray& changedLinks, const musc& tree, DeformFlags flags,
                        bool shared) {
  const auto count = static_cast<std::size_t>(changedLinks.Size());
  Deformers deformers(count);
  // With the link stage off, all entries stay empty and Rebuild evaluates its points one by one.
  if (!flags.Has(DeformStage::kLinks)) return deformers;
  // When the work is shared, every link starts as needed and the loop below runs over an empty
  // span.
  std::vector<bool> needed(count, shared);
  for (const VertexAttachment& attachment :
       shared ? std::span<const VertexAttachment>() : std::span(attachments)) {
    if (attachment.IsFlexible() && changedLinks[attachment.linkIndex]) {
      needed[attachment.linkIndex] = true;
    }
  }
  // Each range writes only the entries at its own indices, so the threads need no lock.
  ForEachRange(count, 1, shared, [&](std::size_t begin, std::size_t end) {
    // Link 0 gets no deformer, and neither does a link without a parent; flexible points there
    // would go through Evaluate.
    for (std::size_t index = std::max<std::size_t>(begin, 1); index < end; ++index) {
      const Link* link = needed[index] && changedLinks[static_cast<int>(index)]
                             ? tree.table.Get(static_cast<int>(index))
                             : nullptr;
      if (link && link->parent) deformers[index].emplace(*link, flags).PrepareForManyPoints();
    }
  });
  return deformers;
}

/// What the points of one frame are rebuilt from.
struct Frame {
  // The members are references, so a Frame must not outlive the call that made it. Threads share
  // it and only read it.
  const std::vector<VertexAttachment>& attachments;
  const BitArray& changedLinks;
  const Deformers& deformers;
  const LinkTable& table;
  DeformFlags flags;
  const Matrix3& toObject;

  /// Rebuilds the points of changed links among [`begin`, `end`) into `points`, in object space.
  /// True when there were any.
  bool Rebuild(std::size_t begin, std::size_t end, std::span<Point3> points) const {
    // A link's points go four at a time; one that waits for three more keeps its place here.
    std::vector<FourPoints> waiting(deformers.size());
    const auto deformFour = [&](const LinkDeformer& deformer, const FourPoints& four) {
      const Point3x4 inObject =
          deformer.Deform(FourAttachments(four.Attachments(attachments))) * toObject;
      for (int lane = 0; lane < kLaneCount; ++lane) {
        // The indices all come from the caller's range, so ranges that run at the same time never
        // write the same point.
        points[four.indices[lane]] = Lane(inObject, lane);
      }
    };
    bool any = false;
    for (std::size_t i = begin; i < end; ++i) {
      const VertexAttachment& attachment = attachments[i];
      // Points of unchanged links keep what `points` holds from the last rebuild, so that array
      // must last from frame to frame.
      if (!changedLinks[attachment.AbsoluteIndex()]) continue;
      any = true;
      const LinkDeformer* deformer = attachment.IsFlexible() && deformers[attachment.linkIndex]
                                         ? &*deformers[attachment.linkIndex]
                                         : nullptr;
      if (!deformer) {
        points[i] = attachment.Evaluate(table, flags) * toObject;
      } else if (FourPoints& four = waiting[attachment.linkIndex]; four.Add(i)) {
        deformFour(*deformer, four);
        four.Clear();
      }
    }
    // Groups of one to three points are still waiting here and would otherwise keep their old
    // positions. Points wait only on links that have a deformer, so it can be dereferenced.
    for (std::size_t link = 0; link < waiting.size(); ++link) {
      if (waiting[link].FillUpWithLast()) deformFour(*deformers[link], waiting[link]);
    }
    return any;
  }
};

}  // namespace

// Takes attachments that are already made. The positions are not known yet, so all links are
// marked for the first Deform to rebuild every point.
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

// The copy counts as attached whatever the state of `other`. It adds nothing to the links' sums;
// that takes a call to AddLinkSums.
AttachmentSet::AttachmentSet(const AttachmentSet& other)
    : PointSet(other),
      attachments(other.attachments),
      treeStamp(other.treeStamp),
      linkCount(other.linkCount),
      changedLinks(other.changedLinks) {
  attachState = AttachState::kAttached;
}

// An empty set fits any tree.
bool AttachmentSet::Fits(const musc& tree) const {
  return std::ranges::all_of(attachments, [&](const VertexAttachment& attachment) {
    return attachment.LinkIn(tree.table) != nullptr;
  });
}

void AttachmentSet::AddLinkSums(musc& tree) const { AddToLinkSums(attachments, tree, 1); }

void AttachmentSet::RemoveLinkSums(musc& tree) const { AddToLinkSums(attachments, tree, -1); }

// Stores each flexible point, as its link now bends it, in the space of the link's parent;
// FromLocalOffsets turns that back into an attachment. A flexible point's link must have a parent
// here.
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
    // Evaluate reads the stored attachment before Compute overwrites it, as the argument is worked
    // out first.
    attachment.Compute(attachment.Evaluate(tree.table, DeformFlags{}), tree.table);
  }
}

void AttachmentSet::MarkAllLinksChanged() {
  changedLinks.SetSize(linkCount);
  changedLinks.SetAll();
}

// Adds to the bits already set, so changes from several calls gather until DeformInto clears them.
void AttachmentSet::MarkChangedLinks(const musc& tree) {
  FitLinkCount(tree);
  for (int index = 0; index < linkCount; ++index) {
    if (tree.changed[index]) changedLinks.Set(index);
  }
}

void AttachmentSet::FitLinkCount(const musc& tree) {
  linkCount = tree.table.Count();
  // After a change from 10 links to 12, an index may mean another link, so all 12 are marked. With
  // an equal count the bits stay.
  if (changedLinks.Size() != linkCount) MarkAllLinksChanged();
}

bool AttachmentSet::Deform(TriObject* object, const musc& tree, TimeValue, DeformFlags flags) {
  return DeformInto(object, tree, Inverse(objectTM), flags);
}

bool AttachmentSet::DeformWithRoot(TriObject* object, const musc& tree, TimeValue t,
                                   DeformFlags flags) {
  Node* root = tree.root ? tree.root->node : nullptr;
  // Without a root node this is `rootTM` itself, which cancels out below and leaves the same
  // result as Deform.
  const Matrix3 rootNow = root ? StripScale(root->GetNodeTM(t)) : tree.rootTM;
  // Takes out the root's present place and puts back the stored one. If the root has moved from x
  // = 2 to x = 10, a point at x = 13 goes to 5 before the step into object space.
  return DeformInto(object, tree, Inverse(rootNow) * tree.rootTM * Inverse(objectTM), flags);
}

bool AttachmentSet::DeformInto(TriObject* object, const musc& tree, const Matrix3& toObject,
                               DeformFlags flags) {
  FitLinkCount(tree);
  points.resize(attachments.size());
  const bool shared = WorthSharing(points.size());
  const Deformers deformers = MakeDeformers(attachments, changedLinks, tree, flags, shared);
  // The object may have fewer points than the set: with 100 attachments and 80 object points, 80
  // are written, and `points` still holds all 100.
  const std::span<Point3> objectPoints =
      object ? std::span(object->Points()).first(std::min(points.size(), object->Points().size()))
             : std::span<Point3>();
  // Several ranges may set this at once. True is the only value they store and no other data
  // depends on it, so relaxed order is enough.
  std::atomic<bool> anyRebuilt = false;
  const Frame frame{attachments, changedLinks, deformers, tree.table, flags, toObject};
  ForEachRange(points.size(), kPointsPerChunk, shared, [&](std::size_t begin, std::size_t end) {
    if (frame.Rebuild(begin, end, points)) anyRebuilt.store(true, std::memory_order_relaxed);
    // Unchanged points are copied too, so an object that does not yet hold the last result gets
    // all of it. A range from 64 to 128 with 80 object points copies 64 to 79.
    if (begin < objectPoints.size()) {
      std::copy(points.begin() + begin, points.begin() + std::min(end, objectPoints.size()),
                objectPoints.begin() + begin);
    }
  });
  // The ranges read these bits, so they are cleared only after the loop. A second call with
  // nothing marked rebuilds no point and returns false.
  changedLinks.ClearAll();
  return anyRebuilt;
}

}  // namespace vantor::carnelle
