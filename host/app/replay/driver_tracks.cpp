// The driver's actions in the track view.

#include <QAction>
#include <algorithm>
#include <array>
#include <utility>

#include "host/app/dialogs/spinner_widget.h"
#include "host/app/replay/driver.h"
#include "host/app/trackview/track_sheet.h"
#include "host/app/trackview/track_view.h"
#include "host/app/window/main_window.h"
#include "host/scene/time_settings.h"

namespace vantor::app {
namespace {

/// With less, a pixel could not name a frame, or a click would hit the key next to it too.
constexpr int kLeastPixelsPerFrame = 7;
// Frames left visible on each side when ColumnsOf has to zoom: a drag from frame 10 to 20 fits the
// span -2 to 32.
constexpr int kFramesAround = 12;

// A row for the node's own controller goes by its name alone, and any other as node/track. Callers
// must pass names in just this form, which is also what TrackNames returns.
std::string PathOf(const TrackRow& row) {
  const bool isNodesOwn = row.track == &row.node->GetController();
  return isNodesOwn ? row.name : row.node->Name() + "/" + row.name;
}

/// Scrolls it into sight.
PlacedRow RowNamed(TrackView& view, std::string_view name) {
  for (const PlacedRow& row : view.Editor().PlacedRows()) {
    if (PathOf(row) != name) continue;
    const int scrolled = view.Editor().layout.scrollY;
    view.Sheet().Reveal(row.keys);
    // The row was placed before Reveal, which may have scrolled, so its old top is shifted by the
    // difference and the row is looked up again. A top of 300 with scrollY going from 0 to 120 is
    // now at 180.
    return *view.Editor().RowAt(row.keys.top + scrolled - view.Editor().layout.scrollY);
  }
  throw UserError("the track view has no track " + std::string(name));
}

/// Zooms, if need be, until both frames can be pointed at; returns their pixel columns.
std::array<int, 2> ColumnsOf(TrackView& view, float from, float to) {
  // A reference and not a copy, so that the columns computed at the end follow what FitSpan
  // changes in the layout.
  const TrackLayout& layout = view.Editor().layout;
  const auto column = [&](float frame) { return layout.time.X(TimeOfFrame(frame)); };
  const auto inSight = [&](float frame) {
    return layout.Keys().Contains(IPoint2{column(frame), layout.Keys().top});
  };
  const bool fineEnough = layout.time.pixelsPerTick * GetTicksPerFrame() >= kLeastPixelsPerFrame;
  // The view is left alone if the scale is fine enough and both frames are in sight. The order of
  // the two does not matter here, as a drag may run backwards in time.
  if (!fineEnough || !inSight(from) || !inSight(to)) {
    view.Sheet().FitSpan({TimeOfFrame(std::min(from, to) - kFramesAround),
                          TimeOfFrame(std::max(from, to) + kFramesAround)});
  }
  return {column(from), column(to)};
}

void DragIn(TrackView& view, IPoint2 from, IPoint2 to, ModifierKeys keys = {},
            DragEnd end = DragEnd::kRelease) {
  // The midpoint gives the widget a move on the way and not just one at the end. With equal ends,
  // all the events fall on one pixel, as in a click.
  const IPoint2 halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
  DragMouse(*view.Sheet().viewport(), std::array{from, halfway, to}, keys, end);
}

}  // namespace

TrackView& Driver::ReachTracks() {
  Reach();
  TrackView& view = window_.ShowTrackView();
  Settle();
  // Laying out and updating the tool bar come after Settle, so that the rows and the button states
  // that callers read next reflect the work that was pending.
  view.Sheet().LayOut();
  view.UpdateToolBar();
  return view;
}

std::vector<std::string> Driver::TrackNames() {
  std::vector<std::string> names;
  for (const TrackRow& row : ReachTracks().Editor().Rows()) {
    if (row.visible) names.push_back(PathOf(row));
  }
  return names;
}

void Driver::ChooseTracks(const std::vector<std::string>& tracks) {
  TrackView& view = ReachTracks();
  bool first = true;
  for (const std::string& name : tracks) {
    const Rect label = RowNamed(view, name).NameRect();
    const IPoint2 at{label.right - 1, label.Center().y};
    // The first click goes without Ctrl and the later ones with it, so that they add to the first
    // instead of replacing it. An empty list sends no click.
    DragIn(view, at, at, {.ctrl = !std::exchange(first, false)});
  }
  Settle();
}

void Driver::TrackButton(std::string_view name) {
  auto* action = ReachTracks().findChild<QAction*>(ToQt(name));
  if (action == nullptr) throw UserError("the track view has no button " + std::string(name));
  // Triggering a disabled action does nothing in Qt, so without this check the call would seem to
  // have worked.
  if (!action->isEnabled()) throw UserError("button " + std::string(name) + " is disabled");
  action->trigger();
  Settle();
}

void Driver::TrackDrag(std::string_view track, float fromFrame, float toFrame, TrackGrip grip) {
  TrackView& view = ReachTracks();
  const Rect row = RowNamed(view, track).keys;
  // Height runs from 0 at the row's top pixel to 1 at its last one: a row 20 pixels high with its
  // top at 100 gives y from 100 to 119. Values outside are clamped, so the press stays in the row.
  const int y = row.top + RoundToAxis(std::clamp(grip.height, 0.0f, 1.0f) * (row.Height() - 1));
  const auto [from, to] = ColumnsOf(view, fromFrame, toFrame);
  DragIn(view, {from, y}, {to, y}, grip.keys, grip.end);
  Settle();
}

void Driver::TrackBox(std::string_view track, float fromFrame, float toFrame, ModifierKeys keys) {
  TrackView& view = ReachTracks();
  const Rect row = RowNamed(view, track).keys;
  const auto [from, to] = ColumnsOf(view, fromFrame, toFrame);
  DragIn(view, {from, row.top}, {to, row.bottom - 1}, keys);
  Settle();
}

void Driver::CurveDrag(float frame, float value, int pixelsDown) {
  TrackButton("curves");
  // Reached again after the button, so that the layout is brought up to date before the curve axis
  // is read.
  TrackView& view = ReachTracks();
  const auto values = view.Editor().CurveAxis();
  if (!values) throw UserError("no chosen track has a curve");
  const IPoint2 at{ColumnsOf(view, frame, frame).front(), values->Y(value)};
  DragIn(view, at, at + IPoint2{0, pixelsDown});
  Settle();
}

void Driver::KeyTime(float frame) {
  SpinnerWidget& field = ReachTracks().KeyTimeField();
  if (!field.IsEnabled()) throw UserError("no key is selected");
  TypeText(field.Field(), QString::number(frame).toStdString());
  Settle();
}

void Driver::TrackShot(const std::filesystem::path& file) { SavePicture(ReachTracks(), file); }

}  // namespace vantor::app
