// A number field with a pair of arrows at its right.
//
// A drag is measured from the press, never from the last position, so it returns to its start
// exactly and the procedure may set the value meanwhile without throwing it off.
#pragma once

#include <QRect>
#include <QWidget>
#include <optional>

#include "host/app/dialogs/control_widgets.h"
#include "host/ui/controls.h"

namespace vantor::app {

class SpinnerWidget final : public ControlWidget<QWidget, SpinnerControl> {
 public:
  SpinnerWidget(int id, int fieldId, EventSink send);

  /// A finite number, with a point or a comma for its decimals.
  static std::optional<double> Parse(QString text);

  EditWidget& Field() { return *field_; }
  QRect Arrows() const;
  bool IsPressed() const { return press_.has_value(); }
  /// Ends a press that is under way, keeping its changes: for when the release can no longer come.
  void LetGo() { Release(true); }

  void SetKind(NumberKind kind) override;
  void SetLimits(double min, double max, Clamp clamp = Clamp::kNow) override;
  void SetStep(double step) override { step_ = step; }
  void SetAutomaticStep() override { step_.reset(); }
  float Value() const override { return static_cast<float>(value_); }
  int IntValue() const override;
  void SetValue(double value) override;
  void SetValueAndNotify(double value) override;
  void SetIndeterminate(bool indeterminate) override;
  bool IsIndeterminate() const override { return indeterminate_; }

 private:
  struct Press {
    int y = 0;
    double startValue = 0;
    bool startIndeterminate = false;
    bool dragged = false;
    bool changed = false;
  };

  double Allowed(double value) const;
  double Grain() const;
  double Stepped(double from, int steps, double leastStep) const;
  void ShowValue();
  void TakeTypedValue();
  void ChangeWhilePressed(double value);
  void Release(bool accepted);
  void Drop();

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  int id_;
  int fieldId_;
  EventSink send_;
  EditWidget* field_;
  NumberKind kind_ = NumberKind::kFloat;
  double value_ = 0;
  double min_ = -kNoLimit;
  double max_ = kNoLimit;
  std::optional<double> step_ = 1;  // Nothing: automatic.
  bool indeterminate_ = false;
  std::optional<Press> press_;
};

}  // namespace vantor::app
