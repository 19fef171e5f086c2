// Splines over plain arrays of points and quaternions, and the orientation of a path.
//
// Each reports a parameter outside its keys on standard output, returns false and writes nothing.
#pragma once

#include <array>
#include <span>

#include "tav/motion/math/extras/vector_forms.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/spline.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

inline constexpr Mat4 VectorSplineBasis = CatmullRomBasis;

/// The same basis for a column of control values.
inline constexpr Mat4 OrientSplineBasis{
    {-0.5f, 1.5f, -1.5f, 0.5f}, {1, -2.5f, 2, -0.5f}, {-0.5f, 0, 0.5f, 0}, {0, 1, 0, 0}};

constexpr void Mat4SetSplineBasis(Mat4& m) { m = VectorSplineBasis; }

inline void vec_cross(const Vector3& a, const Vector3& b, Vector3& out) {
  mth_cross_vec(a, b, out);
}

/// Catmull-Rom through the first `count` keys.
bool VectorKeySpline(std::span<const Vec4> keys, float u, int count, Vector3& out);

/// The same in double precision. It rests between equal keys, and reaches back to u = -1.
bool path_spline_point(std::span<const Vec4> keys, int count, double u, Vector3& out);

/// Squad over the keys first..last, with u = 0 at `first`.
bool quat_path_spline(std::span<const Vec4> keys, int numkeys, float u, Vec4& out, int first,
                      int last);

/// The upright orientation whose z axis is `direction`: as `q`, and as the 3x3 part of `rows`.
void quat_from_direction(const Vector3& direction, Vec4& q, Mat4& rows);

/// The upright orientation whose z axis runs along the path at `u`. Where the path rests, that of
/// the next stretch that moves, or else of the last one.
void spline_orient(std::span<const Vec4> keys, int count, double u, Vec4& q);

/// Aligns the second quaternion of each pair with the first, in all but the last of `count` pairs,
/// and returns count - 1.
int quat_align_pairs(std::span<std::array<Vec4, 2>> pairs, int count);

}  // namespace vantor::tav
