// Between the host's frame (z up) and the figure's (y up).
//
// The host point (x, y, z) is the figure point (x, z, -y). A transform is re-expressed on both
// sides, what it takes and what it gives, so the identity stays the identity.
#pragma once

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// A host point or direction in the figure's frame, with w = 1.
inline Vec4 ToFigureFrame(const Point3& p) { return {p.x, p.z, -p.y}; }
inline Point3 ToHostFrame(const Vec4& p) { return {p.x, -p.z, p.y}; }

Mat4 ToFigureFrame(const Matrix3& tm);
Matrix3 ToHostFrame(const Mat4& m);

inline void HostTMToMat4(const Matrix3& tm, Mat4& out) { out = ToFigureFrame(tm); }
inline void Mat4ToHostTM(const Mat4& m, Matrix3& out) { out = ToHostFrame(m); }

}  // namespace vantor::tav
