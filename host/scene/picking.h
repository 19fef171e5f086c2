// What a hit test in a viewport is asked for, and what it finds.

#pragma once

#include "host/geom/flags.h"

namespace vantor {

struct HitRegion;
struct ModContext;
class Node;
class Viewport;

enum class PickFlag { kSelectedOnly = 1, kUnselectedOnly = 4, kFirstHit = 8 };
using PickFlags = Flags<PickFlag>;

/// Whether a sub-object in this state takes part in the test.
constexpr bool TakesPart(PickFlags flags, bool selected) {
  return !flags.Has(selected ? PickFlag::kUnselectedOnly : PickFlag::kSelectedOnly);
}

/// One sub-object under the mouse.
struct HitRecord {
  Node* node = nullptr;
  ModContext* context = nullptr;  ///< Null for a controller's sub-objects.
  int index = 0;
  float distance = 0;  ///< The least is the nearest.
};

}  // namespace vantor
