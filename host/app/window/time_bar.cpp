/*
 * Shows and sets the animation time on a strip of number fields, buttons and a painted ruler. User
 * input flows one way, from a field or a drag on the ruler into the workspace, and ShowState
 * brings the workspace's state back into the fields and repaints the ruler. The ruler keeps no
 * copy of the time, range or selection; it reads them again for each paint. The workspace counts
 * in ticks and the screen in frames, so values are converted here through GetTicksPerFrame.
 */
#include "host/app/window/time_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/theme.h"
#include "host/app/viewport/view_colors.h"
#include "host/app/window/action_set.h"
#include "host/app/window/scene_commands.h"
#include "host/app/window/workspace.h"

namespace vantor::app {
namespace {

class Ruler final : public QWidget {
 public:
  explicit Ruler(Workspace& workspace) : workspace_(workspace) {
    // The least width also keeps PixelsPerFrame positive, on which LabelStep depends to end its
    // loop.
    setMinimumSize(120, 30);
    setToolTip("Drag to change the time");
  }

 private:
  static constexpr double kMargin = 20;
  static constexpr double kLeastPixelsToALabel = 44;

  double First() const { return FramesOf(workspace_.GetAnimRange().start); }
  double Last() const { return FramesOf(workspace_.GetAnimRange().end); }
  static double FramesOf(TimeValue t) { return static_cast<double>(t) / GetTicksPerFrame(); }
  double PixelsPerFrame() const {
    // The floor of 1 avoids dividing by zero when the range is a single frame. A width of 440 with
    // frames 0 to 100 gives (440 - 40) / 100 = 4 pixels a frame.
    return (width() - 2 * kMargin) / std::max(1.0, Last() - First());
  }
  double XOf(double frame) const { return kMargin + (frame - First()) * PixelsPerFrame(); }

  /// The least of 5, 10, 50, 100 ... frames that leaves room for a number.
  double LabelStep() const {
    double step = 5;
    // At 4 pixels a frame, 5 frames take 20 pixels and 10 take 40, both under 44; 50 take 200, so
    // the step is 50.
    for (bool five = true; step * PixelsPerFrame() < kLeastPixelsToALabel; five = !five) {
      step *= five ? 2 : 5;
    }
    return step;
  }

  void DrawScale(QPainter& painter) const {
    const double step = LabelStep(), tick = step / 5;
    // Counting ticks, not adding up frames, keeps each frame a whole multiple of the tick.
    for (auto index = static_cast<std::int64_t>(std::ceil(First() / tick));
         static_cast<double>(index) * tick <= Last(); ++index) {
      const double frame = static_cast<double>(index) * tick;
      // A line one pixel wide centred on a half coordinate fills one column; on a whole one,
      // antialiasing would smear it over two.
      const double x = std::floor(XOf(frame)) + 0.5;
      const bool labelled = std::fmod(frame, step) == 0;
      painter.setPen(labelled ? theme::kQuietText : theme::kDisabledText);
      painter.drawLine(QLineF(x, height() - (labelled ? 10 : 6), x, height() - 2));
      if (!labelled) continue;
      painter.drawText(QRectF(x - 30, 2, 60, 16), Qt::AlignCenter,
                       QString::number(frame + 0, 'f', 0));
    }
  }

  void DrawKeys(QPainter& painter) const {
    const std::vector<Node*>& selection = workspace_.GetScene().Selection();
    if (selection.empty()) return;
    std::vector<TimeValue> keys;
    selection.front()->GetController().CollectKeyTimes(keys, workspace_.GetAnimRange());
    painter.setBrush(ToQt(kActiveAxisColor));
    for (const TimeValue key : keys)
      painter.drawEllipse({XOf(FramesOf(key)), height() - 6.0}, 2.5, 2.5);
  }

  void DrawHandle(QPainter& painter) const {
    // A plug-in's own playback may show a time outside the range. The handle then stops at the
    // end, while its text still gives the real time.
    const double x = XOf(std::clamp(FramesOf(workspace_.ShownTime()), First(), Last()));
    const QString text = ToQt(workspace_.TimeToString(workspace_.ShownTime()));
    const double halfWidth = std::max(13, fontMetrics().horizontalAdvance(text) / 2 + 5);
    const QRectF tag(x - halfWidth, 2, 2 * halfWidth, 16);
    painter.setBrush(workspace_.Animating() ? ToQt(kAnimatingColor) : theme::kAccent);
    painter.drawRoundedRect(tag, 3, 3);
    painter.drawRect(QRectF(x - 1, tag.bottom(), 2, height()));
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, text);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::kField);
    painter.drawRoundedRect(rect(), 3, 3);
    DrawScale(painter);
    // DrawScale leaves a pen set, which would outline the key dots and the handle.
    painter.setPen(Qt::NoPen);
    DrawKeys(painter);
    DrawHandle(painter);
  }

  void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }
  void mouseMoveEvent(QMouseEvent* event) override {
    // A press comes through here too, so a click without a drag also moves the time. With a second
    // button held, nothing happens.
    if (event->buttons() != Qt::LeftButton) return;
    const double frame = std::round(First() + (event->position().x() - kMargin) / PixelsPerFrame());
    GoToTime(workspace_, std::lround(std::clamp(frame, First(), Last()) * GetTicksPerFrame()));
  }

  Workspace& workspace_;
};

}  // namespace

TimeBar::TimeBar(Workspace& workspace, const ActionSet& actions)
    : workspace_(workspace), ruler_(new Ruler(workspace)) {
  // Each range field replaces one end and keeps the other. SetAnimRange ignores an empty result,
  // and the next ShowState puts the old value back.
  first_ = FrameField("The first frame", [this](TimeValue t) {
    workspace_.SetAnimRange({t, workspace_.GetAnimRange().end});
  });
  last_ = FrameField("The last frame", [this](TimeValue t) {
    workspace_.SetAnimRange({workspace_.GetAnimRange().start, t});
  });
  now_ = FrameField("The current frame", [this](TimeValue t) { GoToTime(workspace_, t); });
  auto* buttons = new QToolBar;
  buttons->setIconSize({20, 20});
  actions.Fill(*buttons, {"start", "previous-key", "previous", "play", "next", "next-key", "end"});

  // The fields, ruler and buttons are made without a parent; this layout gives them to the bar,
  // which then owns them.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 0);
  row->setSpacing(4);
  row->addWidget(first_);
  row->addWidget(ruler_, 1);
  row->addWidget(last_);
  row->addWidget(buttons);
  row->addWidget(now_);
}

QSpinBox* TimeBar::FrameField(const char* tip, const std::function<void(TimeValue)>& set) {
  auto* field = new QSpinBox;
  field->setToolTip(tip);
  field->setRange(-kMostFrames, kMostFrames);
  field->setButtonSymbols(QSpinBox::NoButtons);
  field->setAlignment(Qt::AlignCenter);
  field->setFixedWidth(52);
  // Without this, typing 120 would set frames 1 and 12 on the way.
  field->setKeyboardTracking(false);
  field->setFocusPolicy(Qt::ClickFocus);
  connect(field, &QSpinBox::valueChanged, [set](int frame) { set(frame * GetTicksPerFrame()); });
  connect(field, &QSpinBox::editingFinished, [this, field] {
    field->clearFocus();  // Gives the letter keys back to the shortcuts.
    // ShowState skips a field that has the focus, so it needs another turn once the focus is gone.
    workspace_.RequestRefresh();
  });
  return field;
}

void TimeBar::ShowState() {
  const auto show = [](QSpinBox* field, TimeValue t) {
    // Unblocked, setValue would call the field's setter. With the time between two frames, the
    // division drops the fraction, and merely showing it would move the scene to the whole frame.
    const QSignalBlocker quiet(field);
    if (!field->hasFocus()) field->setValue(t / GetTicksPerFrame());
  };
  show(first_, workspace_.GetAnimRange().start);
  show(last_, workspace_.GetAnimRange().end);
  show(now_, workspace_.ShownTime());
  ruler_->update();
}

}  // namespace vantor::app
