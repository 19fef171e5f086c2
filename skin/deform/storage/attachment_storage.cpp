// A point's attachment and an object's grid in a scene file.

#include <cstdint>
#include <utility>

#include "skin/deform/attach/vertex_attachment.h"
#include "skin/deform/attach/vertex_grid.h"
#include "skin/deform/storage/stored_values.h"

namespace vantor::carnelle {
namespace {

constexpr ChunkId kAttachmentChunk = 2440;

constexpr std::size_t kStoredEntrySize = sizeof(std::int32_t) + 3 * sizeof(float);

/// Cells take memory but no room in the file, so its length does not bound them.
constexpr double kMostStoredCells = 1 << 24;

bool AreCellsUsable(const VertexGrid::Cell& counts, const Point3& extents) {
  double cells = 1.0;
  for (int axis = 0; axis < 3; ++axis) {
    if (counts[axis] < 1 || extents[axis] <= 0.0f) return false;
    cells *= counts[axis];
  }
  return cells <= kMostStoredCells;
}

}  // namespace

IOResult VertexAttachment::Save(ISave& save) const {
  return save.WriteChunk(kAttachmentChunk, linkIndex, distance, angle, u);
}

IOResult VertexAttachment::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkId id) {
    return id == kAttachmentChunk ? ResultOf(Get(load, linkIndex, distance, angle, u))
                                  : IOResult::kOk;
  });
}

IOResult VertexGrid::Save(ISave& save) const {
  Put(save, static_cast<std::int32_t>(entries_.size()), cellCounts_, extents_, box_.min, box_.max);
  for (const GridEntry& entry : entries_) Put(save, entry.linkIndex, entry.position);
  return save.Result();
}

IOResult VertexGrid::Load(ILoad& load) {
  Clear();
  VertexGrid read;
  std::int32_t count = 0;
  if (!Get(load, count, read.cellCounts_, read.extents_, read.box_.min, read.box_.max) ||
      !CanHold(load, count, kStoredEntrySize)) {
    return IOResult::kError;
  }
  if (count == 0) return IOResult::kOk;
  if (!AreCellsUsable(read.cellCounts_, read.extents_)) return IOResult::kError;
  read.entries_.resize(count);
  for (GridEntry& entry : read.entries_) {
    if (!Get(load, entry.linkIndex, entry.position)) return IOResult::kError;
  }
  read.FillCells();
  *this = std::move(read);
  return IOResult::kOk;
}

}  // namespace vantor::carnelle
