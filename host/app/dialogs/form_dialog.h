// `Dialog` as a widget. The same class is a roll-up page, a window or a child; the toolkit decides
// which by where it puts it.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/dialogs/form.h"
#include "host/ui/dialog.h"
#include "host/ui/toolkit.h"

namespace vantor::app {

class QtToolkit;
class RollupHeader;

class FormDialog final : public QWidget, public Dialog {
 public:
  /// Null when the form cannot be built.
  static std::unique_ptr<FormDialog> Build(QtToolkit& toolkit, const DialogRecipe& recipe);
  ~FormDialog() override;

  void BecomePage(std::string_view title, bool rolledUp);
  void BecomeWindow(QWidget& owner, Qt::WindowType type);
  /// Sends `Opened` and shows the dialog; null if the procedure closed it meanwhile.
  Dialog* Open();
  /// As the cancel button: the procedure is told, and the dialog closes whatever it answers.
  void Cancel();
  /// Lets go of the procedure, whose code may be unloaded before the widget is freed.
  void Retire();

  bool IsOpen() const { return state_ == State::kOpen; }
  DialogResult Result() const { return result_; }
  const QString& Name() const { return form_.name; }
  const std::vector<FormControl>& Controls() const { return form_.controls; }
  template <class Widget>
  std::vector<Widget*> WidgetsOf() const {
    std::vector<Widget*> widgets;
    for (const FormControl& control : form_.controls) {
      if (auto* widget = dynamic_cast<Widget*>(control.widget)) widgets.push_back(widget);
    }
    return widgets;
  }
  void RollOut();

  SpinnerControl* FindSpinner(int id) override { return Find<SpinnerControl>(id); }
  ButtonControl* FindButton(int id) override { return Find<ButtonControl>(id); }
  ComboControl* FindCombo(int id) override { return Find<ComboControl>(id); }
  SpinnerControl& Spinner(int id) override;
  ButtonControl& Button(int id) override;
  TextControl& Text(int id) override;
  ListControl& List(int id) override;
  ComboControl& Combo(int id) override;

  int FormId() const override { return formId_; }
  void SetTitle(std::string_view title) override;
  std::string Title() const override { return windowTitle().toStdString(); }
  bool IsRolledUp() const override;
  Rect ClientRect() const override;
  Rect Placement() const override;
  void Place(const Rect& placement) override;
  Dialog* OpenChild(const DialogRecipe& recipe, std::string_view name) override;
  void Invalidate() override;
  void SetCursor(const Cursor& cursor) override;
  void AddShortcuts(int table) override;
  void StartTimer(int id, std::chrono::milliseconds period) override;
  void StopTimer(int id) override { timers_.erase(id); }
  bool Send(const DialogEvent& event) override;
  void Close(DialogResult result = DialogResult::kCancel) override;

 private:
  enum class State { kBuilding, kOpen, kClosing, kClosed };

  FormDialog(QtToolkit& toolkit, const DialogRecipe& recipe);

  template <class Api>
  Api* Find(int id) const {
    for (const FormControl& control : form_.controls) {
      if (auto* api = control.id == id ? dynamic_cast<Api*>(control.widget) : nullptr) return api;
    }
    return nullptr;
  }
  template <class Api, class Widget, class... Arguments>
  Api& Require(int id, Arguments... standInArguments);

  void OnControlEvent(const DialogEvent& event);
  void RunCommand(const Command& command);
  void RequestClose();
  void NoteSize();
  void RefreshNow();

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  QtToolkit& toolkit_;
  const ResourceFile& resources_;
  int formId_;
  DialogProc proc_;
  Form form_;
  RollupHeader* header_ = nullptr;
  std::vector<QPointer<FormDialog>> children_;
  std::map<int, std::unique_ptr<Timer>> timers_;
  State state_ = State::kBuilding;
  DialogResult result_ = DialogResult::kCancel;
  QSize reportedSize_;
  Cursor cursor_;
  bool refreshPending_ = false;
};

}  // namespace vantor::app
