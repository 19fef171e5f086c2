// `Toolkit` in Qt Widgets.
//
// A person answers modal dialogs from a nested event loop. A script cannot, because the action that
// opened the dialog has not returned; so whoever works the program installs an `Attendant`, which
// is asked for its next action for as long as something waits.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/dialogs/timer_queue.h"
#include "host/ui/toolkit.h"

namespace vantor::app {

class FormDialog;
class RollupPanel;

/// Stands in for the person at the screen.
struct Attendant {
  /// Takes the place of a message box.
  std::function<void(const std::string& text)> onMessage = {};
  /// Does one more action while a modal dialog, a file dialog or a `HandlePendingInput` loop waits.
  /// When it is empty, returns false or throws, what waits is cancelled.
  std::function<bool()> nextAction = {};
};

class QtToolkit final : public QObject, public Toolkit {
 public:
  /// Is `GetToolkit()` for as long as it lives, so make it before any plug-in is loaded. Dialogs
  /// float over `mainWindow`, which must outlive it.
  explicit QtToolkit(QWidget& mainWindow);
  ~QtToolkit() override;

  /// The scrolling column of roll-up pages, for the command panel to put into its layout.
  QWidget& Rollups();
  TimerQueue& Timers() { return timers_; }

  /// Closes every page and window, while the objects that their procedures work on still exist.
  void CloseAllDialogs();
  /// The dialogs that are open, oldest first.
  std::vector<FormDialog*> OpenDialogs() const;

  /// With no attendant a person is at the screen. Returns the one before.
  std::optional<Attendant> SetAttendant(std::optional<Attendant> attendant);
  bool IsAttended() const { return attendant_.has_value(); }
  /// Throws, once, what `nextAction` threw: it is kept from passing through Qt and the plug-ins.
  void RethrowAttendantFailure();
  /// The modal dialog that has the input, if any.
  FormDialog* ActiveModal() const;
  /// What the attendant's open file dialog asks for, if there is one; and its answer.
  const FileRequest* OpenFileRequest() const;
  void AnswerFileRequest(std::optional<FileChoice> choice);

  std::unique_ptr<ResourceLibrary> LoadResources(const std::filesystem::path& file) override;
  Dialog* AddRollupPage(const DialogRecipe& recipe, std::string_view title,
                        bool rolledUp = false) override;
  Dialog* OpenModeless(const DialogRecipe& recipe) override;
  DialogResult RunModal(const DialogRecipe& recipe) override;
  void ShowMessage(MessageIcon icon, std::string_view title, std::string_view text) override;
  std::optional<FileChoice> ChooseFile(const FileRequest& request) override;
  void BeginWaiting() override;
  void EndWaiting() override;
  void DisableAccelerators() override;
  void EnableAccelerators() override;
  std::unique_ptr<Surface> CreateSurface(int width, int height) override;
  std::unique_ptr<Timer> StartPeriodicTimer(std::chrono::milliseconds period,
                                            std::function<void()> tick) override;
  bool HandlePendingInput() override;

 private:
  friend class FormDialog;

  /// No closed dialog is freed while one of these lives. Qt's own deferred deletion is not enough:
  /// it would free a page during a modal dialog that the page's handler is still waiting for.
  class KeepDialogs {
   public:
    explicit KeepDialogs(QtToolkit& toolkit) : toolkit_(toolkit) { ++toolkit_.keepers_; }
    ~KeepDialogs();

   private:
    QtToolkit& toolkit_;
  };

  FormDialog* Create(const DialogRecipe& recipe);
  bool Attend();
  std::optional<FileChoice> AskAttendantForFile(const FileRequest& request);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget& mainWindow_;
  QPointer<RollupPanel> rollups_;
  TimerQueue timers_;
  std::vector<QPointer<FormDialog>> dialogs_;
  std::vector<QPointer<FormDialog>> closed_;
  int keepers_ = 0;
  std::vector<FormDialog*> modals_;
  std::optional<Attendant> attendant_;
  std::exception_ptr attendantFailure_;
  const FileRequest* fileRequest_ = nullptr;
  std::optional<FileChoice> fileChoice_;
};

}  // namespace vantor::app
