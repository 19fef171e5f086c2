/*
 * Draws the whole track view afresh from the editor, which it does not change. A TrackPainter
 * takes the axis, the key area and the rows once, drops the rows out of sight, and paints from
 * back to front: names, ground, ruler, then rows or curves, and last the time mark and the rubber
 * band. The steps share one surface and its clip, and several set the clip for themselves, so a
 * step that is moved or added must make sure of its own. Drawing goes partly through the surface
 * and partly through its QPainter, onto the same picture.
 */
#include "host/app/trackview/track_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/theme.h"
#include "host/scene/time_settings.h"

namespace vantor::app {
namespace {

constexpr QColor kGround{0x9C, 0xA1, 0xA9};
constexpr QColor kChosenRow{0xB0, 0xBC, 0xCC};
constexpr QColor kGridLine{0, 0, 0, 26};
constexpr QColor kOutOfRange{0, 0, 0, 48};
constexpr QColor kSpanTint{0x1F, 0x6C, 0xC8, 90};
constexpr QColor kTimeMark{0xE0, 0x58, 0x30};
constexpr QColor kSelectedName{0xF0, 0xC0, 0x50};
constexpr Color kRangeBar{0x20, 0x22, 0x26};
constexpr int kLeastLabelSpacing = 44;
constexpr int kLabelGap = 4;  ///< Between a ruler's tick and its label.

/// The least of 1, 2, 5, 10, 20... frames that leaves room for a label.
std::int64_t FramesPerLabel(const TimeAxis& axis) {
  // At 3 pixels a frame a label needs 14.7 frames, so every 20th frame gets one. The search below
  // ends only because TrackLayout keeps the scale above 0.
  const double frames = kLeastLabelSpacing / (double(axis.pixelsPerTick) * GetTicksPerFrame());
  for (std::int64_t decade = 1;; decade *= 10) {
    for (const int multiple : {1, 2, 5}) {
      if (multiple * decade >= frames) return multiple * decade;
    }
  }
}

class TrackPainter {
 public:
  TrackPainter(const TrackEditor& editor, ImageSurface& surface)
      : editor_(editor), surface_(surface), painter_(surface.Painter()) {
    // The member initialisers have filled rows_ and keys_ by now. Rows scrolled out of sight are
    // dropped here, so the steps below need not check for them.
    std::erase_if(rows_, [&](const PlacedRow& row) {
      return row.keys.bottom <= keys_.top || row.keys.top >= keys_.bottom;
    });
  }

  void Paint() {
    painter_.fillRect(ToQt(surface_.Bounds()), theme::kWindow);
    PaintNames();
    // Reaches up to 0 to take in the ruler, but keeps the ground and the labels off the names.
    surface_.SetClip({keys_.left, 0, keys_.right, keys_.bottom});
    PaintGround();
    PaintRuler();
    editor_.tool == TrackTool::kCurves ? PaintCurves() : PaintRows();
    // The rows and the curves leave narrower clips behind; without this the time mark would be cut
    // to the last row painted.
    surface_.SetClip({keys_.left, 0, keys_.right, keys_.bottom});
    painter_.fillRect(axis_.X(editor_.host.GetTime()), 0, 1, keys_.bottom, kTimeMark);
    if (const auto& box = editor_.rubberBand) {
      surface_.Rectangle(*box, {kBlack, 1, Pen::Style::kDotted}, kNoBrush);
    }
  }

 private:
  bool IsChosen(const PlacedRow& row) const { return editor_.chosen.contains(row.track); }

  /// The columns of `span`, as far as they are in sight, within the rows of `band`.
  Rect Across(Interval span, const Rect& band) const {
    // Far-off times, such as the kEarliestTime that PaintGround passes, stop at the edges instead
    // of giving huge rectangles. The limit lies just past the right edge, so what begins beyond it
    // stays out of sight.
    const auto x = [&](TimeValue t) { return std::clamp(axis_.X(t), 0, keys_.right + 1); };
    // The extra pixel keeps a span of a single instant visible.
    return {x(span.start), band.top, x(span.end) + 1, band.bottom};
  }

  void PaintNames() {
    surface_.SetClip(editor_.layout.Names());
    painter_.fillRect(ToQt(editor_.layout.Names()), theme::kField);
    painter_.setFont(QFont());
    for (const PlacedRow& row : rows_) {
      if (IsChosen(row)) painter_.fillRect(ToQt(row.NameRect()), theme::kAccent.darker(135));
      if (row.hasChildren) PaintExpander(row);
      QRect line = ToQt(row.ExpanderRect());
      // Starts after the expander's place even where no arrow is drawn, so the names of one depth
      // line up. QRect's right() is the last pixel inside, hence the 1.
      line.setCoords(line.right() + 1, line.top(), keys_.left - 4, line.bottom());
      painter_.setPen(row.node->Selected() ? kSelectedName : theme::kText);
      const QString name =
          painter_.fontMetrics().elidedText(ToQt(row.name), Qt::ElideMiddle, line.width());
      painter_.drawText(line, Qt::AlignVCenter, name);
    }
  }

  void PaintExpander(const PlacedRow& row) {
    // Keeps whatever DrawChevron sets on the painter from reaching the names that follow.
    painter_.save();
    DrawChevron(painter_, ToQt(row.ExpanderRect().Center()),
                !editor_.collapsed.contains(row.track));
    painter_.restore();
  }

  void PaintGround() {
    painter_.fillRect(ToQt(keys_), kGround);
    // Curves use the full height of the key area, so rows have no bands there.
    if (editor_.tool != TrackTool::kCurves) {
      for (const PlacedRow& row : rows_) {
        if (IsChosen(row)) painter_.fillRect(ToQt(row.keys), kChosenRow);
        painter_.fillRect(keys_.left, row.keys.bottom - 1, keys_.Width(), 1, kGridLine);
      }
    }
    const Interval range = editor_.host.GetAnimRange();
    painter_.fillRect(ToQt(Across({kEarliestTime, range.start}, keys_)), kOutOfRange);
    painter_.fillRect(ToQt(Across({range.end, kLatestTime}, keys_)), kOutOfRange);
  }

  void PaintRuler() {
    painter_.fillRect(ToQt(editor_.layout.Ruler()), theme::kWindow);
    painter_.setPen(theme::kQuietText);
    const std::int64_t frames = FramesPerLabel(axis_);
    const std::int64_t ticks = frames * GetTicksPerFrame();
    // Division rounds towards 0, so before time 0 it would land one label too far right: -250 /
    // 100 gives -2, and the 1 taken off gives the -3 that is needed. After 0 it adds one label to
    // the left of the edge, which the clip cuts.
    for (auto label = axis_.Time(keys_.left) / ticks - 1; label * ticks <= axis_.Time(keys_.right);
         ++label) {
      const int x = axis_.X(label * ticks);
      painter_.fillRect(x, keys_.top, 1, keys_.Height(), kGridLine);
      painter_.fillRect(x, keys_.top - 6, 1, 6, theme::kQuietText);
      const QString text = QString::number(label * frames);
      const int width = painter_.fontMetrics().horizontalAdvance(text);
      // A label at the edge is pushed back into sight rather than cut.
      const int left = std::min(x + kLabelGap, editor_.layout.Ruler().right - kLabelGap - width);
      painter_.drawText(left, keys_.top - 5, text);
    }
  }

  void PaintRows() {
    for (const PlacedRow& row : rows_) {
      // A row that is half scrolled away would otherwise paint over the ruler.
      surface_.SetClip(
          {keys_.left, std::max(row.keys.top, keys_.top), keys_.right, row.keys.bottom});
      Flags<TrackPaintFlag> flags;
      // Selection shows only with the tools that work on selected keys.
      flags.Set(TrackPaintFlag::kShowSelection, EditsKeys(editor_.tool));
      // A track that returns false has not drawn itself and gets plain marks at its key times.
      if (!row.track->PaintTrack(surface_, row.keys, row.keys, axis_, flags)) MarkKeyTimes(row);
      if (editor_.tool == TrackTool::kRanges) PaintRange(row);
      // Only chosen rows are tinted, since those are the ones that a stretch will change.
      if (UsesSpan(editor_.tool) && IsChosen(row) && !editor_.span.IsEmpty()) {
        painter_.fillRect(ToQt(Across(editor_.span, row.keys)), kSpanTint);
      }
    }
  }

  void MarkKeyTimes(const PlacedRow& row) {
    std::vector<TimeValue> times;
    row.track->CollectKeyTimes(times, {axis_.Time(keys_.left), axis_.Time(keys_.right)});
    const int y = row.keys.Center().y;
    for (const TimeValue t : times) {
      const int x = axis_.X(t);
      const std::array<IPoint2, 4> diamond{{{x - 4, y}, {x, y - 4}, {x + 4, y}, {x, y + 4}}};
      surface_.Polygon(diamond, {kBlack}, {kGrey});
    }
  }

  void PaintRange(const PlacedRow& row) {
    const Interval range = row.track->GetTimeRange(KeyScope::kAll);
    if (range.IsEmpty()) return;
    const int y = row.keys.Center().y;
    // Across takes just the top and bottom of the band, so its zeros for left and right have no
    // effect.
    surface_.Rectangle(Across(range, {0, y - 2, 0, y + 2}), kNoPen, {kRangeBar});
    for (const TimeValue end : {range.start, range.end}) {
      // Uses the unclamped position, so an end out of sight is not shown as a grip at the edge.
      surface_.Rectangle(Rect::Around({axis_.X(end), y}, 4, 6), {kBlack}, {kWhite});
    }
  }

  void PaintCurves() {
    surface_.SetClip(keys_);
    // One axis for all chosen tracks, so their curves can be compared. DragHandle asks for the
    // same axis, which puts the handles where the mouse finds them.
    const auto values = editor_.CurveAxis();
    if (!values) {
      painter_.setPen(theme::kField);
      painter_.drawText(ToQt(keys_), Qt::AlignCenter, "Click a track's name to see its curve");
      return;
    }
    for (const auto& track : editor_.ChosenTracks()) {
      track->PaintFCurves(
          surface_, keys_, axis_, *values,
          {CurvePaintFlag::kCurve, CurvePaintFlag::kHandles, CurvePaintFlag::kTimes});
    }
  }

  // Must stay ahead of axis_, keys_ and rows_: members are initialised in the order of
  // declaration, and those three read it.
  const TrackEditor& editor_;
  ImageSurface& surface_;
  QPainter& painter_;
  const TimeAxis axis_ = editor_.layout.time;
  const Rect keys_ = editor_.layout.Keys();
  std::vector<PlacedRow> rows_ = editor_.PlacedRows();
};

}  // namespace

void PaintTrackView(const TrackEditor& editor, ImageSurface& surface) {
  TrackPainter(editor, surface).Paint();
}

}  // namespace vantor::app
