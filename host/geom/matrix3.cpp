#include "host/geom/matrix3.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

/// The turn about `axis` that carries the next axis towards the one after it.
Matrix3 AxisRotation(int axis, float angle) {
  const int from = (axis + 1) % 3;
  const int to = (axis + 2) % 3;
  Matrix3 m;
  m[from][from] = m[to][to] = std::cos(angle);
  m[from][to] = std::sin(angle);
  m[to][from] = -m[from][to];
  return m;
}

/// In double precision, as the inverse of a long thin frame cancels many digits.
double Cofactor(const Matrix3& m, int row, int column) {
  const Point3& a = m[(row + 1) % 3];
  const Point3& b = m[(row + 2) % 3];
  const int i = (column + 1) % 3;
  const int j = (column + 2) % 3;
  return double{a[i]} * b[j] - double{a[j]} * b[i];
}

}  // namespace

Matrix3 Inverse(const Matrix3& m) {
  const double determinant =
      m[0].x * Cofactor(m, 0, 0) + m[0].y * Cofactor(m, 0, 1) + m[0].z * Cofactor(m, 0, 2);
  Matrix3 inverse;
  if (determinant != 0) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        inverse[column][row] = static_cast<float>(Cofactor(m, row, column) / determinant);
      }
    }
  }
  inverse.SetTranslation(-VectorTransform(inverse, m.Translation()));
  return inverse;
}

Matrix3 RotateXMatrix(float angle) { return AxisRotation(0, angle); }
Matrix3 RotateYMatrix(float angle) { return AxisRotation(1, angle); }
Matrix3 RotateZMatrix(float angle) { return AxisRotation(2, angle); }

bool IsFinite(const Matrix3& m) {
  return std::ranges::all_of(m.rows, [](Point3 row) { return IsFinite(row); });
}

}  // namespace vantor
