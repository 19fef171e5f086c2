// The numbers that the motion library takes for π and its relatives.
//
// They are deliberately short. Stored motions were made with them, so the approximation is part of
// every result and must not be "improved" to std::numbers::pi.
#pragma once

namespace vantor::tav {

inline constexpr double kPi = 3.14159;
inline constexpr double kHalfPi = 1.570795;
inline constexpr double kTwoPi = 6.28318;
inline constexpr double kRadiansPerDegree = 0.017453277;

/// The same, for places that store a float.
inline constexpr float kPiF = static_cast<float>(kPi);
inline constexpr float kHalfPiF = static_cast<float>(kHalfPi);
inline constexpr float kTwoPiF = static_cast<float>(kTwoPi);

/// Lengths and angles below this count as zero (see `mth_is_zero`).
inline constexpr double kZeroTolerance = 0.0001;

}  // namespace vantor::tav
