/*
 * Connects the track view to Qt: it turns mouse, wheel and key events into changes of the
 * TrackEditor and paints the result. A press stores a Gesture, moves feed it, and Finish ends it
 * exactly once, by release, Escape or a second button. LayOut brings size, scale and scroll bar
 * into line with the scene, and must run before rows are painted or hit.
 */
#include "host/app/trackview/track_sheet.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/app/dialogs/image_surface.h"
#include "host/app/dialogs/qt_values.h"
#include "host/app/trackview/track_painting.h"

namespace vantor::app {
namespace {

// A usual wheel notch of 120 units zooms by about 1.2. As a power, a notch back undoes a notch
// forward.
constexpr float kZoomPerWheelUnit = 1.0015f;

}  // namespace

TrackSheet::TrackSheet(TrackEditor& editor, std::function<void()> onChanged)
    : editor_(editor), onChanged_(std::move(onChanged)) {
  setFrameShape(NoFrame);
  // Lets the right button arrive as a plain press, which opens the properties.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // Or its coming would rescale the ruler.
  verticalScrollBar()->setSingleStep(TrackLayout::kRowHeight);
}

void TrackSheet::FitRange() {
  // The fitting itself happens in LayOut at the next paint, and again at each one until the user
  // zooms, pans or fits a span.
  followsRange_ = true;
  viewport()->update();
}

void TrackSheet::FitSpan(Interval span) {
  followsRange_ = false;
  editor_.layout.Fit(span);
  viewport()->update();
}

void TrackSheet::LayOut() {
  TrackLayout& layout = editor_.layout;
  layout.size = {viewport()->width(), viewport()->height()};
  // Never during a gesture, or the scale could change under the mouse.
  if (followsRange_ && !gesture_) layout.Fit(editor_.host.GetAnimRange());

  const auto rows = editor_.PlacedRows();
  const int contents = rows.empty() ? 0 : rows.back().keys.bottom - rows.front().keys.top;
  verticalScrollBar()->setPageStep(layout.Keys().Height());
  verticalScrollBar()->setMaximum(std::max(contents - layout.Keys().Height(), 0));
  // Read last, because lowering the maximum may have lowered the value. After a collapse the rows
  // therefore cannot stay scrolled past their end.
  layout.scrollY = verticalScrollBar()->value();
}

void TrackSheet::Reveal(const Rect& band) {
  const Rect keys = editor_.layout.Keys();
  // With keys from 20 to 420, a band at 430 to 450 scrolls down 30, one at 0 to 20 scrolls up 20,
  // and one in sight not at all. A band taller than the area shows its top.
  const int down = std::min(std::max(band.bottom - keys.bottom, 0), band.top - keys.top);
  verticalScrollBar()->setValue(editor_.layout.scrollY + down);
  LayOut();
}

void TrackSheet::Finish(bool accepted) {
  // Emptied before finish runs, so a call that comes back here meanwhile finds nothing to end
  // twice.
  const std::optional<Gesture> gesture = std::exchange(gesture_, std::nullopt);
  if (!gesture) return;
  gesture->finish(accepted);
  onChanged_();
}

void TrackSheet::Pan(IPoint2 press) {
  followsRange_ = false;
  const IPoint2 start{editor_.layout.time.scroll, editor_.layout.scrollY};
  gesture_ = Gesture{[this, press, start](IPoint2 point) {
    // Dragging 30 to the right lowers the scroll by 30, so the picture follows the mouse. The
    // scroll bar limits the vertical part; the horizontal one is free.
    const IPoint2 scroll = start + press - point;
    editor_.layout.time.scroll = scroll.x;
    verticalScrollBar()->setValue(scroll.y);
  }};
}

void TrackSheet::OpenPropertiesAt(IPoint2 point) {
  if (const auto row = editor_.RowAt(point.y)) {
    editor_.chosen = {row->track};
    editor_.OpenProperties();
  }
}

bool TrackSheet::event(QEvent* event) {
  if (gesture_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();  // No command may run in the middle of the drag's hold.
    return true;
  }
  if (gesture_ && event->type() == QEvent::KeyPress) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) Finish(false);
    // Other keys are swallowed too, so that none scrolls the view during a drag.
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void TrackSheet::paintEvent(QPaintEvent*) {
  LayOut();
  ImageSurface picture(viewport()->width(), viewport()->height(), devicePixelRatioF());
  PaintTrackView(editor_, picture);
  QPainter(viewport()).drawImage(QPoint(), ImageSurface::ImageOf(picture));
}

void TrackSheet::mousePressEvent(QMouseEvent* event) {
  if (gesture_) return Finish(false);  // A second button drops the drag.
  // The scene may have changed since the last paint, and the press must meet the rows as they are
  // now.
  LayOut();
  const IPoint2 point = FromQt(event->pos());
  if (event->button() == Qt::MiddleButton) Pan(point);
  if (event->button() == Qt::RightButton) OpenPropertiesAt(point);
  if (event->button() == Qt::LeftButton) {
    gesture_ = BeginGesture(editor_, point, KeysOf(event->modifiers()));
  }
  onChanged_();
}

void TrackSheet::mouseMoveEvent(QMouseEvent* event) {
  // A message box shown at the press takes the release with it.
  if (event->buttons() == Qt::NoButton) return Finish(true);
  if (!gesture_) return;
  gesture_->move(FromQt(event->pos()));
  onChanged_();
}

void TrackSheet::mouseReleaseEvent(QMouseEvent*) { Finish(true); }

void TrackSheet::wheelEvent(QWheelEvent* event) {
  if (gesture_) return;
  const int x = event->position().toPoint().x();
  // Over the names the wheel scrolls the rows instead of zooming.
  if (x < editor_.layout.Keys().left) return QAbstractScrollArea::wheelEvent(event);
  followsRange_ = false;
  editor_.layout.Zoom(x, std::pow(kZoomPerWheelUnit, float(event->angleDelta().y())));
  onChanged_();
}

}  // namespace vantor::app
