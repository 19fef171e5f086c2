/*
 * Turns an edit given on its own axes into a transform of the world.
 */
#include "host/scene/transform_edit.h"

namespace vantor {

Matrix3 TransformEdit::InWorld(Point3 origin) const {
  Matrix3 axes = axisMatrix;
  if (localOrigin) axes.SetTranslation(origin);

  switch (command) {
    case Command::kMove:
      return TranslationMatrix(VectorTransform(axes, point));
    case Command::kRotate:
      // Read from left to right: into the axes, turn there, and back out, so the centre of the
      // axes stays put.
      return Inverse(axes) * rotation.MakeMatrix() * axes;
    case Command::kScale:
      return Inverse(axes) * ScaleMatrix(point) * axes;
    case Command::kOther:
      break;
  }
  return {};
}

}  // namespace vantor
