// The whole tree in a scene file and in a settings file.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "skin/deform/links/link_tree.h"
#include "skin/deform/storage/stored_values.h"

namespace vantor::carnelle {
namespace {

// Saves and loads a link tree in two forms: a scene file holds chunks for the stamp, the root
// frame and the links, a settings file a link count and then the links' values. Loading creates no
// links; the tree must already have as many as the data, and they are overwritten in list order.
// Both loaders end in FinishLoading, which checks the stored indices before pointers, table and
// rest measures are derived from them. After a failed load some links may already hold new values.
constexpr ChunkId kStampChunk = 12802;
constexpr ChunkId kRootChunk = 12803;
constexpr ChunkId kLinkChunk = 12804;

/// Whether the links' indices are those of a tree listed depth first. In such a list the parents
/// alone fix all other neighbours, and a link's parent is on the path to the link before it.
bool FormsTree(const std::vector<Link>& links) {
  // The path holds the links from a root down to the link before. With parents none, 0, 1, 0 the
  // last link finds 0, 1, 2 on it, pops 2 and 1, and so becomes the next sibling of 1. A parent
  // that is out of range or comes later in the list is not on the path, which then runs empty and
  // fails, so the writes to `expected` stay in range.
  std::vector<TreeIndices> expected(links.size());
  std::vector<int> path;
  for (int index = 0; index < std::ssize(links); ++index) {
    const int parent = links[index].treeIndices.parent;
    int previous = kNoLink;
    while (!path.empty() && path.back() != parent) {
      previous = path.back();
      path.pop_back();
    }
    if (path.empty() && parent != kNoLink) return false;
    expected[index] = {.parent = parent, .previousSibling = previous};
    if (previous != kNoLink) expected[previous].nextSibling = index;
    if (previous == kNoLink && parent != kNoLink) expected[parent].firstChild = index;
    path.push_back(index);
  }
  return std::ranges::equal(links, expected, {}, &Link::treeIndices);
}

bool MuscleFits(const LinkMuscle& muscle, int linkCount) {
  const auto inTree = [&](int index) { return index >= 0 && index < linkCount; };
  const auto targetFits = [&](const MuscleTarget& target) {
    return std::ranges::all_of(target.attach, inTree, &VertexAttachment::linkIndex);
  };
  return inTree(muscle.linkIndex) &&
         std::ranges::all_of(muscle.sections, [&](const MuscleSection& section) {
           return std::ranges::all_of(section.targets, targetFits);
         });
}

}  // namespace

IOResult musc::save(ISave& out) const {
  out.WriteChunk(kStampChunk, stamp);
  out.WriteChunk(kRootChunk, rootTM);
  for (const Link& link : links) InChunk(out, kLinkChunk, [&] { return link.Save(out); });
  return out.Result();
}

IOResult musc::load(ILoad& in) {
  std::size_t loaded = 0;
  const IOResult result = in.ForEachChunk([&](ChunkId id) {
    if (id == kStampChunk) return in.Read(stamp);
    if (id == kRootChunk) {
      return ResultOf(Get(in, rootTM) && IsRigidFrame(Matrix44::FromMatrix3(rootTM)));
    }
    if (id != kLinkChunk) return IOResult::kOk;
    // One link chunk too many is an error here; one too few shows in the count below.
    return loaded < links.size() ? links[loaded++].Load(in) : IOResult::kError;
  });
  return ResultOf(Succeeded(result) && loaded == links.size() && FinishLoading());
}

bool musc::write_crn(ISave& file) {
  copy_node_names();
  return Put(file, static_cast<std::int32_t>(links.size())) &&
         std::ranges::all_of(links, [&](const Link& link) { return link.WriteCrn(file); });
}

bool musc::read_crn(ILoad& file) {
  std::int32_t count = 0;
  // The count is compared before a link is read, so a file for another number of links changes
  // none.
  return Get(file, count) && count == std::ssize(links) &&
         std::ranges::all_of(links, [&](Link& link) { return link.ReadCrn(file); }) &&
         FinishLoading();
}

bool musc::FinishLoading() {
  const int count = static_cast<int>(links.size());
  const auto fits = [&](const Link& link) { return MuscleFits(link.muscle, count); };
  if (!FormsTree(links) || !std::ranges::all_of(links, fits)) return false;
  relink_from_indices();
  table.Rebuild(root);
  box = {};
  move_active_first();
  index_muscles();
  for (Link& link : links) {
    // A link without a parent has no bone to measure and takes length 1.
    link.restLength = link.parent ? Length(link.restBone) : 1.0f;
    link.nodeScale = link.restNodeScale.value_or(1.0f);
    link.StoreRestBoneLength();
  }
  store_rest();
  for (Link& link : links) link.muscle.MeasureRest(table);
  ReblendWeights();
  return true;
}

}  // namespace vantor::carnelle
