/*
 * Joins an existing motion with one generated from footsteps, either by merging the two under
 * `spliceRange` or by replacing all keys from a given time on. A splice generates a fresh motion,
 * merges the tracks that footsteps drive, then the upper body, and finally rebuilds the air
 * periods and step index. The range is shared state: it is widened at the motion's ends and
 * narrowed halfway through the merge, so the order of the merges decides which range each track
 * sees. Appending instead regenerates the steps around the seam.
 */
#include "tav/motion/editing/motion_splice.h"

#include <algorithm>
#include <array>

#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/footsteps/footstep_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/synthesis/motion_synthesis.h"

namespace vantor::tav {
namespace {

// Later than any key.
constexpr TimeValue kOpenEnd = 10'000'000;

// Old tracks are cleared first, so that the generated motion holds nothing but what these
// footsteps give.
void GenerateMotion(FigureRecord& generated, const FootstepSequence& steps) {
  FootCopy(generated.steps, steps);
  AniClearTracks(generated);
  AniRecomputeFromFootsteps(generated);
}

// A range that reaches an end of the motion also claims any stray keys beyond it.
void OpenRangeAtEnds(RangeSet& set, const FigureRecord& base) {
  if (set.ranges.empty()) return;
  auto& [start, end] = set.ranges.front();
  // For a motion from 10 to 100, a range of 60 to 100 becomes 60 to 10,000,000 and so takes in a
  // stray key at 130; one that starts at 10 or earlier starts at 0.
  if (end == base.endFrame) end = kOpenEnd;
  if (start <= FootStartFrame(base.steps)) start = 0;
}

// Both comparisons are strict, so a range that touches the first or last frame does not count as
// inside.
bool LiesInsideMotion(const RangeSet& set, const FigureRecord& base) {
  return !set.ranges.empty() && FootStartFrame(base.steps) < set.ranges.front().first &&
         set.ranges.front().second < base.endFrame;
}

// Cuts the first range down to what lies beyond the motion.
void NarrowRangeToGrowth(RangeSet& set, const FigureRecord& base) {
  if (set.ranges.empty()) return;
  auto& [start, end] = set.ranges.front();
  // For a motion from 10 to 100, an opened range from 60 is cut to start at 100, and a range of 0
  // to 40 is cut to end at 10.
  if (end >= base.endFrame) start = base.endFrame;
  if (start <= FootStartFrame(base.steps)) end = FootStartFrame(base.steps);
}

void FinishResult(FigureRecord& result) {
  AniBuildAirPeriods(result);
  FootRebuildStepIndex(result.steps);
}

}  // namespace

void AniSpliceStepMotion(FigureRecord& base, FigureRecord& generated, FigureRecord& result) {
  FootRebuildStepIndex(base.steps);
  GenerateMotion(generated, base.steps);
  FootCopy(result.steps, base.steps);
  result.endFrame = base.endFrame;
  for (const int side : kSides)
    CopyPivotPath(result.leg[side].end.pivots, base.leg[side].end.pivots);

  OpenRangeAtEnds(result.spliceRange, base);
  // Must be decided here, after the range has been opened and before the merge below can narrow
  // it.
  const bool inside = LiesInsideMotion(result.spliceRange, base);
  AniMergeStepTracks(base, generated, result);
  if (inside) {
    AniCopyUpperTracks(result, base);
  } else {
    AniMergeFreeTracks(base, generated, result);  // Under the range as narrowed above.
  }
  FinishResult(result);
}

void AniMergeStepTracks(const FigureRecord& base, const FigureRecord& generated,
                        FigureRecord& result) {
  RangeSet& ranges = result.spliceRange;
  MergeLegDistPath(base.legdistPath, generated.legdistPath, ranges, result.legdistPath);
  MergeFloatPath(base.pelvisPath, generated.pelvisPath, ranges, result.pelvisPath);
  for (const int side : kSides) {
    MergeLimbPath(base.leg[side].path, generated.leg[side].path, ranges, result.leg[side].path);
  }
  // A change wholly inside the motion leaves the route, turning and tail as the base has them;
  // only the tracks merged above take generated keys.
  if (LiesInsideMotion(ranges, base)) {
    result.path = base.path;
    CopyBodyRotPath(result.rotPath, base.rotPath);
    if (base.hasTail) CopyChainPath(result.tail.path, base.tail.path);
    return;
  }
  // From here on the range covers just the new stretch, so existing route, turning and tail keys
  // within the motion are kept. The change stays in `result` for whoever reads the range next.
  NarrowRangeToGrowth(ranges, base);
  MergeHorizontalPath(base.path, generated.path, ranges, result.path);
  RebuildHorizontalPath(result.path);
  MergeBodyRotPath(base.rotPath, generated.rotPath, ranges, result.rotPath);
  if (base.hasTail) MergeChainPath(base.tail.path, generated.tail.path, ranges, result.tail.path);
}

void AniMergeFreeTracks(const FigureRecord& base, const FigureRecord& generated,
                        FigureRecord& result) {
  const RangeSet& ranges = result.spliceRange;
  // With different numbers of arms there is nothing to pair them by, and the arms of `result` are
  // left alone.
  if (generated.numArms == base.numArms) {
    for (int side = 0; side < result.numArms; ++side) {
      MergeLimbPath(base.arm[side].path, generated.arm[side].path, ranges, result.arm[side].path);
    }
  }
  MergeHeadPath(base.headPath, generated.headPath, ranges, result.headPath);
  MergeChainPath(base.spine.path, generated.spine.path, ranges, result.spine.path);
}

void AniAppendStepMotion(FigureRecord& figure, FigureRecord& generated, TimeValue time) {
  FootstepSequence& steps = figure.steps;
  // The end frame comes first, followed by the generated keys; gait and air periods are then
  // derived from the joined motion.
  FootSetEndFrame(steps, figure);
  GenerateMotion(generated, steps);
  AniInsertTracksAt(figure, generated, time);
  FootComputeGait(steps);
  AniBuildAirPeriods(figure);

  std::array<int, kSideCount> contacts{}, footsteps{};
  SupportCode support{};
  FootKeyAt(steps, time, contacts, footsteps, support);
  steps.keyed.SetAll();
  // Regeneration starts at the earlier of the two feet's footsteps at `time`, so a step that spans
  // the seam is redone as well, and runs to the last footstep.
  figure.RegenerateSteps(std::ranges::min(footsteps), steps.Count() - 1, /*wholePivots=*/true);
}

void AniInsertTracksAt(FigureRecord& figure, const FigureRecord& source, TimeValue time) {
  ReplaceHorizontalPathFrom(figure.path, source.path, time);
  // The replaced keys change the curve, so the route is rebuilt at once.
  RebuildHorizontalPath(figure.path);
  ReplaceBodyRotPathFrom(figure.rotPath, source.rotPath, time);
  ReplaceLegDistPathFrom(figure.legdistPath, source.legdistPath, time);
  ReplaceFloatPathFrom(figure.pelvisPath, source.pelvisPath, time);
  ReplaceHeadPathFrom(figure.headPath, source.headPath, time);
  ReplaceChainPathFrom(figure.spine.path, source.spine.path, time);
  if (source.hasTail) ReplaceChainPathFrom(figure.tail.path, source.tail.path, time);
  for (const int side : kSides) {
    ReplaceLimbPathFrom(figure.leg[side].path, source.leg[side].path, time);
    // The loop runs over both sides, but a figure may have fewer arms than that.
    if (side < figure.numArms)
      ReplaceLimbPathFrom(figure.arm[side].path, source.arm[side].path, time);
  }
}

}  // namespace vantor::tav
