// Angles are radians in the code and degrees wherever a person sees them.

#pragma once

#include <numbers>

namespace vantor {

constexpr float Radians(float degrees) {
  return static_cast<float>(degrees * std::numbers::pi / 180);
}

constexpr float Degrees(float radians) {
  return static_cast<float>(radians * 180.0 / std::numbers::pi);
}

}  // namespace vantor
