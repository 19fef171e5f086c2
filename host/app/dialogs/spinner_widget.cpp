/*
 * Holds a number within limits, shows it in a text field and lets the user change it by typing,
 * arrow keys, clicks or a vertical drag. Changes go through `SetValue`, which sends no event; the
 * callers that act for the user do. `press_` exists from mouse press to release and remembers the
 * starting state, so that Escape or the right button can bring it back.
 */
#include "host/app/dialogs/spinner_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "host/app/dialogs/theme.h"
#include "host/scene/time_settings.h"

namespace vantor::app {
namespace {

constexpr int kArrowsWidth = 14;
constexpr int kDragThreshold = 3;  // Pixels; less is an unsteady click.
constexpr double kAutomaticShare = 0.01;
constexpr double kLeastAutomaticStep = 0.01;

/// Three decimals at most, and none that are zero.
QString FormatNumber(double value) {
  constexpr int kDigits = 9;
  // Adding 0.0 turns a negative zero into a plain one: -0.0001 rounds to -0 and would otherwise
  // show as "-0".
  return QString::number(std::round(value * 1000) / 1000 + 0.0, 'g', kDigits);
}

bool IsEscape(const QEvent& event) {
  return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
}

}  // namespace

SpinnerWidget::SpinnerWidget(int id, int fieldId, EventSink send)
    : id_(id), fieldId_(fieldId), send_(std::move(send)), field_(new EditWidget) {
  field_->OnEntered([this] { TakeTypedValue(); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, kArrowsWidth, 0);
  layout->addWidget(field_);
  field_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  field_->setCursor(Qt::IBeamCursor);
  setCursor(Qt::SizeVerCursor);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  ShowValue();
}

QRect SpinnerWidget::Arrows() const { return {width() - kArrowsWidth, 0, kArrowsWidth, height()}; }

void SpinnerWidget::SetKind(NumberKind kind) {
  kind_ = kind;
  SetValue(value_);
}

void SpinnerWidget::SetLimits(double min, double max, Clamp clamp) {
  min_ = min;
  // `std::clamp` needs min <= max, so limits of 5 and 2 become 5 and 5.
  max_ = std::max(min, max);
  if (clamp == Clamp::kNow) SetValue(value_);
}

int SpinnerWidget::IntValue() const {
  constexpr double kLargest = std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(std::clamp(value_, -kLargest, kLargest)));
}

void SpinnerWidget::SetValue(double value) {
  value_ = Allowed(value);
  ShowValue();
}

void SpinnerWidget::SetValueAndNotify(double value) {
  indeterminate_ = false;
  SetValue(value);
  send_(SpinnerChanged{id_, Value(), IntValue()});
}

void SpinnerWidget::SetIndeterminate(bool indeterminate) {
  indeterminate_ = indeterminate;
  ShowValue();
}

double SpinnerWidget::Allowed(double value) const {
  if (std::isnan(value)) return value_;
  // Rounding comes before clamping, so the limits have the last word even when they are fractions.
  return std::clamp(kind_ == NumberKind::kFloat ? value : std::round(value), min_, max_);
}

/// What the arrows move by at the least, and in multiples of; 0 for a float.
double SpinnerWidget::Grain() const {
  if (kind_ == NumberKind::kTime) return GetTicksPerFrame();
  return kind_ == NumberKind::kInteger ? 1 : 0;
}

double SpinnerWidget::Stepped(double from, int steps, double leastStep) const {
  // Without a set step, one step is a hundredth of the value: three steps from 200 give 206 for a
  // float. An integer at 10 has a step of 0.1, so a drag by 3 pixels changes nothing and one by 6
  // gives 11, whereas an arrow key passes a least step of 1 and gives 11 at once.
  const double automatic = std::max(std::abs(from) * kAutomaticShare, kLeastAutomaticStep);
  const double change = steps * std::max(step_.value_or(automatic), leastStep);
  return from + (Grain() > 0 ? std::round(change / Grain()) * Grain() : change);
}

void SpinnerWidget::ShowValue() {
  const double shown = kind_ == NumberKind::kTime ? value_ / GetTicksPerFrame() : value_;
  field_->SetText(indeterminate_ ? std::string() : FormatNumber(shown).toStdString());
}

std::optional<double> SpinnerWidget::Parse(QString text) {
  bool isNumber = false;
  const double number = text.replace(',', '.').toDouble(&isNumber);
  // "1,5" is 1.5, but "1,234.5" becomes "1.234.5" and is refused. Infinity and NaN parse as
  // numbers, hence the second test.
  return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

void SpinnerWidget::TakeTypedValue() {
  const auto typed = Parse(field_->text());
  if (!typed) return ShowValue();
  SetValueAndNotify(kind_ == NumberKind::kTime ? *typed * GetTicksPerFrame() : *typed);
  send_(TextEntered{fieldId_, field_->Text()});
}

void SpinnerWidget::ChangeWhilePressed(double value) {
  if (Allowed(value) == value_) return;
  indeterminate_ = false;
  SetValue(value);
  const bool first = !std::exchange(press_->changed, true);
  send_(SpinnerChanged{id_, Value(), IntValue(), true, first});
}

void SpinnerWidget::Release(bool accepted) {
  if (!press_) return;
  // Cleared before the event is sent, so a handler that comes back here finds no press to release.
  const bool changed = std::exchange(press_, std::nullopt)->changed;
  update();
  send_(SpinnerReleased{id_, Value(), IntValue(), accepted, changed});
}

void SpinnerWidget::Drop() {
  const Press press = *press_;
  // The old value goes out as a change of its own, so listeners follow it back. That clears
  // `indeterminate_`, which is therefore restored afterwards, and `Release` comes last because it
  // ends the press.
  if (press.changed) ChangeWhilePressed(press.startValue);
  SetIndeterminate(press.startIndeterminate);
  Release(false);
}

bool SpinnerWidget::event(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) LetGo();
  if (press_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();  // No command may run in the middle of the drag's hold.
    return true;
  }
  if (press_ && event->type() == QEvent::KeyPress && IsEscape(*event)) {
    Drop();
    return true;
  }
  return QWidget::event(event);
}

void SpinnerWidget::keyPressEvent(QKeyEvent* event) {
  const int direction = (event->key() == Qt::Key_Up) - (event->key() == Qt::Key_Down);
  if (direction == 0 || press_) return QWidget::keyPressEvent(event);
  // Comes before the step, because `Stepped` starts from `value_`, which text waiting in the field
  // may still change.
  field_->Confirm();
  SetValueAndNotify(Stepped(value_, direction, Grain()));
}

void SpinnerWidget::mousePressEvent(QMouseEvent* event) {
  if (press_ && event->button() == Qt::RightButton) return Drop();
  if (press_ || event->button() != Qt::LeftButton) return;
  press_ = Press{event->pos().y(), value_, indeterminate_};
  update();
  send_(SpinnerPressed{id_});
}

void SpinnerWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!press_) return;
  const int rise = press_->y - event->pos().y();
  press_->dragged |= std::abs(rise) >= kDragThreshold;
  // Measured from the starting value, not the current one, so moving the pointer back brings the
  // value back. `dragged` stays set once the threshold is reached, even if the pointer returns
  // within it.
  if (press_->dragged) ChangeWhilePressed(Stepped(press_->startValue, rise, 0));
}

void SpinnerWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!press_ || event->button() != Qt::LeftButton) return;
  if (!press_->dragged) {
    // A click without a drag is one step, up in the upper half and down in the lower. It must
    // precede `Release`, as `ChangeWhilePressed` needs the press.
    ChangeWhilePressed(Stepped(value_, press_->y < height() / 2 ? 1 : -1, Grain()));
  }
  Release(true);
}

void SpinnerWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setOpacity(isEnabled() ? 1 : 0.35);
  painter.setBrush(press_ ? theme::kAccent : theme::kRaised);
  const QRectF face = QRectF(Arrows()).adjusted(1, 1, 0, -1);
  painter.drawRoundedRect(face, 2, 2);
  painter.setBrush(theme::kText);
  painter.translate(face.center());
  for (const qreal down : {-1, 1}) {
    const std::array<QPointF, 3> arrow{{{-3, 2 * down}, {3, 2 * down}, {0, 5.5 * down}}};
    painter.drawPolygon(arrow.data(), arrow.size());
  }
}

}  // namespace vantor::app
