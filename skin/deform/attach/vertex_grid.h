// A memory of where an object's points were and which links they belonged to.
//
// When the mesh below the modifier changes, its new points ask the old ones nearby, and so inherit
// what the animator assigned by hand. The old points are binned in a uniform grid of about 25 a
// cell. A query looks no farther than the neighbouring cells, so it may miss or find nothing.

#pragma once

#include <array>
#include <vector>

#include "host/geom/box3.h"
#include "host/geom/point3.h"
#include "host/scene/chunk_stream.h"

namespace vantor::carnelle {

class AttachmentSet;

struct GridEntry {
  Point3 position;    ///< In object space.
  int linkIndex = 0;  ///< With the sign of the attachment.
};

class VertexGrid {
 public:
  using Cell = std::array<int, 3>;

  /// Records the set's `points`, which should be in the rest pose, and their links.
  void Build(const AttachmentSet& set);
  void Clear() { *this = {}; }

  /// Says that the attachments have changed since the grid was built.
  void MarkStale() { needsBuild_ = true; }

  bool CellsEmpty() const { return entries_.empty(); }
  bool NeedsBuild() const { return needsBuild_ || CellsEmpty(); }

  /// Writes the distinct link indices of the 12 old points nearest to the object-space point `p`,
  /// the nearest first and at most three, and returns how many.
  int NearestLinks(const Point3& p, std::array<int, 3>& links) const;

  /// The cell of `p`; outside the box, the nearest border cell.
  Cell CellOf(const Point3& p) const;

  const Point3& Extents() const { return extents_; }
  const Cell& CellCounts() const { return cellCounts_; }

  /// Raw data, inside a chunk of the caller's.
  [[nodiscard]] IOResult Save(ISave& save) const;
  [[nodiscard]] IOResult Load(ILoad& load);

 private:
  class Neighbours;

  void FixExtents();
  void ChooseCellCounts();
  void FillCells();
  int IndexOf(const Cell& cell) const;
  void CollectCell(const Cell& cell, const Point3& p, Neighbours& nearest) const;
  Neighbours NearestEntries(const Point3& p) const;

  Box3 box_;
  Point3 extents_;  ///< The size of the box, with some thickness where it has none.
  Cell cellCounts_ = {};
  std::vector<GridEntry> entries_;
  std::vector<int> cellHeads_;  ///< Per cell its latest entry, and
  std::vector<int> nextEntry_;  ///< per entry the one before it in its cell; -1 ends a list.
  bool needsBuild_ = true;
};

}  // namespace vantor::carnelle
