// The points about which a foot rolls.
//
// While a foot is down, its lowest point stays fixed on the ground: first a heel corner, later the
// tip of a toe. Each change of that point depends on the one before, so the changes are found once,
// frame by frame, and kept in time order. Any frame can then be posed without replaying the step.

#pragma once

#include <vector>

#include "host/geom/interval.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

class MotionStream;
struct FigureRecord;

/// Contact indices below 0 are the heel corners of the sole; from 0 on they are toes.
inline constexpr int kFirstSoleCorner = -1;
inline constexpr int kSecondSoleCorner = -2;

struct Pivot {
  TimeValue frame = 0;  ///< In force from this time on.
  int step = 0;         ///< Index of the contact in its leg's score.
  int contact = 0;      ///< A toe, or a sole corner.
  int link = 0;         ///< The toe link whose tip touches; 0 for a corner.
  Vec4 position;        ///< Where it touches, in figure space.
};

/// One leg's pivots, by non-decreasing frame.
using PivotPath = std::vector<Pivot>;

void CopyPivotPath(PivotPath& dst, const PivotPath& src);
void ClearPivotPath(PivotPath& path);

/// Inserts in time order, ahead of any pivot with the same frame.
void InsertPivot(PivotPath& path, const Pivot& pivot);

/// Removes the pivots of contact `step` and gives the closed time range that they covered. When no
/// pivot belongs to that contact or a later one, both ends are the figure's end frame.
void RemoveStepPivots(const FigureRecord& figure, PivotPath& path, int step, TimeValue& first,
                      TimeValue& last);

/// The last pivot at or before `frame`, else the first. An empty path leaves `out` as it is.
void FindPivotAt(const PivotPath& path, Pivot& out, TimeValue frame);

/// `dst` becomes the pivots of steps `firstStep..lastStep`, with frames and steps counted from 0.
void ExtractPivotSpan(const PivotPath& src, PivotPath& dst, int firstStep, int lastStep);

/// Fails the stream, and leaves the path empty, when the count is not backed by data or a contact
/// does not exist.
void ReadPivotPath(PivotPath& path, MotionStream& stream);
void WritePivotPath(const PivotPath& path, MotionStream& stream);

}  // namespace vantor::tav
