// The window's own icons: line drawings on a grid of 20 by 20.

#pragma once

#include <QIcon>
#include <string_view>

namespace vantor::app {

/// Null if there is no drawing of that name.
QIcon IconNamed(std::string_view name);

}  // namespace vantor::app
