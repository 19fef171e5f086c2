// Taking a transform apart into scale, rotation and translation.
//
// The rotation is that of the polar decomposition: the one nearest to the transform's axes, which
// favours none of them when they are sheared.

#pragma once

#include "host/geom/matrix3.h"
#include "host/geom/quat.h"

namespace vantor {

struct AffineParts {
  Point3 translation;
  Quat rotation;
  Point3 scale{1, 1, 1};  ///< Along the transform's own axes; all negative when it mirrors.

  /// Scale, then rotation, then translation.
  Matrix3 MakeMatrix() const;
};

/// Exact for a transform without shear. An axis of no length counts as square to the others.
AffineParts decomp_affine(const Matrix3& m);

}  // namespace vantor
