/*
 * Converts between host transforms and 4x4 frames, multiplies frames, and builds the rotation that
 * lines a direction up with a coordinate axis from two plane turns.
 */
#include "skin/deform/math/matrix44.h"

#include <cmath>

#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
namespace {

/// The turn in the plane of two coordinate axes that takes `from` to cosine * from + sine * to.
Matrix44 PlaneRotation(int from, int to, float cosine, float sine) {
  // Starts from the identity, so the other axes and the translation stay untouched.
  Matrix44 turn;
  turn.m[from][from] = turn.m[to][to] = cosine;
  turn.m[from][to] = sine;
  turn.m[to][from] = -sine;
  return turn;
}

}  // namespace

Matrix44 Matrix44::FromMatrix3(const Matrix3& transform) {
  Matrix44 frame;
  for (int row = 0; row < 4; ++row) {
    frame.m[row] = {transform[row].x, transform[row].y, transform[row].z, row == 3 ? 1.0f : 0.0f};
  }
  return frame;
}

Matrix3 Matrix44::ToMatrix3() const {
  return {RowVector(0), RowVector(1), RowVector(2), Translation()};
}

Matrix44 Matrix44::FromDirection(const Point3& direction) {
  const Point3 d = Normalize(direction);
  const int dominant = DominantAxis(direction);
  const int next = NextAxis(direction);
  const int previous = PreviousAxis(direction);
  // Length of the part in the plane of the dominant and next axes. With components 0.8 and 0.6
  // there and 0 on the previous axis it is 1; the first turn then has cosine -0.8 and sine 0.6,
  // taking the dominant component to -0.64 - 0.36 = -1 and the next one to 0.
  const float inPlane = std::sqrt(d[next] * d[next] + d[dominant] * d[dominant]);
  // Both quotients below divide by this length.
  if (inPlane == 0.0f) return Identity();
  // Each turn removes one of the two lesser components.
  return PlaneRotation(dominant, next, -d[dominant] / inPlane, d[next] / inPlane) *
         PlaneRotation(dominant, previous, inPlane, d[previous]);
}

Matrix44 Matrix44::Product(const Matrix44& a, const Matrix44& b) {
  Matrix44 product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      product.m[row][column] = a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] +
                               a.m[row][2] * b.m[2][column] + a.m[row][3] * b.m[3][column];
    }
  }
  return product;
}

}  // namespace vantor::carnelle
