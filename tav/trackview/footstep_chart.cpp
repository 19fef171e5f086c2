/*
 * Works out the geometry and the time spans of the footstep chart from plain values, and keeps no
 * state. One part divides the track's rectangle into bands and tells which part of a block was
 * clicked. The other intersects the two feet's contacts, or the gaps between them, to find double
 * support and flight.
 */
#include "tav/trackview/footstep_chart.h"

#include <algorithm>
#include <cstdlib>

#include "host/scene/time_settings.h"

namespace vantor::tav {
namespace {

constexpr int kBandHeight = 27;
constexpr int kSpanModeBandHeight = 17;
/// How far the numbers stand above the band's bottom, and below its top.
constexpr int kRightLabelRise = 14;
constexpr int kLeftLabelDrop = 13;
/// A click is taken a little further into the track than the blocks are drawn.
constexpr int kHitShift = 5;

/// The ticks in which a foot is off the ground between two of its contacts.
std::vector<TickSpan> GapsOf(const LegScore& score) {
  std::vector<TickSpan> gaps;
  // Only gaps between neighbouring contacts count, so the time before the first and after the last
  // gives none. The contacts must be in time order. Contacts that just touch leave no gap.
  for (std::size_t i = 1; i < score.size(); ++i) {
    if (score[i - 1].End() < score[i].time) gaps.push_back({score[i - 1].End(), score[i].time});
  }
  return gaps;
}

}  // namespace

StepBands StepBandsOf(const Rect& track, bool spanMode) {
  const int h = spanMode ? kSpanModeBandHeight : kBandHeight;
  // For a track from 0 to 80 with the taller bands, the left band is 0 to 27, the middle 28 to 53
  // and the right 53 to 80. The hit areas are then 4 to 31 and 48 to 75.
  const int top = track.top - 1;
  const int bottom = track.bottom;
  StepBands bands;
  bands.left = {track.left, top + 1, track.right, top + h + 1};
  bands.right = {track.left, bottom - h, track.right, bottom};
  bands.middle = {track.left, bands.left.bottom + 1, track.right, bands.right.top};
  bands.leftLabelY = top + h - kLeftLabelDrop;
  bands.rightLabelY = bottom - kRightLabelRise;
  bands.leftHit = {track.left, top + kHitShift, track.right, top + h + kHitShift};
  bands.rightHit = {track.left, bottom - h - kHitShift, track.right, bottom - kHitShift};
  return bands;
}

BlockGrip BlockGripAt(int left, int right, int x) {
  const int toStart = std::abs(x - left);
  const int toEnd = std::abs(x - right);
  const int toMiddle = std::abs(x - (left + right) / 2);
  // On a block from 10 to 20, a click at 12 takes the start, 13 the whole and 18 the end. A block
  // without width always gives its end.
  if (toEnd <= toStart && toEnd <= toMiddle) return BlockGrip::kEnd;
  return toStart <= toMiddle ? BlockGrip::kStart : BlockGrip::kWhole;
}

std::vector<TickSpan> DoubleSupportSpans(const LegScore& left, const LegScore& right) {
  std::vector<TickSpan> spans;
  for (const FootstepInterval& a : left) {
    for (const FootstepInterval& b : right) {
      // Contacts of 0 to 20 and 15 to 35 give 15 to 20. Where they do not overlap the length is
      // zero or negative, and the pair is dropped.
      const TickSpan both{std::max(a.time, b.time), std::min(a.End(), b.End())};
      if (both.Length() > 0) spans.push_back(both);
    }
  }
  return spans;
}

std::vector<TickSpan> AirborneSpans(const LegScore& left, const LegScore& right) {
  std::vector<TickSpan> spans;
  const std::vector<TickSpan> rightGaps = GapsOf(right);
  for (const TickSpan& gap : GapsOf(left)) {
    for (const TickSpan& other : rightGaps) {
      const TickSpan neither{std::max(gap.start, other.start), std::min(gap.end, other.end)};
      if (neither.Length() > 0) spans.push_back(neither);
    }
  }
  return spans;
}

// The division drops any part of a frame.
std::string FramesText(TimeValue ticks) { return std::to_string(ticks / GetTicksPerFrame()); }

}  // namespace vantor::tav
