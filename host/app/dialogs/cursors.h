// The pointer shapes of `host/ui`, for Qt.
#pragma once

#include <QCursor>

#include "host/ui/resource_library.h"

namespace vantor::app {

QCursor ToQCursor(const Cursor& cursor);

}  // namespace vantor::app
