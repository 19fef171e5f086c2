// The footsteps in the track view: a block for each, from touch-down to lift-off, which the user
// selects whole or by either end, and the flights between them.
//
// A footstep's two keys are its touch-down and its lift-off. Key i of the track is footstep i's
// touch-down, or its lift-off while only that is selected; the keys from the count of footsteps
// on name no footstep and have no time of their own (0).

#include <algorithm>
#include <array>
#include <memory>

#include "host/geom/assertion.h"
#include "host/scene/time_settings.h"
#include "host/ui/canvas.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/resources/strings.h"
#include "tav/trackview/footstep_chart.h"
#include "tav/trackview/key_dots.h"

namespace vantor::tav {
namespace {

// Resource number of the bitmap that PaintFlights lays inside freeform flights.
constexpr int kFlightPattern = 202;
// Widest and highest hit box, in pixels, that still counts as a click. One 11 pixels wide is a
// dragged box and must hold things whole.
constexpr int kClickSize = 10;
/// The lift-off stands this far inside its block; the touch-down begins at the block's edge.
constexpr int kEndTextInset = 2;
// Pixels that must remain beside a label before it is drawn. PaintTimes and PaintGap leave out
// text that would not fit rather than let it run into its neighbours.
constexpr int kLeastTextRoom = 5;
constexpr int kTextGap = 4;
constexpr int kArrowLength = 7;
constexpr int kArrowRise = 7;
constexpr int kArrowHead = 3;

// The hex digits run blue, green, red, so the left foot is blue, the right one green and the
// flight outline yellow. The keyed shades are the pale ones.
constexpr Color kLeftFoot = Color::FromBgr(0xFF0000);
constexpr Color kLeftFootKeyed = Color::FromBgr(0xF0CAA6);
constexpr Color kRightFoot = Color::FromBgr(0x00FF00);
constexpr Color kRightFootKeyed = Color::FromBgr(0xC0DCC0);
constexpr Color kFlightOutline = Color::FromBgr(0x00FFFF);

// One box to paint or to hit. For a foot's contact, step is that footstep; for a flight it is the
// footstep before it, and previous stays null. The pointer leads into the sequence's own score, so
// blocks must not outlive a change to it.
struct Block {
  int step = 0;
  Rect box;
  /// The foot's contact before this one, whether in sight or not.
  const FootstepInterval* previous = nullptr;
};

/// The blocks of one leg that reach into `window`, in time order.
std::vector<Block> BlocksOf(const FootstepSequence& steps, int leg, const Rect& band,
                            const TimeAxis& time, Interval window) {
  std::vector<Block> blocks;
  // The early break below relies on the score being in time order. Contacts that only touch the
  // window's edge are kept, as both comparisons are strict.
  const LegScore& score = steps.score[leg];
  for (std::size_t i = 0; i < score.size(); ++i) {
    const FootstepInterval& contact = score[i];
    if (contact.End() < window.start) continue;
    if (contact.time > window.end) break;
    // The box's right edge is one pixel past the column of the lift-off, so that this column
    // belongs to the block. Code that needs the last column itself takes right - 1.
    blocks.push_back({contact.locindex,
                      {time.X(contact.time), band.top, time.X(contact.End()) + 1, band.bottom},
                      i > 0 ? &score[i - 1] : nullptr});
  }
  return blocks;
}

bool Inside(const Rect& outer, const Rect& inner) { return outer.Contains(inner); }

/// The flights after the footsteps, as boxes across `band`, each with the footstep before it.
std::vector<Block> FlightsOf(const FootstepSequence& steps, const Rect& band,
                             const TimeAxis& time) {
  std::vector<Block> flights;
  const TimeValue frame = GetTicksPerFrame();
  // Stops one short of the last footstep, which has no flight after it. With no footsteps or a
  // single one the loop does not run.
  for (int step = 0; step + 1 < steps.Count(); ++step) {
    TimeValue start = 0, end = 0;
    int next = 0;
    if (!FootSpanAfterStep(steps, step, start, end, next)) continue;
    // The box runs one frame beyond the span's end, plus a pixel for the exclusive right edge.
    // Flights are not cut to a window, unlike the blocks, so those out of sight are returned too.
    flights.push_back({step, {time.X(start), band.top, time.X(end + frame) + 1, band.bottom}});
  }
  return flights;
}

// Paints one row for a single call of PaintTrack. Most of its members are references to the
// caller's objects, so a painter must not be kept beyond that call. In span mode the times and end
// arrows are left out, while blocks, numbers and flights are still drawn.
class StepChartPainter {
 public:
  StepChartPainter(Canvas& canvas, const FootstepSequence& steps,
                   const FootstepTrackOptions& options, const TimeAxis& time, Interval window,
                   const StepBands& bands)
      : canvas_(canvas),
        steps_(steps),
        options_(options),
        time_(time),
        window_(window),
        bands_(bands) {}

  void Paint() {
    PaintLeg(kLeft, bands_.left, bands_.leftLabelY, kLeftFoot, kLeftFootKeyed);
    PaintLeg(kRight, bands_.right, bands_.rightLabelY, kRightFoot, kRightFootKeyed);
    // Comes after both legs, since a block painted later would fill over any of these times that
    // it overlaps.
    if (!options_.spanMode) PaintBothFeetTimes();
    PaintFlights();
  }

 private:
  Color TextColor(int step) const { return steps_.keyed[step] ? kBlack : kWhite; }

  void PaintLeg(int leg, const Rect& band, int labelY, Color bare, Color keyed) {
    for (const Block& block : BlocksOf(steps_, leg, band, time_, window_)) {
      const int step = block.step;
      // The fill is pale only for a footstep that has its motion and is not marked freeform, while
      // the text colour looks at the motion alone. A keyed freeform footstep thus gets the strong
      // fill with black text.
      const bool pale = steps_.keyed[step] && !steps_.freeform[step];
      canvas_.Rectangle(block.box, Pen{kBlack}, Brush{pale ? keyed : bare});
      if (steps_.Selected(step)) {
        // Painted without a brush, so the white frame replaces the black outline and leaves the
        // fill as it is.
        canvas_.Rectangle(block.box, Pen{kWhite}, kNoBrush);
        if (!options_.spanMode) PaintEndArrow(step, block.box);
      }
      if (!options_.spanMode) PaintTimes(step, block.box, labelY - kTimeLabelRise);
      CenterText(std::to_string(step), block.box.left, block.box.right - 1, labelY, TextColor(step),
                 Font::kBold);
      if (options_.gapLabels) PaintGap(block, labelY);
    }
  }

  void PaintEndArrow(int step, const Rect& box) {
    const bool start = steps_.startSelected[step], end = steps_.endSelected[step];
    // The caller has checked that the footstep is selected, so equal marks mean both ends. The
    // white frame shows that, and an arrow is needed only for a single end.
    if (start == end) return;
    const int y = box.bottom - kArrowRise;
    // For a lift-off with box.right at 50, the tip is at 49, the shaft starts at 42 and the back
    // of the head is at 46. A touch-down mirrors this from box.left.
    const int tip = end ? box.right - 1 : box.left;
    const int direction = end ? 1 : -1;
    canvas_.Line({tip - direction * kArrowLength, y}, {tip, y}, Pen{kWhite});
    const std::array<IPoint2, 3> head{{{tip, y},
                                       {tip - direction * kArrowHead, y - kArrowHead},
                                       {tip - direction * kArrowHead, y + kArrowHead}}};
    canvas_.Polygon(head, Pen{kWhite}, Brush{kWhite});
  }

  void PaintTimes(int step, const Rect& box, int y) {
    const FootstepInterval& contact = steps_.Contact(step);
    const Color color = TextColor(step);
    switch (options_.labelMode) {
      case StepLabels::kStarts:
        canvas_.Text({box.left, y}, FramesText(contact.time), color, Font::kLabel);
        break;
      case StepLabels::kStartsAndEnds: {
        const std::string start = FramesText(contact.time);
        // The lift-off is the first tick after the contact, so the label names the last tick
        // within it.
        const std::string end = FramesText(contact.End() - 1);
        canvas_.Text({box.left, y}, start, color, Font::kLabel);
        const int startWidth = canvas_.TextExtent(start, Font::kLabel).x;
        const int endWidth = canvas_.TextExtent(end, Font::kLabel).x;
        // The touch-down is drawn in any case, the lift-off only where both fit. Texts 12 and 14
        // pixels wide need a block of 12 + 14 + 4 + 5 = 35 pixels; the second then starts at 35 -
        // 1 - 2 - 14 = 18, six pixels after the first one ends.
        if (box.Width() - kLeastTextRoom >= startWidth + endWidth + kTextGap) {
          canvas_.Text({box.right - 1 - kEndTextInset - endWidth, y}, end, color, Font::kLabel);
        }
        break;
      }
      case StepLabels::kDurations:
        CenterText(FramesText(contact.dur), box.left, box.right - 1, y, color, Font::kLabel);
        break;
      case StepLabels::kDoubleSupport:
        break;
    }
  }

  // From the foot's previous lift-off, which may lie before the window; the foot's first
  // footstep counts from 0 and from the window's left edge.
  void PaintGap(const Block& block, int y) {
    const FootstepInterval& contact = steps_.Contact(block.step);
    const Rect& box = block.box;
    const TimeValue previousEnd = block.previous ? block.previous->End() : 0;
    // Only the room for the text is measured from the window's edge here; the gap itself still
    // counts from time 0. A first touch-down at frame 30 therefore reads 30 even when the view
    // begins at frame 20.
    const int previousRight = block.previous ? time_.X(previousEnd) : time_.X(window_.start);
    const TimeValue gap = contact.time - previousEnd;
    // A foot that lands at time 0, or at the very tick its last contact ended, has no gap to show.
    if (gap <= 0 || contact.time == window_.start) return;
    const std::string text = FramesText(gap);
    const int room = box.left - previousRight;
    if (room - kLeastTextRoom < canvas_.TextExtent(text, Font::kLabel).x) return;
    CenterText(text, previousRight, box.left, y, kBlack, Font::kLabel);
  }

  void PaintBothFeetTimes() {
    const int y = bands_.leftLabelY - kTimeLabelRise;
    if (options_.labelMode == StepLabels::kDoubleSupport) {
      for (const FootstepInterval& left : steps_.score[kLeft]) {
        const Color color = TextColor(left.locindex);
        // Left contacts are passed one at a time, so that each span found can take the text colour
        // of the left footstep it belongs to.
        for (const TickSpan& both : DoubleSupportSpans({left}, steps_.score[kRight])) {
          PaintSpanText(both, y, color);
        }
      }
    }
    if (options_.airborneLabels) {
      for (const TickSpan& flight : AirborneSpans(steps_.score[kLeft], steps_.score[kRight])) {
        PaintSpanText(flight, y, kBlack);
      }
    }
  }

  void PaintSpanText(const TickSpan& span, int y, Color color) {
    // The spans come from the whole score, so those wholly outside the window are dropped here.
    // One that reaches in is still centred on its full length, and its text may fall out of sight.
    if (span.end < window_.start || span.start > window_.end) return;
    CenterText(FramesText(span.Length()), time_.X(span.start), time_.X(span.end), y, color,
               Font::kLabel);
  }

  void PaintFlights() {
    // The brushes below hold a bare pointer to this surface, so it has to live until the loop is
    // done. Without resources the pointer is null and the brush gets no pattern.
    const std::unique_ptr<Surface> pattern =
        Resources() ? Resources()->LoadBitmap(kFlightPattern) : nullptr;
    for (const Block& flight : FlightsOf(steps_, bands_.middle, time_)) {
      // The mark sits on the footstep before the flight: a marked flight is filled, any other only
      // outlined.
      if (steps_.freeform[flight.step]) {
        canvas_.Rectangle(flight.box, kNoPen,
                          Brush{kFlightOutline, Brush::Style::kSolid, pattern.get()});
      } else {
        canvas_.Rectangle(flight.box, Pen{kFlightOutline}, kNoBrush);
      }
    }
  }

  void CenterText(const std::string& text, int left, int right, int y, Color color, Font font) {
    const int width = canvas_.TextExtent(text, font).x;
    canvas_.Text({(left + right) / 2 - width / 2, y}, text, color, font);
  }

  Canvas& canvas_;
  const FootstepSequence& steps_;
  const FootstepTrackOptions& options_;
  const TimeAxis& time_;
  const Interval window_;
  const StepBands& bands_;
};

/// A hit test's question, and the answers so far.
struct StepHits {
  TrackHits& hits;
  const Rect& box;
  Flags<TrackHitFlag> flags;

  IPoint2 Center() const { return box.Center(); }
  bool IsClick() const { return box.Width() <= kClickSize && box.Height() <= kClickSize; }
  /// True when the test is to stop.
  bool Add(int step, int kind) {
    hits.push_back({step, kind});
    return flags.Has(TrackHitFlag::kFirstHit);
  }
};

// A click takes the flight under it; a box, those that it holds whole.
void HitFlights(StepHits& query, const FootstepSequence& steps, const StepBands& bands,
                const TimeAxis& time) {
  // Flights carry no selection, so a test for selected things finds none.
  if (query.flags.Has(TrackHitFlag::kSelectedOnly)) return;
  const IPoint2 center = query.Center();
  if (query.IsClick() && (center.y < bands.middle.top || center.y >= bands.middle.bottom)) return;
  for (const Block& flight : FlightsOf(steps, bands.middle, time)) {
    const bool taken = query.IsClick() ? center.x >= flight.box.left && center.x < flight.box.right
                                       : Inside(query.box, flight.box);
    if (taken && query.Add(flight.step, 0)) return;
  }
}

// A click takes the end of a block that it is nearest to, or the whole; a box, whole blocks.
void HitBlocks(StepHits& query, const FootstepSequence& steps, const StepBands& bands,
               const TimeAxis& time, Interval window) {
  const IPoint2 center = query.Center();
  const bool click = query.IsClick();
  for (const int leg : {kLeft, kRight}) {
    // These bands differ from the ones that are painted. The left foot is tried first, so where
    // both would match, a first-hit test answers with the left.
    const Rect& band = leg == kLeft ? bands.leftHit : bands.rightHit;
    if (click && (center.y < band.top || center.y >= band.bottom)) continue;
    for (const Block& block : BlocksOf(steps, leg, band, time, window)) {
      const bool selected = steps.Selected(block.step);
      if (query.flags.Has(TrackHitFlag::kSelectedOnly) && !selected) continue;
      // A click passes over this filter, so it can take an end of a footstep that is already
      // selected. A dragged box adds only unselected ones when asked to.
      if (!click && query.flags.Has(TrackHitFlag::kUnselectedOnly) && selected) continue;
      // The last column of the block, which a click may still take.
      const int right = block.box.right - 1;
      if (click) {
        if (center.x < block.box.left || center.x > right) continue;
        if (query.Add(block.step, static_cast<int>(BlockGripAt(block.box.left, right, center.x))))
          return;
      } else if (Inside(query.box, block.box) &&
                 query.Add(block.step, static_cast<int>(BlockGrip::kWhole))) {
        return;
      }
    }
  }
}

}  // namespace

int FootstepTrackController::KeyCount() const {
  // Two for each footstep, though only the first half of the indices name one. Ten footsteps give
  // 20 keys, and SelectKeys ignores hits from 10 on.
  return HasFigure() ? 2 * Steps().Count() : kNoKeys;
}

std::optional<TimeValue> FootstepTrackController::NextKeyTime(TimeValue t,
                                                              KeyDirection direction) const {
  if (!HasFigure() || Steps().Empty()) return std::nullopt;
  // The queries work on t, which is this method's own copy.
  direction == KeyDirection::kNext ? FootNextStartAfter(Steps(), t)
                                   : FootPrevStartBefore(Steps(), t);
  return t;
}

int FootstepTrackController::SelectedKeyCount() const {
  if (!HasFigure()) return 0;
  const FootstepSequence& steps = Steps();
  int count = 0;
  for (int step = 0; step < steps.Count(); ++step) {
    // A footstep selected whole counts twice: one whole and one taken by its touch-down make
    // three.
    count += steps.startSelected[step] + steps.endSelected[step];
  }
  return count;
}

void FootstepTrackController::SetCurrentKey(int index) {
  if (HasFigure() && assert1(index < KeyCount())) currentKey_ = index;
}

Interval FootstepTrackController::GetTimeRange(KeyScope scope) const {
  if (!HasFigure()) return kNever;
  if (scope == KeyScope::kAll) return master_->footstepRange;
  const std::optional<StepRange> selected = SelectedSteps(Steps());
  if (!selected) return kNever;
  // One unbroken stretch: with footsteps 2 and 5 selected it runs from the touch-down of 2 to the
  // lift-off of 5, whatever lies between.
  return {Steps().Contact(selected->first).time, Steps().Contact(selected->last).End()};
}

void FootstepTrackController::SetTrackRange(Interval range, RangeSource source) {
  if (!HasFigure()) return;
  master_->PutUndoRecord(UndoScope::kFootstepRange);
  // A range set from anywhere but the keys is marked as overridden. When the keys are the source,
  // the range passed in is ignored and worked out again from the footsteps.
  master_->footstepRangeOverridden = source != RangeSource::kKeys;
  if (source == RangeSource::kKeys) {
    master_->UpdateFootstepRange();
  } else {
    master_->footstepRange = range;
  }
  NotifyDependents();
}

bool FootstepTrackController::PaintTrack(Canvas& canvas, const Rect& track, const Rect& paint,
                                         const TimeAxis& time, Flags<TrackPaintFlag>) {
  if (!HasFigure()) return false;
  // The bands are a temporary that the painter holds by reference. It lives until the end of this
  // statement, so Paint must be called within it; a painter kept in a variable would refer to
  // bands that are gone.
  StepChartPainter(canvas, Steps(), trackOptions, time, PaintedTimes(time, paint),
                   StepBandsOf(track, trackOptions.spanMode))
      .Paint();
  return true;
}

void FootstepTrackController::HitTestTrack(TrackHits& hits, const Rect& hit, const Rect& track,
                                           const TimeAxis& time, Flags<TrackHitFlag> flags) {
  if (!HasFigure()) return;
  const StepBands bands = StepBandsOf(track, trackOptions.spanMode);
  StepHits query{hits, hit, flags};
  if (trackOptions.spanMode) return HitFlights(query, Steps(), bands, time);
  // The window spans the full width of the track, not just the hit box, so the block tests decide
  // what is taken.
  HitBlocks(query, Steps(), bands, time, PaintedTimes(time, track));
}

void FootstepTrackController::SelectKeys(std::span<const TrackHit> hits,
                                         Flags<KeySelectFlag> flags) {
  if (!HasFigure()) return;
  FootstepSequence& steps = Steps();
  const auto isStep = [&](const TrackHit& hit) {
    return hit.index >= 0 && hit.index < steps.Count();
  };
  if (trackOptions.spanMode) {
    // A mark changes what the next regeneration makes, so it is undone with the motion.
    master_->PutUndoRecord(UndoScope::kMotion);
    if (flags.Has(KeySelectFlag::kSelect)) {
      for (const TrackHit& hit : hits) {
        if (!isStep(hit)) continue;
        // Each hit flips the mark, so a flight listed twice ends as it began. The spans are
        // brought up to date after each flip, before the next hit reads its mark. The clear and
        // deselect flags have no effect in this mode.
        steps.freeform.Set(hit.index, !steps.freeform[hit.index]);
        FootUpdateFreeformSpans(steps);
      }
    }
    master_->UpdateFootstepOpButtons();
    return;
  }
  master_->PutUndoRecord(UndoScope::kKeySelection);
  if (flags.Has(KeySelectFlag::kClearFirst)) ClearStepSelection(steps);
  // Sets both ends at once, so it replaces what was selected before: taking the end of a footstep
  // that was selected whole leaves only its lift-off. The whole grip is neither kStart nor kEnd
  // and sets both.
  const auto choose = [&](int step, int kind) {
    steps.startSelected.Set(step, kind != static_cast<int>(BlockGrip::kEnd));
    steps.endSelected.Set(step, kind != static_cast<int>(BlockGrip::kStart));
  };
  for (const TrackHit& hit : hits) {
    if (!isStep(hit) || hit.kind < static_cast<int>(BlockGrip::kStart) ||
        hit.kind > static_cast<int>(BlockGrip::kWhole)) {
      continue;
    }
    // Deselecting comes first, so with both flags given the footstep ends up selected by the grip
    // of this hit alone.
    if (flags.Has(KeySelectFlag::kDeselect)) SelectStep(steps, hit.index, false);
    if (flags.Has(KeySelectFlag::kSelect)) choose(hit.index, hit.kind);
  }
  // One footstep taken by an end takes every selected footstep by the same end.
  if (flags.Has(KeySelectFlag::kSelect) && hits.size() == 1 && isStep(hits.front())) {
    // With footsteps 3 and 4 selected whole, adding 5 by its touch-down leaves all three selected
    // by their touch-downs, ready to be moved alike.
    for (int step = 0; step < steps.Count(); ++step) {
      if (steps.Selected(step)) choose(step, hits.front().kind);
    }
  }
  master_->UpdateFootstepOpButtons();
  NotifyDependents();
  Host().RedrawViews();
}

}  // namespace vantor::tav
