// The view through a camera node, for the playback's own picture.
//
// The camera sits at its node's origin and looks down the node's -z axis. The view turns the world
// about the vertical until the camera faces along y, tips it until the camera looks level, and
// swaps the axes into camera space, where +z is ahead and +y up; the field of view then scales x
// and y so that the picture spans -1 to 1 in x / z and y / z.
#pragma once

#include <optional>

#include "host/geom/matrix3.h"
#include "tav/motion/math/mat4.h"

namespace vantor::tav {

/// From the world to camera space. Nothing for a picture of one row or column, which no view
/// fills. A camera that looks straight up or down is turned about the vertical as its own up
/// axis was while it tipped that far, so that its picture has no seam there.
std::optional<Mat4> CameraViewMatrix(const Matrix3& camera, float fieldOfView, int width,
                                     int height);

/// A host transform as a `Mat4` in the same axes.
Mat4 PlaybackHostMatrix(const Matrix3& tm);

}  // namespace vantor::tav
