// A place and an orientation kept together.
#pragma once

#include "tav/motion/math/vec4.h"

namespace vantor::tav {

struct PosQuat {
  Vec4 position;
  Vec4 orientation;  ///< A quaternion.
};

}  // namespace vantor::tav
