// The host's window system as a plug-in uses it: pages and dialogs, message boxes, file dialogs,
// off-screen surfaces and timers. Everything happens on the user-interface thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/resource_library.h"

namespace vantor {

enum class MessageIcon { kInformation, kWarning, kError };

struct FileFilter {
  std::string label;    ///< "Motion files"; the pattern is added unless it ends in brackets.
  std::string pattern;  ///< "*.tav"
};

struct FileRequest {
  enum class Purpose { kOpen, kSave };

  /// To open, the file must exist; to save, replacing one is confirmed.
  Purpose purpose = Purpose::kOpen;
  std::string title = {};
  std::vector<FileFilter> filters = {};
  int filter = 0;  ///< The one shown first, counted from 0.
  std::filesystem::path folder = {};
  std::string fileName = {};  ///< Proposed; one with a `*` proposes nothing.
  /// Gives a name without an extension that of the chosen filter, before the checks above.
  bool addExtension = true;
};

struct FileChoice {
  std::filesystem::path path;
  int filter = 0;  ///< The one that was shown last, counted from 0.
};

/// Runs until it is destroyed.
class Timer {
 public:
  virtual ~Timer() = default;
};

class Toolkit {
 public:
  /// Null when the file is missing or damaged. Plug-ins call `OpenResourceLibrary`.
  virtual std::unique_ptr<ResourceLibrary> LoadResources(const std::filesystem::path& file) = 0;

  /// Adds a page at the bottom of the command panel; `Dialog::Close` removes it. Null when there is
  /// no such form, or the page closed itself on opening.
  virtual Dialog* AddRollupPage(const DialogRecipe& recipe, std::string_view title,
                                bool rolledUp = false) = 0;
  /// Opens a window that floats over the main one and outlives whatever opened it. Null as above.
  virtual Dialog* OpenModeless(const DialogRecipe& recipe) = 0;
  /// Returns when the dialog has closed; cancelled when there is no such form.
  virtual DialogResult RunModal(const DialogRecipe& recipe) = 0;

  virtual void ShowMessage(MessageIcon icon, std::string_view title, std::string_view text) = 0;
  /// Nothing when it is cancelled.
  [[nodiscard]] virtual std::optional<FileChoice> ChooseFile(const FileRequest& request) = 0;

  /// Calls nest; use `WaitCursor`.
  virtual void BeginWaiting() = 0;
  virtual void EndWaiting() = 0;

  /// Switches every keyboard shortcut of the program off and on again, around typing.
  virtual void DisableAccelerators() = 0;
  virtual void EnableAccelerators() = 0;

  /// Black at first. A side of less than a pixel becomes one.
  virtual std::unique_ptr<Surface> CreateSurface(int width, int height) = 0;

  /// Calls `tick` once for every `period` that passes. Ticks that fall due while the program is
  /// busy are made up for, so counting them tells the time. Null unless the period is positive.
  [[nodiscard]] virtual std::unique_ptr<Timer> StartPeriodicTimer(std::chrono::milliseconds period,
                                                                  std::function<void()> tick) = 0;
  /// For a loop that keeps the thread: runs the timers that are due and handles the user's input,
  /// which may call back into the caller. False when the loop must end, as the program is closing.
  [[nodiscard]] virtual bool HandlePendingInput() = 0;

 protected:
  ~Toolkit() = default;
};

/// Null in a program without a window.
Toolkit* GetToolkit();
/// For the program that implements the toolkit.
void SetToolkit(Toolkit* toolkit);

/// Shows the wait cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace vantor
