/*
 * Reduces the system in place to a triangle, column by column, with the largest remaining entry as
 * pivot, and then solves it from the last unknown up. Row swaps and eliminations are applied to
 * `a` and `b` together, so the unknowns keep their order.
 */
#include "tav/motion/math/extras/linear_solver.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace vantor::tav {
namespace {

constexpr int kSize = 6;
// Compared with the pivot's absolute size, so scale matters: 0.001 times the identity counts as
// singular.
constexpr double kSmallestPivot = 0.002;

void BringUpPivot(Matrix6& a, Vector6& b, int column) {
  int best = column;
  for (int row = column + 1; row < kSize; ++row) {
    if (std::abs(a[row][column]) > std::abs(a[best][column])) best = row;
  }
  std::swap(a[column], a[best]);
  std::swap(b[column], b[best]);
}

void EliminateBelow(Matrix6& a, Vector6& b, int pivot) {
  for (int row = pivot + 1; row < kSize; ++row) {
    // The pivot is the largest candidate in its column, so the factor is at most 1 in size: 2
    // under 4 gives 0.5.
    const double factor = double{a[row][pivot]} / a[pivot][pivot];
    a[row][pivot] = 0;
    for (int j = pivot + 1; j < kSize; ++j)
      a[row][j] = static_cast<float>(a[row][j] - factor * a[pivot][j]);
    b[row] = static_cast<float>(b[row] - factor * b[pivot]);
  }
}

void SubstituteBack(const Matrix6& a, const Vector6& b, Vector6& x) {
  for (int row = kSize - 1; row >= 0; --row) {
    double known = 0;
    for (int j = kSize - 1; j > row; --j) known += double{a[row][j]} * x[j];
    x[row] = static_cast<float>((b[row] - known) / a[row][row]);
  }
}

}  // namespace

bool SolveLinear6(Matrix6& a, Vector6& b, Vector6& x) {
  bool regular = true;
  for (int column = 0; column < kSize; ++column) {
    BringUpPivot(a, b, column);
    if (std::abs(a[column][column]) < kSmallestPivot) {
      std::puts(column < kSize - 1 ? "Singularity Detected" : "Singularity Detected 2");
      regular = false;
    }
    // After a singular column the loop goes on without eliminating, so later columns may be
    // reported too.
    if (regular) EliminateBelow(a, b, column);
  }
  if (regular) SubstituteBack(a, b, x);
  return regular;
}

}  // namespace vantor::tav
