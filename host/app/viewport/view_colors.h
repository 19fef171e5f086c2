// The colours of the viewports. The background is a middle grey, on which the plug-ins' black, pure
// blue and white lines can all be read.

#pragma once

#include <array>

#include "host/geom/color.h"

namespace vantor::app {

inline constexpr Color kSkyColor{0x4A, 0x4F, 0x58};
inline constexpr Color kFloorColor{0x69, 0x6E, 0x76};
inline constexpr Color kGridColor{0x9C, 0xA2, 0xAB};
inline constexpr Color kSelectionColor{0xFF, 0xFF, 0xFF};
inline constexpr Color kFrozenColor{0x8E, 0x93, 0x9A};
inline constexpr Color kAnimatingColor{0xE0, 0x4A, 0x42};
inline constexpr Color kActiveAxisColor{0xFF, 0xD8, 0x4A};
inline constexpr std::array<Color, 3> kAxisColors{
    {{0xF0, 0x6A, 0x62}, {0x7C, 0xD0, 0x6A}, {0x6A, 0xA4, 0xFF}}};

}  // namespace vantor::app
