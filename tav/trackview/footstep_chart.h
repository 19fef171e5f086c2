// The footsteps' track as a chart: where its bands lie, and the times that it writes.
//
// The left foot's footsteps are blocks along the top band and the right foot's along the bottom
// one, each from its touch-down to its lift-off. The band between them holds the flights, in which
// neither foot is down. All of this is worked out here without drawing, so that the painting and
// the hit test agree.
#pragma once

#include <string>
#include <vector>

#include "host/geom/interval.h"
#include "host/geom/pixels.h"
#include "tav/motion/footsteps/leg_score.h"

namespace vantor::tav {

struct StepBands {
  Rect left;  ///< Drawn, and its blocks' full height.
  Rect right;
  Rect middle;         ///< The flights.
  int leftLabelY = 0;  ///< Top of the footstep numbers; the times stand a line above them.
  int rightLabelY = 0;
  Rect leftHit;  ///< Where a click takes a left block.
  Rect rightHit;
};

/// A line of labels above the numbers.
inline constexpr int kTimeLabelRise = 13;

StepBands StepBandsOf(const Rect& track, bool spanMode);

/// Which part of a block a click at `x` takes hold of.
enum class BlockGrip { kStart = 1, kEnd = 2, kWhole = 3 };

/// The nearest of the block's edges and its middle. A tie goes to the end, and else to the start.
BlockGrip BlockGripAt(int left, int right, int x);

/// A stretch of ticks, [start, end).
struct TickSpan {
  TimeValue start = 0;
  TimeValue end = 0;

  TimeValue Length() const { return end - start; }
  bool operator==(const TickSpan&) const = default;
};

/// Where both feet are down together.
std::vector<TickSpan> DoubleSupportSpans(const LegScore& left, const LegScore& right);

/// Where neither foot is down between two contacts of the left foot, and between two of the right.
std::vector<TickSpan> AirborneSpans(const LegScore& left, const LegScore& right);

/// Whole frames, as the labels write them.
std::string FramesText(TimeValue ticks);

}  // namespace vantor::tav
