// The numbers under which scene files know the plug-in's classes.
#pragma once

#include "host/scene/class_id.h"

namespace vantor::tav {

inline constexpr Class_ID kFigureMasterClassId{0x9155, 0};
inline constexpr Class_ID kSlaveControllerClassId{0x9154, 0};
inline constexpr Class_ID kBodyControllerClassId{0x9156, 0};
inline constexpr Class_ID kFootstepControllerClassId{0x3011, 0};
inline constexpr Class_ID kSkelObjectClassId{0x9125, 0};

}  // namespace vantor::tav
