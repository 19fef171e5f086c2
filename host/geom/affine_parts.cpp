#include "host/geom/affine_parts.h"

#include <cmath>

namespace vantor {
namespace {

constexpr int kMostIterations = 20;
constexpr float kConvergedChangeSquared = 1e-12f;

/// The axes with any missing one replaced, so that they span space.
Matrix3 SpanningAxes(const Matrix3& m) {
  Matrix3 axes = WithoutTranslation(m);
  for (int i = 0; i < 3; ++i) {
    if (LengthSquared(axes[i]) == 0) {
      axes[i] = Normalize(Cross(axes[(i + 1) % 3], axes[(i + 2) % 3]));
    }
  }
  return std::isnormal(Determinant(axes)) ? axes : Matrix3{};
}

/// Newton's iteration: a matrix and its inverse transpose err in opposite ways, so their mean is
/// closer to orthogonal. Scaling to unit volume first makes a few rounds enough.
Matrix3 NearestRotation(Matrix3 m) {
  for (int i = 0; i < kMostIterations; ++i) {
    m = m * ScaleMatrix(Point3{1, 1, 1} / std::cbrt(Determinant(m)));
    const Matrix3 dual{Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])};
    float change = 0;
    for (int row = 0; row < 3; ++row) {
      change += LengthSquared(dual[row] - m[row]);
      m[row] = (m[row] + dual[row]) / 2;
    }
    if (change < kConvergedChangeSquared) break;
  }
  return m;
}

}  // namespace

Matrix3 AffineParts::MakeMatrix() const {
  return ScaleMatrix(scale) * rotation.MakeMatrix() * TranslationMatrix(translation);
}

AffineParts decomp_affine(const Matrix3& m) {
  const Matrix3 rotation = NearestRotation(SpanningAxes(m));
  return {m.Translation(),
          Quat::FromMatrix(rotation),
          {Dot(m[0], rotation[0]), Dot(m[1], rotation[1]), Dot(m[2], rotation[2])}};
}

}  // namespace vantor
