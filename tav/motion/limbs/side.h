// The two sides of a figure, as indices into every pair of arms, legs and leg scores.

#pragma once

#include <array>

namespace vantor::tav {

inline constexpr int kRight = 0;
inline constexpr int kLeft = 1;
inline constexpr int kSideCount = 2;
inline constexpr std::array<int, kSideCount> kSides = {kRight, kLeft};

constexpr bool IsSide(int side) { return side == kRight || side == kLeft; }

constexpr int OtherSide(int side) { return 1 - side; }

/// The sign of the figure's z axis on that side: +1 on the right, -1 on the left.
constexpr float SideSign(int side) { return side == kRight ? 1.0f : -1.0f; }

}  // namespace vantor::tav
