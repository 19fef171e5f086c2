// Pointing the z axis somewhere: aim matrices, and one camera that is remembered between calls.
#pragma once

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Rolls about z, then carries +z onto the unit `direction`, raised by no more than `up` radians
/// and lowered by no more than `down`.
void mth_aim_mtx(Mat4& m, const Vector3& direction, float up, float down, float roll);

/// Carries the unit `direction` onto +z.
void mth_unaim_mtx(Mat4& m, const Vector3& direction);

/// Places the camera, upright, and builds whichever of its two matrices are asked for. The inverse
/// is made from the view matrix, so asking for it builds both.
void mth_set_view(const Vector3& eye, const Vector3& target, bool view, bool inverse);

/// The view matrix takes the world to (to the right, up, ahead), measured from the eye.
void mth_build_view_mtx(const Vector3& eye, const Vector3& target);
void mth_build_unview_mtx(const Vector3& eye, const Vector3& target);

void mth_view_point(const Vector3& p, Vector3& out);
void mth_unview_point(const Vector3& p, Vector3& out);
void mth_get_view_mtx(Mat4& m);
void mth_get_unview_mtx(Mat4& m);

}  // namespace vantor::tav
