// The controls of a dialog, as its procedure sees them.
//
// A form creates them and its dialog owns them, so there is nothing to acquire or release. Setting
// a control sends no event unless the operation says so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class DialogControl {
 public:
  virtual ~DialogControl() = default;

  virtual void Enable(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetToolTip(std::string_view text) = 0;
};

inline constexpr float kNoLimit = 1.0e30f;

enum class NumberKind {
  kFloat,
  kInteger,
  kTime,  ///< Whole ticks, shown and typed as frames.
};

/// What new limits do to a value that lies outside them.
enum class Clamp { kNow, kOnNextChange };

/// A number with a field to type it in and arrows to click or drag.
class SpinnerControl : public DialogControl {
 public:
  virtual void SetKind(NumberKind kind) = 0;
  virtual void SetLimits(double min, double max, Clamp clamp = Clamp::kNow) = 0;
  /// The change for each pixel dragged and each click; a click moves a whole number by at least 1,
  /// and a time by at least a frame.
  virtual void SetStep(double step) = 0;
  /// Makes the step a hundredth of the value at which a drag starts.
  virtual void SetAutomaticStep() = 0;

  virtual float Value() const = 0;
  virtual int IntValue() const = 0;
  /// Keeps `value` within the limits.
  virtual void SetValue(double value) = 0;
  /// As `SetValue`, then sends `SpinnerChanged` as if the value had been typed.
  virtual void SetValueAndNotify(double value) = 0;

  /// Blanks the field, for a selection whose values differ, until the user changes it.
  virtual void SetIndeterminate(bool indeterminate) = 0;
  virtual bool IsIndeterminate() const = 0;
};

/// A push button, check button, tool-bar button, check box or radio button. A click toggles it
/// before its `Command` is sent; checking a radio button unchecks the others of its container.
class ButtonControl : public DialogControl {
 public:
  virtual void SetChecked(bool checked) = 0;
  virtual bool IsChecked() const = 0;
  /// Shows another image of the tool bar's image list.
  virtual void SetImage(int index) = 0;
};

/// A label, a status field or an edit field.
class TextControl : public DialogControl {
 public:
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() const = 0;
};

/// A list in which any number of rows can be selected. It scrolls sideways as far as it has to.
class ListControl : public DialogControl {
 public:
  virtual void Add(std::string_view text, int data) = 0;
  virtual int Count() const = 0;
  virtual void SelectAll(bool selected) = 0;
  /// The data of the selected rows, from the top down.
  virtual std::vector<int> SelectedData() const = 0;
};

/// A drop-down list whose shown text can be edited. The list sizes itself to its rows.
class ComboControl : public DialogControl {
 public:
  virtual void Clear() = 0;
  virtual void Add(std::string_view text) = 0;
  virtual int Count() const = 0;
  /// Shows `row` (-1: none) with none of its text selected.
  virtual void SetCurrent(int row) = 0;
  virtual int Current() const = 0;
  virtual std::string Text() const = 0;
  virtual void DeselectText() = 0;
};

}  // namespace vantor
