/*
 * Keeps the pushed modes over a base and brings the active mode into line after each change. The
 * public methods only edit the stack, then leave the switching to ActivateTop.
 */
#include "host/app/tools/mode_stack.h"

#include <algorithm>
#include <utility>

namespace vantor::app {

ModeStack::ModeStack(CommandMode& base, Hooks hooks)
    : base_(&base), active_(&base), hooks_(std::move(hooks)) {}

bool ModeStack::IsPushed(const CommandMode* mode) const {
  return std::ranges::find(pushed_, mode) != pushed_.end();
}

void ModeStack::Push(CommandMode& mode) {
  // A mode already on the stack moves to the top, so it is never there twice.
  std::erase(pushed_, &mode);
  pushed_.push_back(&mode);
  ActivateTop(true);
}

void ModeStack::Set(CommandMode& mode) {
  pushed_.clear();
  Push(mode);
}

void ModeStack::Pop() {
  if (!pushed_.empty()) pushed_.pop_back();
  ActivateTop();
}

void ModeStack::Reset(CommandMode& base) {
  pushed_.clear();
  Rebase(base);
}

void ModeStack::Rebase(CommandMode& base, const CommandMode* removed) {
  base_ = &base;
  std::erase(pushed_, removed);
  ActivateTop();
}

void ModeStack::ActivateTop(bool evenIfActive) {
  // A switch that is under way further up the call stack will find the new top itself.
  if (!active_ || (active_ == &Current() && !evenIfActive)) return;
  CommandMode& previous = *std::exchange(active_, nullptr);
  hooks_.beforeDeactivating();
  previous.Deactivate();
  hooks_.beforeActivating();

  // The top is read only now, since Deactivate or the hooks may have changed the stack.
  CommandMode* const next = active_ = &Current();
  if (ForegroundCallback* handler = next->ChangeHandler(); handler && next->NeedsChange(previous)) {
    handler->Invalidate();
  }
  next->Activate();
  // If Activate itself switched modes, that inner switch has made its own report, and this one
  // would be out of date.
  if (active_ == next) hooks_.changed(previous, *next);
}

}  // namespace vantor::app
