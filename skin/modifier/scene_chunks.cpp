// The modifier and its objects' attachments in a scene file. The host stores the references.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "skin/deform/storage/stored_values.h"
#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {
namespace {

constexpr ChunkId kSettingsChunk = 0x2701;
constexpr ChunkId kModifierChunk = 0x2703;
constexpr ChunkId kTreeChunk = 0x2704;

constexpr ChunkId kSetHeadChunk = 0x2501;
constexpr ChunkId kTransformChunk = 0x2502;
constexpr ChunkId kPointChunk = 0x2503;
constexpr ChunkId kObjectChunk = 0x2504;
constexpr ChunkId kGridChunk = 0x2505;

bool Within(int value, int least, int most) { return least <= value && value <= most; }

/// Reads the chunks of this level, and those inside `container` alike.
IOResult ForEachChunkOf(ILoad& load, ChunkId container, const auto& read) {
  return load.ForEachChunk(
      [&](ChunkId id) { return id == container ? load.ForEachChunk(read) : read(id); });
}

bool LoadSettings(ILoad& load, SkinMod& skin, int& linkCount) {
  std::uint32_t deformBits = 0, displayBits = 0;
  std::int32_t linkToRoot = 0;
  if (!Get(load, skin.sectionIntervals, skin.keyPoints, skin.sectionPoints, deformBits, displayBits,
           linkToRoot, linkCount, skin.refCount)) {
    return false;
  }
  skin.deformFlags = DeformFlags::FromBits(deformBits);
  skin.displayFlags = Flags<DisplayFlag>::FromBits(displayBits);
  skin.linkObjectsToRoot = linkToRoot != 0;
  // A file may hold the most points rounded up to a multiple of the keys.
  return Within(skin.sectionIntervals, 1, kMaxSectionIntervals) &&
         Within(skin.keyPoints, 1, kMaxKeyPoints) &&
         Within(skin.sectionPoints, 1, kMaxSectionPoints + kMaxKeyPoints) &&
         Within(linkCount, 0, kMaxLinks) && Within(skin.refCount, 0, kMaxLinks);
}

std::unique_ptr<musc> LoadTree(ILoad& load, int linkCount) {
  auto tree = std::make_unique<musc>();
  if (linkCount == 0 || !CanHold(load, linkCount, sizeof(Matrix44)) || !tree->alloc(linkCount) ||
      !Succeeded(tree->load(load))) {
    return nullptr;
  }
  tree->default_group_names();
  return tree;
}

/// The object's transform when it was attached. Deformed points go back into the object's space
/// through its inverse, so that too must keep within a skin's numbers.
bool IsUsableObjectTransform(const Matrix3& transform) {
  return stored::Storable(transform) && stored::Storable(Inverse(transform));
}

/// One object's chunks, before they are checked against the tree.
struct StoredSet {
  int stamp = 0;
  int pointCount = 0;
  std::optional<Matrix3> transform;
  std::vector<VertexAttachment> attachments;
  VertexGrid grid;

  IOResult Read(ILoad& load, ChunkId id) {
    switch (id) {
      case kSetHeadChunk:
        return load.Remaining() == 0 ? IOResult::kOk : load.Read(stamp, pointCount);
      case kTransformChunk:
        return ResultOf(Get(load, transform.emplace()) && IsUsableObjectTransform(*transform));
      case kPointChunk:
        return std::ssize(attachments) < pointCount ? attachments.emplace_back().Load(load)
                                                    : IOResult::kOk;
      case kGridChunk:
        return grid.Load(load);
      default:
        return IOResult::kOk;
    }
  }
};

void SaveSet(ISave& save, const AttachmentSet& set) {
  save.WriteChunk(kSetHeadChunk, set.treeStamp, static_cast<std::int32_t>(set.attachments.size()));
  save.WriteChunk(kTransformChunk, set.objectTM);
  for (const VertexAttachment& attachment : set.attachments) {
    InChunk(save, kPointChunk, [&] { return attachment.Save(save); });
  }
}

}  // namespace

IOResult SkinMod::Save(ISave& save) {
  const int linkCount = linkTree ? linkTree->table.Count() : 0;
  {
    const ScopedChunk chunk(save, kModifierChunk);
    save.WriteChunk(kSettingsChunk, sectionIntervals, keyPoints, sectionPoints, deformFlags.Bits(),
                    displayFlags.Bits(), std::int32_t{linkObjectsToRoot}, linkCount, refCount);
    if (linkCount > 0) InChunk(save, kTreeChunk, [&] { return linkTree->save(save); });
  }
  return save.Result();
}

IOResult SkinMod::Load(ILoad& load) {
  int linkCount = 0;
  const IOResult result = ForEachChunkOf(load, kModifierChunk, [&](ChunkId id) {
    if (id == kSettingsChunk) return ResultOf(LoadSettings(load, *this, linkCount));
    if (id == kTreeChunk) return ResultOf((linkTree = LoadTree(load, linkCount)) != nullptr);
    return IOResult::kOk;
  });
  return ResultOf(Succeeded(result) && linkCount == (linkTree ? linkTree->table.Count() : 0));
}

IOResult SkinMod::SaveObjectData(ISave& save, LocalModData& localData) {
  auto& data = static_cast<SkinModData&>(localData);
  const AttachmentSet* set = data.attachmentSet.get();
  const bool attached = set && linkTree && set->treeStamp == linkTree->stamp;
  if (attached) PrepareForSaving(data);
  ISave own;
  {
    const ScopedChunk chunk(own, kObjectChunk);
    set ? SaveSet(own, *set) : static_cast<void>(own.WriteChunk(kSetHeadChunk));
    if (attached && !set->grid.CellsEmpty()) {
      InChunk(own, kGridChunk, [&] { return set->grid.Save(own); });
    }
  }
  // A mesh may hold points farther out than any number that a load takes. Such a set is not
  // stored: the save fails, and the file that was there stays whole.
  ILoad readBack(own.Bytes());
  std::unique_ptr<LocalModData> copy;
  if (!Succeeded(own.Result()) || !Succeeded(LoadObjectData(readBack, copy))) {
    return IOResult::kError;
  }
  return save.Write(own.Bytes().data(), own.Bytes().size());
}

// The file has the grid, and the attachments in the form that `deformFlags` implies.
void SkinMod::PrepareForSaving(SkinModData& data) {
  AttachmentSet& set = *data.attachmentSet;
  const bool needsGrid = !set.attachments.empty() && set.grid.NeedsBuild();
  if (!needsGrid && data.localOffsets == IsRigid()) return;
  data.GoToRest(*linkTree);
  data.HoldAsLocalOffsets(IsRigid(), *linkTree);
  if (needsGrid) set.grid.Build(set);
  // The links and points that are drawn have to leave the rest pose.
  NotifyChanged(kPartSelection);
}

IOResult SkinMod::LoadObjectData(ILoad& load, std::unique_ptr<LocalModData>& localData) {
  if (!localData) localData = std::make_unique<SkinModData>();
  auto& data = static_cast<SkinModData&>(*localData);
  data.deformValidity = kForever;
  data.skipInputChange = true;

  StoredSet stored;
  const IOResult result =
      ForEachChunkOf(load, kObjectChunk, [&](ChunkId id) { return stored.Read(load, id); });
  if (!Succeeded(result) || std::ssize(stored.attachments) != stored.pointCount) {
    return IOResult::kError;
  }
  // Without a tree nothing of the set is kept, and it may still hold the form of a skin that was
  // rigid when its tree was lost.
  if (!linkTree || !stored.transform) return IOResult::kOk;
  // A skin that bends holds its flexible points on their curves, a rigid one as local offsets.
  if (!IsRigid() && !std::ranges::all_of(stored.attachments, &VertexAttachment::IsAlongItsCurve)) {
    return IOResult::kError;
  }

  data.attachmentSet = std::make_unique<AttachmentSet>(
      *stored.transform, std::move(stored.attachments), stored.stamp, linkTree->table.Count());
  data.attachmentSet->grid = std::move(stored.grid);
  data.localOffsets = IsRigid();
  return ResultOf(stored.stamp != linkTree->stamp || data.attachmentSet->Fits(*linkTree));
}

}  // namespace vantor::carnelle
