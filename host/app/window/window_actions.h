// Every command of the main window, and their places in its menus and tool bar.

#pragma once

#include <string_view>

#include "host/ui/command_mode.h"
#include "host/ui/transform_settings.h"

namespace vantor::app {

class MainWindow;

void AddWindowActions(MainWindow& window);
void BuildMenus(MainWindow& window);
void BuildToolBar(MainWindow& window);

/// The names of the actions that choose these. A mode that is no tool has an empty one.
std::string_view ActionNameOf(CommandId tool);
std::string_view ActionNameOf(AxisConstraint constraint);

}  // namespace vantor::app
