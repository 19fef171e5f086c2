// What a drag of the move, rotate or scale tool asks of a controller: the whole change since the
// press, given on the axes of `axisMatrix`.

#pragma once

#include "host/geom/matrix3.h"
#include "host/geom/quat.h"

namespace vantor {

struct TransformEdit {
  enum class Command { kMove = 0, kRotate = 1, kScale = 2, kOther = 3 };

  Command command = Command::kOther;
  Matrix3 parentMatrix;      ///< The world transform of the node's parent.
  Matrix3 axisMatrix;        ///< The axes and centre of the edit, in the world.
  Point3 point;              ///< The offset of a move; the factors of a scale.
  Quat rotation;             ///< About one axis; the other two components are exactly 0.
  Point3 axis;               ///< The same rotation as an axis...
  float angle = 0;           ///< ...and radians, which may exceed a turn.
  bool localOrigin = false;  ///< About the node's own origin instead of the centre.

  /// The edit as a transform of the world, for something that stands at `origin`.
  Matrix3 InWorld(Point3 origin) const;
};

}  // namespace vantor
