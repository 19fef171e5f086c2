// The grid on a viewport's construction plane. Its step is a power of ten that follows the zoom,
// and in perspective it fades with the distance from what the view looks at.

#pragma once

#include "host/app/viewport/software_window.h"
#include "host/app/viewport/view_camera.h"

namespace vantor::app {

/// The distance between the finest lines, in the world.
float GridStep(const ViewCamera& camera);

/// `plane` takes the construction plane's own space to the world.
void DrawGrid(SoftwareWindow& window, const ViewCamera& camera, const Matrix3& plane);

}  // namespace vantor::app
