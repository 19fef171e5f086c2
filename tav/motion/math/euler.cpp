#include "tav/motion/math/euler.h"

#include <cmath>

#include "tav/motion/math/constants.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

float Atan2(double y, double x) { return static_cast<float>(std::atan2(y, x)); }

/// The other two angles of the order y, z, x, once the last is chosen. Undoing the turn about x
/// leaves a matrix that shows both, even in gimbal lock.
void AnglesBeforeX(float& aboutY, float& aboutZ, double aboutX, const Mat4& m) {
  const double c = std::cos(aboutX), s = std::sin(aboutX);
  aboutZ = Atan2(-m[1][0], m[1][1] * c + m[1][2] * s);
  aboutY = Atan2(m[0][1] * s - m[0][2] * c, -m[2][1] * s + m[2][2] * c);
}

bool IsHalfTurn(float angle) {
  constexpr double kTolerance = 0.001;
  return std::abs(std::abs(angle) - kPi) < kTolerance;
}

}  // namespace

Mat4 TripleRotation(const Vec4& angles) { return RotationYZX(angles.y, angles.z, angles.x); }

Mat4 RotationYZX(float aboutY, float aboutZ, float aboutX) {
  const double a = aboutY, b = aboutZ, c = aboutX;
  const double ca = std::cos(a), cb = std::cos(b), cc = std::cos(c);
  const double sa = std::sin(a), sb = std::sin(b), sc = std::sin(c);
  return {RoundedVec4(cb * ca, ca * cc * sb + sc * sa, ca * sb * sc - cc * sa, 0),
          RoundedVec4(-sb, cb * cc, cb * sc, 0),
          RoundedVec4(cb * sa, cc * sb * sa - ca * sc, sa * sb * sc + ca * cc, 0),
          {}};
}

// The opposite turns in the opposite order are the inverse, which is the transpose.
Mat4 RotationXZY(float aboutY, float aboutZ, float aboutX) {
  return Transposed(RotationYZX(-aboutY, -aboutZ, -aboutX));
}

void Mat4FromAnglesYZX(float aboutY, float aboutZ, float aboutX, Mat4& m) {
  m.SetRotation(RotationYZX(aboutY, aboutZ, aboutX));
}

void Mat4ToAnglesXZY(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m) {
  const Vec4& forward = m[0];
  if (forward.x == 0 && forward.z == 0) {  // Straight up or down: x and y turn about one line.
    aboutY = Atan2(m[2][0], m[2][2]);
    aboutZ = forward.y > 0 ? kHalfPiF : -kHalfPiF;
    aboutX = 0;
    return;
  }
  aboutY = -Atan2(forward.z, forward.x);
  aboutZ = Atan2(forward.y, std::hypot(double{forward.x}, double{forward.z}));
  if (m[1][1] < 0) {  // Upside down: lean on past the vertical, sooner than roll over.
    aboutY = static_cast<float>(aboutY + kPi);
    aboutZ = static_cast<float>(kPi - aboutZ);
  }
  const double cosine = std::cos(double{aboutZ});
  aboutX = Atan2(-m[2][1] / cosine, m[1][1] / cosine);
}

void Mat4ToAnglesYZX(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m) {
  aboutX = Atan2(m[1][2], m[1][1]);
  AnglesBeforeX(aboutY, aboutZ, aboutX, m);
}

void Mat4ToAnglesYZXNear(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m) {
  constexpr double kSolutionSpacing = 3.14;  // Every half turn about x has a solution.
  const double found = Atan2(m[1][2], m[1][1]);
  const double halfTurns = std::round((aboutX - found) / kSolutionSpacing);
  aboutX = static_cast<float>(found + halfTurns * kSolutionSpacing);
  AnglesBeforeX(aboutY, aboutZ, aboutX, m);
}

void mtx_to_euler(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m) {
  Mat4ToAnglesYZX(aboutY, aboutZ, aboutX, m);
  if (IsHalfTurn(aboutX) && (IsHalfTurn(aboutZ) || IsHalfTurn(aboutY))) {
    aboutX = static_cast<float>(aboutX - std::copysign(kPi, aboutX));
    AnglesBeforeX(aboutY, aboutZ, aboutX, m);
  }
}

void quat_rotate_euler(Vec4& q, const Vec4& angles) {
  q = QuatOf(TripleRotation(angles) * QuatMatrix(q));
}

}  // namespace vantor::tav
