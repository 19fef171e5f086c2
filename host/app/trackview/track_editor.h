// What the track view holds and the commands that it offers, apart from any widget.
//
// Key commands work on the selected keys of all tracks. Commands on a span of time work on the
// chosen tracks: those whose rows were clicked. Each command is one undo step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/app/trackview/track_layout.h"
#include "host/app/trackview/track_rows.h"
#include "host/scene/control.h"
#include "host/scene/reference.h"
#include "host/ui/interface.h"

namespace vantor::app {

enum class TrackTool { kMove, kSlide, kScale, kAdd, kSpan, kStretch, kInsert, kRanges, kCurves };

constexpr bool EditsKeys(TrackTool tool) { return tool <= TrackTool::kAdd; }
constexpr bool UsesSpan(TrackTool tool) {
  return tool == TrackTool::kSpan || tool == TrackTool::kStretch;
}

/// Pinned, because an edit may rebuild the nodes that own them.
using Tracks = std::vector<Pin<Control>>;
using TrackEdit = std::function<void(Control&)>;

class TrackEditor {
 public:
  explicit TrackEditor(Interface& host) : host(host) {}

  /// Listed anew each time; they hold until the scene changes.
  std::vector<TrackRow> Rows() const { return ListTracks(host.GetScene(), collapsed); }
  std::vector<PlacedRow> PlacedRows() const { return layout.Place(Rows()); }
  std::optional<PlacedRow> RowAt(int y) const;
  Tracks ChosenTracks() const;
  Tracks TracksWithSelectedKeys() const;
  /// Fits the chosen tracks' curves; nothing when none of them has one.
  std::optional<ValueAxis> CurveAxis() const;

  /// Runs `edit` on each track and ends it, as one undo step.
  void Edit(std::string undoName, const Tracks& tracks, const TrackEdit& edit);
  /// Lets each track finish what was done to it. The hold must still be open.
  void Commit(const Tracks& tracks);
  void GoTo(TimeValue t);

  void DeleteKeys(KeyScope scope);
  CommonKeyTime SelectedKeysTime() const;
  void MoveSelectedKeys(TimeValue t);
  void GoToKey(KeyDirection direction);
  void ResetRanges();

  bool CanCopy() const;
  void Copy();
  bool CanPaste() const { return !PasteTargets().empty(); }
  void Paste();
  /// The clip's code belongs to a plug-in, so it must go before that is unloaded.
  void ForgetClip() { clip_.reset(); }

  bool HasProperties() const;
  void OpenProperties();

  Interface& host;
  TrackLayout layout;
  TrackTool tool = TrackTool::kMove;
  TrackSet chosen;
  TrackSet collapsed;
  Interval span;                   ///< Of the span tools; empty until one is marked.
  std::optional<Rect> rubberBand;  ///< While keys are being boxed.

 private:
  Tracks TracksWhere(const std::function<bool(const Control&)>& wanted) const;
  Tracks CopySources() const;
  Tracks PasteTargets() const;
  Tracks TracksWithProperties() const;

  std::unique_ptr<TrackClipBase> clip_;
};

}  // namespace vantor::app
