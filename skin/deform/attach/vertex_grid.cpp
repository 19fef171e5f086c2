/*
 * Bins points into a box of cells and tells which links the points nearest to a query belonged to.
 * Building has a fixed order: the points settle the box, the box its extents, the extents the cell
 * counts, and the counts the size of the array whose lists the entries then join. A query searches
 * its own cell first, and the distances found there decide which adjoining cells are searched too.
 * It locates cells by the box, extents and counts of the build, so none of these may change
 * without refilling the cells.
 */
#include "skin/deform/attach/vertex_grid.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "skin/deform/attach/attachment_set.h"

namespace vantor::carnelle {
namespace {

constexpr int kPointsPerCell = 25;
constexpr int kNoEntry = -1;

/// The thickness given to a flat box, as a share of its shorter side.
constexpr float kFlatThickness = 0.04f;

/// Cubic cells for an almost flat box would be countless and almost all empty. A grid gets no more
/// than this many cells a point, or the least limit if that is more.
constexpr double kMostCellsPerPoint = 4.0;
// Up to 1024 points this limit rules, since 4 * 1024 = 4096; beyond that the limit grows with the
// points.
constexpr double kLeastCellLimit = 4096.0;

/// The power of a cube root, as rounded when stored grids were sized.
constexpr double kCubeRootPower = 0.333333;

}  // namespace

/// The nearest entries seen so far. One more is kept than counted, and bounds the search.
class VertexGrid::Neighbours {
 public:
  struct Neighbour {
    float distance;
    int linkIndex;
  };

  /// Of equally near entries the later goes first.
  void Add(Neighbour entry) {
    int place = size_;
    while (place > 0 && slots_[place - 1].distance >= entry.distance) --place;
    // Only a full list can lead here, so everything kept is nearer and the entry is dropped.
    if (place == kSlots) return;
    size_ = std::min(size_ + 1, kSlots);
    // The size has already grown, so this frees the slot at `place`; in a full list it pushes out
    // the farthest entry.
    std::shift_right(slots_.begin() + place, slots_.begin() + size_, 1);
    slots_[place] = entry;
  }

  /// Whether entries beyond a cell face at this distance are worth looking at.
  bool Wants(float distance) const { return size_ < kSlots || distance < slots_.back().distance; }

  std::span<const Neighbour> Counted() const {
    return std::span(slots_).first(std::min(size_, kCounted));
  }

 private:
  static constexpr int kCounted = 12;
  static constexpr int kSlots = kCounted + 1;

  std::array<Neighbour, kSlots> slots_ = {};
  int size_ = 0;
};

void VertexGrid::Build(const AttachmentSet& set) {
  Clear();
  for (std::size_t i = 0; i < std::min(set.points.size(), set.attachments.size()); ++i) {
    // One infinite or NaN coordinate would spoil the box for every point. After a skip, an entry's
    // index no longer equals its point's index.
    if (!IsFinite(set.points[i])) continue;
    entries_.push_back({set.points[i], set.attachments[i].linkIndex});
    box_ += set.points[i];
  }
  // The grid still counts as needing a build here, as Clear left it.
  if (entries_.empty()) return;
  FixExtents();
  ChooseCellCounts();
  FillCells();
}

void VertexGrid::FixExtents() {
  extents_ = box_.Size();
  for (int axis = 0; axis < 3; ++axis) {
    if (extents_[axis] > 0.0f) continue;
    // A box of 10 by 0 by 5 gets a y extent of 0.04 * 5 = 0.2. For 10 by 0 by 0, y takes 0.4 from
    // the longer side, and z then 0.04 * 0.4 = 0.016, since it sees the new y. CellOf divides by
    // these extents, so none may stay zero.
    const auto [shorter, longer] = std::minmax(extents_[(axis + 1) % 3], extents_[(axis + 2) % 3]);
    extents_[axis] = kFlatThickness * (shorter > 0.0f ? shorter : longer);
    if (extents_[axis] <= 0.0f) extents_ = {1.0f, 1.0f, 1.0f};
  }
}

void VertexGrid::ChooseCellCounts() {
  const double dx = extents_.x, dy = extents_.y, dz = extents_.z;
  const std::size_t wantedCells = entries_.size() / kPointsPerCell + 1;
  const auto wanted = static_cast<double>(wantedCells);
  const double limit = std::max(kLeastCellLimit, kMostCellsPerPoint * std::ssize(entries_));
  const auto count = [&](double share) { return share < limit ? std::trunc(share + 1.0) : limit; };
  std::array<double, 3> counts;
  // Cubic cells have the cube root of dx * dy * dz / wanted as their side, and dy over that side
  // gives this formula. The other counts follow from one already rounded up: a cube with 1000
  // points wants 41 cells, but gets 4 along y, then 5 along x and 6 along z, 120 in all.
  counts[1] = count(std::pow(dy * dy * wanted / (dz * dx), kCubeRootPower));
  counts[0] = count(dx / dy * counts[1]);
  counts[2] = count(dz / dx * counts[0]);
  const auto total = [&] { return counts[0] * counts[1] * counts[2]; };
  if (total() > limit) {
    // Halving goes on down to `wanted`, not just to the limit. It ends because rounding up keeps
    // each count at 1 or more, and `wanted` is at least 1.
    while (total() > wanted) {
      double& most = *std::ranges::max_element(counts);
      most = std::ceil(most / 2.0);
    }
  }
  std::ranges::transform(counts, cellCounts_.begin(), [](double n) { return static_cast<int>(n); });
}

void VertexGrid::FillCells() {
  cellHeads_.assign(cellCounts_[0] * cellCounts_[1] * cellCounts_[2], kNoEntry);
  nextEntry_.resize(entries_.size());
  for (int entry = 0; entry < std::ssize(entries_); ++entry) {
    // Lists run from the latest entry back and Add puts the later of equals first, so within a
    // cell the older of two equally near points wins.
    nextEntry_[entry] = std::exchange(cellHeads_[IndexOf(CellOf(entries_[entry].position))], entry);
  }
  needsBuild_ = false;
}

VertexGrid::Cell VertexGrid::CellOf(const Point3& p) const {
  Cell cell = {};
  for (int axis = 0; axis < 3; ++axis) {
    // Negated so that a NaN coordinate also lands in cell 0.
    if (!(p[axis] > box_.min[axis])) continue;
    const auto count = static_cast<float>(cellCounts_[axis]);
    const float place = count * (p[axis] - box_.min[axis]) / extents_[axis];
    // Rounding can bring `place` up to `count` just inside the far side, so it is checked as well.
    // With 4 cells over 0 to 8, a coordinate of 5 gives 2.5 and so cell 2.
    const bool inside = p[axis] < box_.max[axis] && place < count;
    cell[axis] = inside ? static_cast<int>(place) : cellCounts_[axis] - 1;
  }
  return cell;
}

int VertexGrid::IndexOf(const Cell& cell) const {
  return (cell[0] * cellCounts_[1] + cell[1]) * cellCounts_[2] + cell[2];
}

void VertexGrid::CollectCell(const Cell& cell, const Point3& p, Neighbours& nearest) const {
  for (int entry = cellHeads_[IndexOf(cell)]; entry != kNoEntry; entry = nextEntry_[entry]) {
    nearest.Add({Distance(p, entries_[entry].position), entries_[entry].linkIndex});
  }
}

VertexGrid::Neighbours VertexGrid::NearestEntries(const Point3& p) const {
  const Cell centre = CellOf(p);
  Neighbours nearest;
  CollectCell(centre, p, nearest);
  Cell low = centre;
  Cell high = centre;
  for (int axis = 0; axis < 3; ++axis) {
    // Each face is judged by the entries of the centre cell alone: with 13 of them, the cell
    // beyond is searched only if the face is nearer than the 13th. Faces on the border of the box
    // have no cell beyond them.
    const auto wantsBeyond = [&](int face) {
      const float share = static_cast<float>(face) / static_cast<float>(cellCounts_[axis]);
      return face > 0 && face < cellCounts_[axis] &&
             nearest.Wants(std::abs(box_.min[axis] + share * extents_[axis] - p[axis]));
    };
    if (wantsBeyond(centre[axis])) --low[axis];
    if (wantsBeyond(centre[axis] + 1)) ++high[axis];
  }
  for (int x = low[0]; x <= high[0]; ++x) {
    for (int y = low[1]; y <= high[1]; ++y) {
      for (int z = low[2]; z <= high[2]; ++z) {
        if (const Cell cell{x, y, z}; cell != centre) CollectCell(cell, p, nearest);
      }
    }
  }
  return nearest;
}

int VertexGrid::NearestLinks(const Point3& p, std::array<int, 3>& links) const {
  // Without entries there are no cell heads to index. A grid marked stale still answers, from the
  // points it was built with.
  if (CellsEmpty()) return 0;
  const Neighbours nearest = NearestEntries(p);
  int found = 0;
  for (const auto& [distance, linkIndex] : nearest.Counted()) {
    // Indices are compared with their sign, so 5 and -5 count as two links.
    if (std::count(links.begin(), links.begin() + found, linkIndex) == 0)
      links[found++] = linkIndex;
    if (found == std::ssize(links)) break;
  }
  return found;
}

}  // namespace vantor::carnelle
