// Starting Qt, the same for the program and for its tests.

#pragma once

#include <QApplication>
#include <memory>

namespace vantor::app {

/// With the program's name and look. It must outlive every window.
std::unique_ptr<QApplication> StartApplication();

}  // namespace vantor::app
