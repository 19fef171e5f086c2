// Euler angles in any of the 24 orders of axes.
//
// An order is a code of five bits. Bits 3 and 4 name the first axis. The second is the next one in
// the cycle x, y, z, or with `kEulerOdd` the one before. The third is the remaining axis, or with
// `kEulerRepeated` the first again. With `kEulerRotating` the axes move with the body, which is the
// same as taking the angles in reverse. Unlike the rest of the library, matrices here are for
// COLUMN vectors.
#pragma once

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

inline constexpr int kEulerRotating = 1;
inline constexpr int kEulerRepeated = 2;
inline constexpr int kEulerOdd = 4;
inline constexpr int kEulerAxisShift = 3;

/// The three angles in x, y and z, and the order in w.
using EulerAngles = Vec4;

constexpr void EulerAnglesMake(EulerAngles& out, float a1, float a2, float a3, int order) {
  out = {a1, a2, a3, static_cast<float>(order)};
}

void EulerAnglesToQuat(Vec4& out, const EulerAngles& angles);
void EulerAnglesToMatrix(const EulerAngles& angles, Mat4& m);

/// The middle angle comes out in [-π/2, π/2], or for a repeated axis in [0, π] (negated if the
/// order is odd). In gimbal lock the last turn about the fixed axes is 0.
void EulerAnglesFromMatrix(EulerAngles& out, const Mat4& m, int order);

/// A zero quaternion counts as no rotation.
void EulerAnglesFromQuat(EulerAngles& out, const Vec4& q, int order);

}  // namespace vantor::tav
