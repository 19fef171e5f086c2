/*
 * Builds QActions from recipes and keeps each beside its recipe, so ShowState can ask the recipe
 * again whether the action is enabled and checked. Triggering hands the recipe's function to
 * attempt_.
 */
#include "host/app/window/action_set.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/app/dialogs/qt_values.h"
#include "host/app/window/icons.h"

namespace vantor::app {

ActionSet::ActionSet(QWidget& window, std::function<void(const std::function<void()>&)> attempt)
    : window_(window), attempt_(std::move(attempt)) {}

void ActionSet::Add(ActionRecipe recipe) {
  auto* action = new QAction(IconNamed(recipe.name.toStdString()), recipe.text, &window_);
  action->setIconVisibleInMenu(false);
  action->setCheckable(recipe.checked != nullptr);
  QString tip = recipe.tip.isEmpty() ? action->toolTip() : recipe.tip;
  if (!recipe.keys.isEmpty()) {
    action->setShortcuts(QKeySequence::listFromString(recipe.keys));
    // shortcut() is the first of the list, so the tip leaves out any others.
    tip += " (" + action->shortcut().toString(QKeySequence::NativeText) + ")";
  }
  action->setToolTip(tip);
  // run is copied into the lambda because recipe is moved away below.
  QObject::connect(action, &QAction::triggered, [this, run = recipe.run] { attempt_(run); });
  // Lets the shortcuts work even if the action is in no menu.
  window_.addAction(action);
  entries_.push_back({action, std::move(recipe)});
}

QAction& ActionSet::Named(std::string_view name) const {
  const auto found =
      std::ranges::find(entries_, ToQt(name), [](const Entry& entry) { return entry.recipe.name; });
  if (found == entries_.end()) throw std::logic_error("no action named " + std::string(name));
  return *found->action;
}

void ActionSet::Fill(QWidget& holder, std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) {
    QAction* action = name.empty() ? new QAction(&holder) : &Named(name);
    action->setSeparator(name.empty());
    holder.addAction(action);
  }
}

void ActionSet::ShowState() {
  for (const auto& [action, recipe] : entries_) {
    if (recipe.enabled) action->setEnabled(recipe.enabled());
    // setChecked does not emit triggered, so showing the state never runs a command.
    if (recipe.checked) action->setChecked(recipe.checked());
  }
}

}  // namespace vantor::app
