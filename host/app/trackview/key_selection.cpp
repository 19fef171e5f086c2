/*
 * Finds the keys under a click or in a box and changes which are selected. Both ways ask the
 * tracks for hits through HitsIn() and hand them to ChangeSelection(), which makes the change one
 * undo step and redraws. ClickKey() works on one row, SelectKeysIn() on all the placed rows.
 */
#include "host/app/trackview/key_selection.h"

#include <map>

#include "host/scene/hold.h"

namespace vantor::app {
namespace {

constexpr int kClickRadius = 5;

using HitsByTrack = std::map<Control*, TrackHits>;

enum class Change { kReplace, kAdd, kRemove };

TrackHits HitsIn(const TrackEditor& editor, const PlacedRow& row, const Rect& box,
                 Flags<TrackHitFlag> flags) {
  TrackHits hits;
  row.track->HitTestTrack(hits, box, row.keys, editor.layout.time, flags);
  return hits;
}

void ChangeSelection(TrackEditor& editor, const HitsByTrack& hitsByTrack, Change change) {
  {
    const ScopedHold hold("Select Keys");
    if (change == Change::kReplace) {
      // Clears tracks that were not hit as well, since replacing applies across all the rows.
      for (const auto& track : editor.TracksWithSelectedKeys()) {
        track->SelectKeys({}, KeySelectFlag::kClearFirst);
      }
    }
    const auto flag = change == Change::kRemove ? KeySelectFlag::kDeselect : KeySelectFlag::kSelect;
    for (const auto& [track, hits] : hitsByTrack) track->SelectKeys(hits, flag);
  }
  editor.host.RedrawViews();
}

}  // namespace

Rect ClickBox(IPoint2 point) { return Rect::Around(point, kClickRadius, kClickRadius); }

KeyClick ClickKey(TrackEditor& editor, const PlacedRow& row, IPoint2 point, ModifierKeys keys) {
  // A plain row has its keys on its middle line, and all of its height should count.
  if (row.track->TrackHeight() == 1) point.y = row.keys.Center().y;
  const Rect box = ClickBox(point);
  // Selected keys are tried first, so that where keys overlap a click keeps to the selected one
  // and does not take its neighbour.
  const TrackHits selected =
      HitsIn(editor, row, box, {TrackHitFlag::kFirstHit, TrackHitFlag::kSelectedOnly});
  const bool wasSelected = !selected.empty();
  const TrackHits hits = wasSelected ? selected : HitsIn(editor, row, box, TrackHitFlag::kFirstHit);
  if (hits.empty()) return KeyClick::kMissed;

  // Alt on an unselected key changes nothing but still reports kDeselected.
  if (keys.alt || (keys.ctrl && wasSelected)) {
    if (wasSelected) ChangeSelection(editor, {{row.track, hits}}, Change::kRemove);
    return KeyClick::kDeselected;
  }
  // A selected key with several pieces is told which of them was taken hold of this time.
  if (!wasSelected || hits.front().kind != 0) {
    // A key that was selected already is added again, as replacing would drop the rest of the
    // selection.
    const Change change = keys.ctrl || wasSelected ? Change::kAdd : Change::kReplace;
    ChangeSelection(editor, {{row.track, hits}}, change);
  }
  row.track->SetCurrentKey(hits.front().index);
  return KeyClick::kSelected;
}

void SelectKeysIn(TrackEditor& editor, const Rect& box, ModifierKeys keys) {
  HitsByTrack hitsByTrack;
  // Up to 10 pixels each way counts as a click. The map then stays empty, so without Ctrl or Alt
  // everything is deselected.
  if (box.Width() > 2 * kClickRadius || box.Height() > 2 * kClickRadius) {
    for (const PlacedRow& row : editor.PlacedRows()) {
      // Rows that only touch the edge of the box are left out.
      if (row.keys.bottom <= box.top || row.keys.top >= box.bottom) continue;
      if (auto hits = HitsIn(editor, row, box, {}); !hits.empty()) hitsByTrack[row.track] = hits;
    }
  }
  ChangeSelection(editor, hitsByTrack,
                  keys.alt ? Change::kRemove : (keys.ctrl ? Change::kAdd : Change::kReplace));
}

}  // namespace vantor::app
