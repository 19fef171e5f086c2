// Six linear equations in six unknowns, by Gaussian elimination with partial pivoting.
#pragma once

#include <array>

namespace vantor::tav {

using Vector6 = std::array<float, 6>;
using Matrix6 = std::array<Vector6, 6>;

/// Solves a·x = b, using up `a` and `b`. A pivot below 0.002 makes the system singular: that is
/// reported on standard output, `x` is left alone and the result is false.
bool SolveLinear6(Matrix6& a, Vector6& b, Vector6& x);

}  // namespace vantor::tav
