// The commands of the menus and tool bars. Each says for itself whether it is available and whether
// it is on, so nothing else has to keep them up to date.

#pragma once

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

namespace vantor::app {

struct ActionRecipe {
  QString name;  ///< Also names its icon.
  QString text;
  QString keys = {};  ///< Shortcuts, parted by "; ".
  QString tip = {};
  std::function<void()> run = {};
  std::function<bool()> enabled = {};
  std::function<bool()> checked = {};
};

class ActionSet {
 public:
  /// The shortcuts work anywhere in `window`. `attempt` runs each command.
  ActionSet(QWidget& window, std::function<void(const std::function<void()>&)> attempt);

  void Add(ActionRecipe recipe);
  /// It must have been added.
  QAction& Named(std::string_view name) const;
  /// Adds them to a menu or a tool bar; an empty name is a separator.
  void Fill(QWidget& holder, std::initializer_list<std::string_view> names) const;

  void ShowState();

 private:
  struct Entry {
    QAction* action;
    ActionRecipe recipe;
  };

  QWidget& window_;
  std::function<void(const std::function<void()>&)> attempt_;
  std::vector<Entry> entries_;
};

}  // namespace vantor::app
