// The stack of command modes: a tool at the bottom, and whatever has been pushed over it.
//
// Only the top mode is active. The stack may be changed from inside a mode's Activate, Deactivate
// or mouse procedure, and every Activate is still paired with one Deactivate.

#pragma once

#include <functional>
#include <vector>

#include "host/ui/command_mode.h"

namespace vantor::app {

class ModeStack {
 public:
  struct Hooks {
    std::function<void()> beforeDeactivating;
    std::function<void()> beforeActivating;
    std::function<void(CommandMode& previous, CommandMode& next)> changed;
  };

  /// `base` counts as active without being told.
  ModeStack(CommandMode& base, Hooks hooks);

  CommandMode& Current() const { return pushed_.empty() ? *base_ : *pushed_.back(); }
  bool IsPushed(const CommandMode* mode) const;

  /// Activates the mode anew, even if it is the current one.
  void Push(CommandMode& mode);
  /// The same, in place of all the pushed modes.
  void Set(CommandMode& mode);
  void Pop();
  /// Leaves nothing but `base`.
  void Reset(CommandMode& base);
  /// Changes the bottom of the stack, and takes `removed` out of the rest.
  void Rebase(CommandMode& base, const CommandMode* removed = nullptr);

 private:
  void ActivateTop(bool evenIfActive = false);

  CommandMode* base_;
  std::vector<CommandMode*> pushed_;
  CommandMode* active_;  // Null while one is being deactivated.
  Hooks hooks_;
};

}  // namespace vantor::app
