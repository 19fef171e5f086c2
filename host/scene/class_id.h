// What names a class in a scene file: the kind of thing that it is, and a pair of numbers.

#pragma once

#include <cstdint>

namespace vantor {

struct Class_ID {
  std::uint32_t a = 0;
  std::uint32_t b = 0;

  friend constexpr bool operator==(const Class_ID&, const Class_ID&) = default;
};

enum class SuperClassId : std::uint32_t {
  kNode = 0x1,
  kGeometry = 0x10,
  kCamera = 0x20,
  kHelper = 0x50,
  kSystem = 0x60,  ///< Owns a group of nodes without being in the scene itself.
  kModifier = 0x810,
  kTransformControl = 0x9008,
};

inline constexpr Class_ID kNodeClassId{0x1, 0};
inline constexpr Class_ID defObjectClassID{0x2, 0};  ///< Any object whose points can be moved.
inline constexpr Class_ID triObjectClassID{0x3, 0};
inline constexpr Class_ID kCameraClassId{0x4, 0};
inline constexpr Class_ID kKeyedTransformClassId{0x5, 0};
inline constexpr Class_ID kDummyClassId{0x876234, 0};

}  // namespace vantor
