/*
 * Answers questions about the tracks in the editor's rows and carries out the commands on them.
 * TracksWhere() builds each list of tracks, and Edit() runs a change on such a list in one hold,
 * commits it and redraws. The list is complete before Edit() starts, so deleting keys, say, does
 * not alter which tracks are reached. Copy() fills clip_, which pasting then reads.
 */
#include "host/app/trackview/track_editor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "host/scene/hold.h"

namespace vantor::app {

std::optional<PlacedRow> TrackEditor::RowAt(int y) const {
  for (const PlacedRow& row : PlacedRows()) {
    // The bottom edge is outside, so a y on the border of two rows belongs to only one of them.
    if (y >= row.keys.top && y < row.keys.bottom) return row;
  }
  return std::nullopt;
}

Tracks TrackEditor::TracksWhere(const std::function<bool(const Control&)>& wanted) const {
  Tracks tracks;
  for (const TrackRow& row : Rows()) {
    if (wanted(*row.track)) tracks.emplace_back(row.track);
  }
  return tracks;
}

Tracks TrackEditor::ChosenTracks() const {
  return TracksWhere([&](const Control& track) { return chosen.contains(&track); });
}

Tracks TrackEditor::TracksWithSelectedKeys() const {
  return TracksWhere([](const Control& track) { return track.SelectedKeyCount() > 0; });
}

std::optional<ValueAxis> TrackEditor::CurveAxis() const {
  std::optional<ValueRange> all;
  for (const auto& track : ChosenTracks()) {
    if (const auto own = track->GetFCurveExtents()) {
      // Ranges of 0 to 10 and -5 to 4 join into -5 to 10.
      all = all ? ValueRange{std::min(all->min, own->min), std::max(all->max, own->max)} : *own;
    }
  }
  return all ? std::optional(layout.AxisFor(*all)) : std::nullopt;
}

void TrackEditor::Edit(std::string undoName, const Tracks& tracks, const TrackEdit& edit) {
  {
    const ScopedHold hold(std::move(undoName));
    for (const auto& track : tracks) edit(*track);
    // Inside the hold, so that what the commit changes is undone together with the edit.
    Commit(tracks);
  }
  host.RedrawViews();
}

void TrackEditor::Commit(const Tracks& tracks) {
  for (const auto& track : tracks) track->CommitEdit(host.GetTime());
}

void TrackEditor::GoTo(TimeValue t) {
  const Interval range = host.GetAnimRange();
  // std::clamp needs its bounds in order; a range that ends before it starts yields its start.
  host.SetTime(std::clamp(t, range.start, std::max(range.start, range.end)));
  host.RedrawViews();
}

void TrackEditor::DeleteKeys(KeyScope scope) {
  Edit("Delete Keys", scope == KeyScope::kAll ? ChosenTracks() : TracksWithSelectedKeys(),
       [scope](Control& track) { track.DeleteKeys(scope); });
}

CommonKeyTime TrackEditor::SelectedKeysTime() const {
  CommonKeyTime all;
  for (const auto& track : TracksWithSelectedKeys()) {
    const CommonKeyTime own = track->SelectedKeysTime();
    // A track that reports kNone has no say. One mixed track, or two tracks with different times,
    // settles the answer as mixed.
    if (own.kind == CommonKeyTime::kNone) continue;
    if (own.kind == CommonKeyTime::kMixed) return own;
    if (all.kind == CommonKeyTime::kCommon && all.time != own.time) return {CommonKeyTime::kMixed};
    all = own;
  }
  return all;
}

void TrackEditor::MoveSelectedKeys(TimeValue t) {
  Edit("Move Keys", TracksWithSelectedKeys(), [t](Control& track) { track.MoveSelectedKeys(t); });
}

void TrackEditor::GoToKey(KeyDirection direction) {
  std::vector<TimeValue> times;
  for (const auto& track : ChosenTracks()) {
    if (const auto t = track->NextKeyTime(host.GetTime(), direction)) times.push_back(*t);
  }
  // The minimum below needs at least one time.
  if (times.empty()) return;
  // A track with no key that way wraps round; the nearest key that does lie that way comes first.
  const std::int64_t sign = direction == KeyDirection::kNext ? 1 : -1;
  // Going forwards from 100, keys at 120, 150 and 20 sort as (false, 20), (false, 50) and (true,
  // -80), so 120 wins. If every key lies behind, the farthest one back wins, which completes the
  // wrap.
  GoTo(std::ranges::min(times, {}, [&](TimeValue t) {
    const std::int64_t ahead = sign * (std::int64_t{t} - host.GetTime());
    return std::pair(ahead <= 0, ahead);
  }));
}

void TrackEditor::ResetRanges() {
  Edit("Reset Range", ChosenTracks(),
       [](Control& track) { track.SetTrackRange(kNever, RangeSource::kKeys); });
}

Tracks TrackEditor::CopySources() const {
  return TracksWhere([&](const Control& track) {
    return span.start < span.end && chosen.contains(&track) && track.CanCopyTrack();
  });
}

bool TrackEditor::CanCopy() const { return CopySources().size() == 1; }

void TrackEditor::Copy() {
  // With no source or several, the old clip stays.
  if (CanCopy()) clip_ = CopySources().front()->CopyTrack(span);
}

Tracks TrackEditor::PasteTargets() const {
  // With no clip there are no targets, so *clip_ is not read, either here or in Paste().
  if (!clip_ || span.IsEmpty()) return {};
  return TracksWhere([&](const Control& track) {
    return chosen.contains(&track) && track.CanPasteTrack(*clip_, span);
  });
}

void TrackEditor::Paste() {
  Edit("Paste Keys", PasteTargets(), [&](Control& track) {
    track.PasteTrack(*clip_, span, {PasteFlag::kIncludeStart, PasteFlag::kIncludeEnd});
  });
}

Tracks TrackEditor::TracksWithProperties() const {
  return TracksWhere([&](const Control& track) {
    return chosen.contains(&track) && track.TrackParamsKind() != TrackParams::kNone;
  });
}

bool TrackEditor::HasProperties() const { return !TracksWithProperties().empty(); }

void TrackEditor::OpenProperties() {
  // Of several candidates, the first in row order is opened.
  if (HasProperties()) TracksWithProperties().front()->EditTrackParams();
}

}  // namespace vantor::app
