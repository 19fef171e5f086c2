/*
 * Keeps a leg's pivots sorted by frame, and edits or searches them by time or by step. Insertion
 * preserves the order on which the binary searches depend, while the step operations scan from the
 * front and leave the remaining pivots in their order.
 */
#include "tav/motion/limbs/pivot_path.h"

#include <algorithm>
#include <iterator>

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

void CopyPivotPath(PivotPath& dst, const PivotPath& src) { dst = src; }

void ClearPivotPath(PivotPath& path) { path.clear(); }

void InsertPivot(PivotPath& path, const Pivot& pivot) {
  path.insert(std::ranges::lower_bound(path, pivot.frame, {}, &Pivot::frame), pivot);
}

void RemoveStepPivots(const FigureRecord& figure, PivotPath& path, int step, TimeValue& first,
                      TimeValue& last) {
  const auto begin = std::ranges::find_if(path, [step](const Pivot& p) { return p.step >= step; });
  const auto end =
      std::find_if(begin, path.end(), [step](const Pivot& p) { return p.step != step; });
  first = begin == path.end() ? figure.endFrame : begin->frame;
  // If only later steps have pivots, the first of them at 40, nothing is erased and the range is
  // empty: `first` is 40 and `last` 39.
  last = end == path.end() ? figure.endFrame : end->frame - 1;
  path.erase(begin, end);
}

void FindPivotAt(const PivotPath& path, Pivot& out, TimeValue frame) {
  if (path.empty()) return;
  // Among equal frames this settles on the last. With pivots at 10 and 20, frame 15 gives the one
  // at 10, and so does frame 5.
  const auto after = std::ranges::upper_bound(path, frame, {}, &Pivot::frame);
  out = after == path.begin() ? *after : *std::prev(after);
}

void ExtractPivotSpan(const PivotPath& src, PivotPath& dst, int firstStep, int lastStep) {
  // Collected apart from `dst`, which may therefore be `src` itself.
  PivotPath span;
  std::ranges::copy_if(src, std::back_inserter(span), [&](const Pivot& pivot) {
    return firstStep <= pivot.step && pivot.step <= lastStep;
  });
  const TimeValue start = span.empty() ? 0 : span.front().frame;
  for (Pivot& pivot : span) {
    pivot.frame -= start;
    pivot.step -= firstStep;
  }
  dst = std::move(span);
}

}  // namespace vantor::tav
