#include "host/scene/remap.h"

#include <utility>

namespace vantor {

void RemapDir::AddEntry(const ReferenceTarget& original, ReferenceTarget& clone) {
  clones_.emplace(&original, Pin(&clone));
}

ReferenceTarget* RemapDir::CloneOnce(ReferenceTarget* original) {
  if (!original) return nullptr;
  if (!clones_.contains(original)) AddEntry(*original, *original->Clone(*this));
  return clones_.at(original).Get();
}

// A patch may clone a target that registers patches of its own.
void RemapDir::Backpatch() {
  while (!patches_.empty()) {
    for (const auto& patch : std::exchange(patches_, {})) patch();
  }
}

}  // namespace vantor
