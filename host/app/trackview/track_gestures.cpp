/*
 * Turns a press into the pair of closures that carry its drag through. BeginGesture chooses by
 * area, then by row and tool; a press that is complete in itself, such as a click on a name,
 * returns a default Gesture whose parts do nothing. Drags that change tracks go through HeldDrag,
 * which pairs a Measure of the mouse's way with a DragEdit and runs theHold from the first change
 * to the end. The closures keep a reference to the TrackEditor, so it must outlive the gesture,
 * while tracks, axis and ranges are taken at the press.
 */
#include "host/app/trackview/track_gestures.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "host/app/trackview/key_selection.h"
#include "host/scene/hold.h"
#include "host/scene/time_settings.h"

namespace vantor::app {
namespace {

constexpr int kDragThreshold = 3;  // Pixels; less is an unsteady click.
// Pixels on either side of a range's end within which a press takes that end.
constexpr int kRangeGrip = 6;
// Above 0, so that dragging past the pivot neither mirrors the keys nor lays them all on one time.
constexpr double kLeastScale = 0.01;

/// How far the mouse has come, in whatever the edit measures; 0 is no change.
using Measure = std::function<int(IPoint2)>;
using DragEdit = std::function<void(Control&, int amount)>;

/// An edit that follows the mouse and becomes one undo step.
Gesture HeldDrag(TrackEditor& editor, const std::string& undoName, const Tracks& tracks,
                 const Measure& measure, const DragEdit& edit) {
  // Shared, because move and finish are separate closures: a plain int captured by value would
  // give each its own amount, and finish would still see 0.
  const auto applied = std::make_shared<int>(0);  // The hold is open while this is not 0.
  const auto move = [=, &editor](IPoint2 point) {
    const int amount = measure(point);
    if (amount == *applied) return;
    // Stores the new amount and tests the old one: going from 0 to 160 opens the hold, going from
    // 160 to 320 finds it open.
    if (std::exchange(*applied, amount) == 0) theHold.Begin();
    // Back at the start the hold is dropped, so a release here leaves no undo step. Moving away
    // again opens a new one.
    if (amount == 0) {
      theHold.Cancel();
    } else {
      theHold.Restore();
      for (const auto& track : tracks) edit(*track, amount);
    }
    editor.host.RedrawViews(Redraw::kInteractive);
  };
  const auto finish = [=, &editor](bool accepted) {
    if (*applied == 0) return;
    // Commit needs the open hold, so it comes before Accept.
    if (accepted) editor.Commit(tracks);
    accepted ? theHold.Accept(undoName) : theHold.Cancel();
    editor.host.RedrawViews(Redraw::kEnd);
  };
  return {move, finish};
}

/// Ticks, in whole frames.
Measure TimeSince(const TrackEditor& editor, IPoint2 press) {
  // Once the threshold is passed, dragging stays true. After a press at x 100, 102 still measures
  // 0, 103 starts the drag, and a return to 101 is measured too. The axis is a copy, so a later
  // change of zoom or scroll does not alter the measure.
  return [axis = editor.layout.time, press, dragging = false](IPoint2 point) mutable {
    dragging |= std::abs(point.x - press.x) >= kDragThreshold;
    return dragging ? NearestFrame(double(axis.Time(point.x)) - axis.Time(press.x)) : 0;
  };
}

// A key between two frames keeps its offset, since the amount is in whole frames and not the
// result.
TimeMap Shift(TimeValue by) {
  return [by](TimeValue t) { return RoundToAxis(double(t) + by); };
}

/// What scales about `pivot` so that `grip` moves `by`; keys never change their order.
double ScaleFactor(TimeValue pivot, TimeValue grip, TimeValue by) {
  // With pivot 0 and grip 1600, moving by 800 gives 1.5; moving by -1600 would give 0 and is held
  // at kLeastScale. A grip on the pivot has no distance to divide by, so nothing scales.
  return grip == pivot ? 1 : std::max(1 + by / (double(grip) - pivot), kLeastScale);
}

TimeMap Scale(TimeValue pivot, TimeValue grip, TimeValue by) {
  return [pivot, factor = ScaleFactor(pivot, grip, by)](TimeValue t) {
    return NearestFrame(pivot + (double(t) - pivot) * factor);
  };
}

TimeValue FrameAt(const TrackEditor& editor, IPoint2 point) {
  return NearestFrame(editor.layout.time.Time(point.x));
}

Gesture Scrub(TrackEditor& editor, IPoint2 press) {
  const auto move = [&editor](IPoint2 point) { editor.GoTo(FrameAt(editor, point)); };
  // A click without a drag sets the time too. There is no finish, so a dropped scrub stays at the
  // time it reached.
  move(press);
  return {move};
}

void Toggle(TrackSet& set, const Control* track) {
  if (set.erase(track) == 0) set.insert(track);
}

void ClickName(TrackEditor& editor, const PlacedRow& row, IPoint2 point, ModifierKeys keys) {
  if (row.hasChildren && row.ExpanderRect().Contains(point)) {
    return Toggle(editor.collapsed, row.track);
  }
  // Without Ctrl the set is empty by now, so Toggle adds the row; clicking the one chosen row
  // keeps it chosen.
  if (!keys.ctrl) editor.chosen.clear();
  Toggle(editor.chosen, row.track);
}

Gesture BoxKeys(TrackEditor& editor, IPoint2 press, ModifierKeys keys) {
  editor.rubberBand = Rect::Spanning(press, press);
  return {[&editor, press](IPoint2 point) { editor.rubberBand = Rect::Spanning(press, point); },
          [&editor, keys](bool accepted) {
            // The band is taken away whether the drag is accepted or dropped. It holds a value
            // here because it was set at the press, so even a click that never moved selects with
            // the box of that one point.
            const Rect box = *std::exchange(editor.rubberBand, std::nullopt);
            if (accepted) SelectKeysIn(editor, box, keys);
          }};
}

Gesture DragKeys(TrackEditor& editor, IPoint2 press) {
  const bool scaling = editor.tool == TrackTool::kScale;
  const bool sliding = editor.tool == TrackTool::kSlide;
  // Keys scale about the current time, as it was at the press. A press on that very frame gives a
  // factor of 1.
  const TimeValue pivot = editor.host.GetTime();
  const TimeValue grip = FrameAt(editor, press);
  return HeldDrag(editor, scaling ? "Scale Keys" : (sliding ? "Slide Keys" : "Move Keys"),
                  editor.TracksWithSelectedKeys(), TimeSince(editor, press),
                  [=](Control& track, TimeValue by) {
                    Flags<MapFlag> flags = MapFlag::kSelected;
                    flags.Set(MapFlag::kSlide, sliding);
                    flags.Set(MapFlag::kBackwards, sliding && by < 0);  // Push what lies ahead.
                    track.MapKeys(scaling ? Scale(pivot, grip, by) : Shift(by), flags);
                  });
}

Gesture PressKeys(TrackEditor& editor, const PlacedRow& row, IPoint2 press, ModifierKeys keys) {
  // Must run before DragKeys, which gathers the tracks whose keys are selected after the click. A
  // key that was hit but not left selected begins no drag.
  const KeyClick click = ClickKey(editor, row, press, keys);
  if (click == KeyClick::kMissed) return BoxKeys(editor, press, keys);
  return click == KeyClick::kSelected ? DragKeys(editor, press) : Gesture{};
}

void AddOrDeleteKey(TrackEditor& editor, Control& track, TimeValue t, ModifierKeys keys) {
  const TimeValue now = editor.host.GetTime();
  editor.Edit(keys.alt ? "Delete Key" : "Add Key", {Pin(&track)}, [=](Control& edited) {
    // Tested first, so Alt together with Shift deletes.
    if (keys.alt) return edited.DeleteKeyAt(t);
    keys.shift ? edited.AddKey(now, t) : edited.AddKeyAtTime(t);
  });
}

Gesture MarkSpan(TrackEditor& editor, IPoint2 press) {
  // The old span is kept for a dropped drag. The new one starts as a single instant, and the
  // closure below reads its start only after this exchange.
  const Interval before = std::exchange(editor.span, Instant(FrameAt(editor, press)));
  return {[&editor, from = editor.span.start](IPoint2 point) {
            const TimeValue to = FrameAt(editor, point);
            // Lets the drag run either way: from 800 back to 320 marks 320 to 800.
            editor.span = {std::min(from, to), std::max(from, to)};
          },
          [&editor, before](bool accepted) {
            if (!accepted) editor.span = before;
          }};
}

Gesture StretchSpan(TrackEditor& editor, IPoint2 press) {
  const Interval span = editor.span;
  // An instant has no length to scale, so the drag needs a span that was marked before.
  if (span.start >= span.end) return {};
  const Measure measure = TimeSince(editor, press);
  const Gesture drag = HeldDrag(editor, "Scale Time", editor.ChosenTracks(), measure,
                                [span](Control& track, TimeValue by) {
                                  track.ScaleTimeSpan(span, ScaleFactor(span.start, span.end, by));
                                });
  return {[=, &editor](IPoint2 point) {
            // Works from the span saved at the press, not from the one on show, which has already
            // moved. For 0 to 1600 and a measure of 800 the end goes to 2400, by the same factor
            // that the tracks get.
            editor.span.end = Scale(span.start, span.end, measure(point))(span.end);
            drag.move(point);
          },
          [=, &editor](bool accepted) {
            if (!accepted) editor.span = span;
            drag.finish(accepted);
          }};
}

Gesture InsertTime(TrackEditor& editor, IPoint2 press) {
  return HeldDrag(editor, "Insert Time", editor.ChosenTracks(), TimeSince(editor, press),
                  [at = FrameAt(editor, press)](Control& track, TimeValue by) {
                    track.InsertTimeSpan(at, by);
                  });
}

/// The middle of a range moves it, and an end scales it about the other. With Shift the keys stay.
Gesture DragRange(TrackEditor& editor, Control& track, IPoint2 press, ModifierKeys keys) {
  const Interval range = track.GetTimeRange(KeyScope::kAll);
  if (range.IsEmpty()) return {};
  const int pastStart = press.x - editor.layout.time.X(range.start);
  const int pastEnd = press.x - editor.layout.time.X(range.end);
  // For a range drawn from x 300 to 500, presses from 294 to 506 count: up to 306 they take the
  // start, from 494 on the end, and between those the whole range.
  if (pastStart < -kRangeGrip || pastEnd > kRangeGrip) return {};

  const auto mapFor = [=](TimeValue by) {
    // The end is tested first, so on a range too short to tell its ends apart it wins over the
    // start.
    if (pastEnd >= -kRangeGrip) return Scale(range.start, range.end, by);
    return pastStart <= kRangeGrip ? Scale(range.end, range.start, by) : Shift(by);
  };
  return HeldDrag(editor, "Edit Range", {Pin(&track)}, TimeSince(editor, press),
                  [=](Control& edited, TimeValue by) {
                    const TimeMap map = mapFor(by);
                    if (!keys.shift)
                      return edited.MapKeys(map, {MapFlag::kAll, MapFlag::kRangeToo});
                    edited.SetTrackRange({map(range.start), map(range.end)}, RangeSource::kGiven);
                  });
}

Gesture DragHandle(TrackEditor& editor, IPoint2 press) {
  const auto values = editor.CurveAxis();
  if (!values) return {};
  // The first chosen track with a handle under the mouse takes the drag. The amount is in pixels
  // downwards and has no threshold, and the value axis stays as it was at the press, although the
  // curve changes.
  for (const auto& track : editor.ChosenTracks()) {
    TrackHits hits;
    track->HitTestFCurves(hits, ClickBox(press), editor.layout.Keys(), editor.layout.time, *values,
                          {TrackHitFlag::kHandles, TrackHitFlag::kFirstHit});
    if (hits.empty()) continue;
    return HeldDrag(
        editor, "Move Handle", {track}, [press](IPoint2 point) { return point.y - press.y; },
        [=](Control& edited, int down) { edited.DragFCurveKey(hits.front(), *values, down); });
  }
  return {};
}

Gesture PressRow(TrackEditor& editor, const PlacedRow& row, IPoint2 press, ModifierKeys keys) {
  // A press on a row that is already chosen keeps the whole choice, so that time can be stretched
  // or inserted on several tracks at once.
  if (!editor.chosen.contains(row.track)) editor.chosen = {row.track};
  switch (editor.tool) {
    case TrackTool::kAdd:
      AddOrDeleteKey(editor, *row.track, FrameAt(editor, press), keys);
      return {};
    case TrackTool::kSpan:
      return MarkSpan(editor, press);
    case TrackTool::kStretch:
      return StretchSpan(editor, press);
    case TrackTool::kInsert:
      return InsertTime(editor, press);
    case TrackTool::kRanges:
      return DragRange(editor, *row.track, press, keys);
    // Move, slide and scale; BeginGesture has dealt with the curves tool before.
    default:
      return PressKeys(editor, row, press, keys);
  }
}

}  // namespace

Gesture BeginGesture(TrackEditor& editor, IPoint2 point, ModifierKeys keys) {
  if (editor.layout.Ruler().Contains(point)) return Scrub(editor, point);
  // Scrolled rows may lie behind the ruler, so the area is checked before the row is used. The
  // corner above the names belongs to no area, and a press there does nothing.
  const std::optional<PlacedRow> row = editor.RowAt(point.y);
  if (editor.layout.Names().Contains(point)) {
    row ? ClickName(editor, *row, point, keys) : editor.chosen.clear();
    return {};
  }
  if (!editor.layout.Keys().Contains(point)) return {};
  if (editor.tool == TrackTool::kCurves) return DragHandle(editor, point);
  if (row) return PressRow(editor, *row, point, keys);
  // Below the last row the key tools can still start a box, while the others have no track to work
  // on.
  return EditsKeys(editor.tool) ? BoxKeys(editor, point, keys) : Gesture{};
}

}  // namespace vantor::app
