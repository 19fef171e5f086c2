#include "tav/motion/math/extras/euler_orders.h"

#include <cmath>
#include <limits>
#include <utility>

#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

struct Order {
  explicit Order(int code)
      : rotating(code & kEulerRotating),
        repeated(code & kEulerRepeated),
        odd(code & kEulerOdd),
        first((code >> kEulerAxisShift & 3) % 3),
        second((first + (odd ? 2 : 1)) % 3),
        other(3 - first - second) {}

  bool rotating, repeated, odd;
  int first, second, other;
};

Vec4 TurnAbout(int axis, double angle) {
  Vec4 q = RoundedVec4(0, 0, 0, std::cos(angle / 2));
  q[axis] = static_cast<float>(std::sin(angle / 2));
  return q;
}

/// `m` with its axes renamed, so that the order reads x, y, z or x, y, x. For an odd order that is
/// a mirroring, which reverses every angle.
Mat4 Relabelled(const Mat4& m, const Order& order) {
  const auto row = [&](int i) {
    return Vec4{m[i][order.first], m[i][order.second], m[i][order.other], 0};
  };
  return {row(order.first), row(order.second), row(order.other), {}};
}

/// The angles about x, then y, then z or x again. The last turn does not change its own axis's row,
/// which so gives the first two angles; the first does not change column x, which gives the last.
Vec4 PlainAngles(const Mat4& m, bool repeated) {
  constexpr double kGimbalLock = 16 * std::numeric_limits<float>::epsilon();
  const auto angle = [](double y, double x) { return std::atan2(y, x); };
  const double spread = repeated ? std::hypot(m[0][1], m[0][2]) : std::hypot(m[0][0], m[1][0]);
  const double middle = repeated ? angle(spread, m[0][0]) : angle(-m[2][0], spread);
  if (spread <= kGimbalLock) return RoundedVec4(angle(-m[1][2], m[1][1]), middle, 0);
  return repeated ? RoundedVec4(angle(m[0][1], m[0][2]), middle, angle(m[1][0], -m[2][0]))
                  : RoundedVec4(angle(m[2][1], m[2][2]), middle, angle(m[1][0], m[0][0]));
}

}  // namespace

void EulerAnglesToQuat(Vec4& out, const EulerAngles& angles) {
  const Order order(static_cast<int>(angles.w));
  const Vec4 first = TurnAbout(order.first, order.rotating ? angles.z : angles.x);
  const Vec4 second = TurnAbout(order.second, angles.y);
  const Vec4 third =
      TurnAbout(order.repeated ? order.first : order.other, order.rotating ? angles.x : angles.z);
  out = QuatProduct(third, QuatProduct(second, first));  // Columns compose from the right.
}

void EulerAnglesToMatrix(const EulerAngles& angles, Mat4& m) {
  Vec4 q;
  EulerAnglesToQuat(q, angles);
  m = QuatMatrix(q);
}

void EulerAnglesFromMatrix(EulerAngles& out, const Mat4& m, int code) {
  const Order order(code);
  Vec4 angles = PlainAngles(Relabelled(m, order), order.repeated);
  if (order.odd) angles = -angles;
  if (order.rotating) std::swap(angles.x, angles.z);
  EulerAnglesMake(out, angles.x, angles.y, angles.z, code);
}

void EulerAnglesFromQuat(EulerAngles& out, const Vec4& q, int order) {
  EulerAnglesFromMatrix(out, Vec4Dot(q, q) > 0 ? QuatMatrix(q) : Mat4{}, order);
}

}  // namespace vantor::tav
