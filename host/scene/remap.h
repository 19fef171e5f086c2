// The directory of one cloning: each target is cloned once, however many refer to it.

#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "host/scene/reference.h"

namespace vantor {

class RemapDir {
 public:
  /// The clone of `original`, made now if need be. Null stays null, and a node that is not among
  /// those being cloned stands for itself.
  template <typename Target>
  Target* CloneRef(Target* original) {
    return static_cast<Target*>(CloneOnce(original));
  }

  /// Sets `slot` to the clone of `original` when the cloning ends. The slot must stay where it is.
  template <typename Target>
  void PatchPointer(Target*& slot, Target* original) {
    patches_.push_back([this, &slot, original] { slot = CloneRef(original); });
  }

  /// For the host: declares a clone made by other means, and ends the cloning.
  void AddEntry(const ReferenceTarget& original, ReferenceTarget& clone);
  void Backpatch();

 private:
  ReferenceTarget* CloneOnce(ReferenceTarget* original);

  std::unordered_map<const ReferenceTarget*, Pin<ReferenceTarget>> clones_;
  std::vector<std::function<void()>> patches_;
};

}  // namespace vantor
