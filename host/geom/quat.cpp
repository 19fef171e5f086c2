#include "host/geom/quat.h"

#include <cmath>

namespace vantor {
namespace {

/// Above this cosine the arc between two quaternions is as good as straight.
constexpr float kNearlyParallel = 0.9995f;

float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat Normalized(const Quat& q) {
  const float length = std::sqrt(Dot(q, q));
  return length > 0 ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
}

}  // namespace

Quat Quat::FromAxisAngle(Point3 axis, float angle) {
  const Point3 v = axis * std::sin(angle / 2);
  return {v.x, v.y, v.z, std::cos(angle / 2)};
}

// The matrix gives every product of two components. Those with the largest component are the
// quaternion times a number far from zero, so normalising them is accurate at any angle.
Quat Quat::FromMatrix(const Matrix3& m) {
  const float xy = m[0].y + m[1].x, xz = m[2].x + m[0].z, yz = m[1].z + m[2].y;
  const float wx = m[1].z - m[2].y, wy = m[2].x - m[0].z, wz = m[0].y - m[1].x;
  if (m[2].z < 0) {
    return Normalized(m[0].x > m[1].y ? Quat{1 + m[0].x - m[1].y - m[2].z, xy, xz, wx}
                                      : Quat{xy, 1 - m[0].x + m[1].y - m[2].z, yz, wy});
  }
  return Normalized(m[0].x < -m[1].y ? Quat{xz, yz, 1 - m[0].x - m[1].y + m[2].z, wz}
                                     : Quat{wx, wy, wz, 1 + m[0].x + m[1].y + m[2].z});
}

Matrix3 Quat::MakeMatrix() const {
  return {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
          {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
          {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  const float cosine = Dot(a, b);
  float from = 1 - t;
  float to = t;
  if (std::abs(cosine) < kNearlyParallel) {
    const float arc = std::acos(std::abs(cosine));
    from = std::sin(from * arc);
    to = std::sin(to * arc);
  }
  if (cosine < 0) to = -to;
  return Normalized(
      {from * a.x + to * b.x, from * a.y + to * b.y, from * a.z + to * b.z, from * a.w + to * b.w});
}

}  // namespace vantor
