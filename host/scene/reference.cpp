#include "host/scene/reference.h"

#include <algorithm>
#include <unordered_set>

namespace vantor {

ReferenceMaker::~ReferenceMaker() { DeleteAllRefsFromMe(); }

bool ReferenceMaker::ReplaceReference(int slot, ReferenceTarget* target) {
  const auto* self = dynamic_cast<const ReferenceTarget*>(this);
  if (slot < 0 || (target && self && (target == self || target->References(*self)))) return false;

  if (slot >= std::ssize(targets_)) targets_.resize(slot + 1);
  // The old target lives until the maker has forgotten it.
  const Pin<ReferenceTarget> old(std::exchange(targets_[slot], target));
  if (old) std::erase(old->dependents_, ReferenceTarget::Dependent{this, slot});
  if (target) target->dependents_.push_back({this, slot});
  SetReference(slot, target);
  return true;
}

// From the last slot down, since the meaning of a slot may rest on an earlier one.
void ReferenceMaker::DeleteAllRefsFromMe() {
  for (int slot = static_cast<int>(targets_.size()) - 1; slot >= 0; --slot) {
    if (targets_[slot]) DeleteReference(slot);
  }
}

bool ReferenceMaker::References(const ReferenceTarget& target) const {
  std::vector<const ReferenceMaker*> pending{this};
  std::unordered_set<const ReferenceTarget*> seen;
  while (!pending.empty()) {
    const ReferenceMaker* maker = pending.back();
    pending.pop_back();
    for (const ReferenceTarget* next : maker->targets_) {
      if (next == &target) return true;
      if (next && seen.insert(next).second) pending.push_back(next);
    }
  }
  return false;
}

// Dependents remain only when the target is disposed of by hand.
ReferenceTarget::~ReferenceTarget() {
  for (const auto& [maker, slot] : std::exchange(dependents_, {})) {
    maker->targets_[slot] = nullptr;
    maker->SetReference(slot, nullptr);
  }
}

void ReferenceTarget::DeleteIfUnused() {
  if (pins_ > 0 || !dependents_.empty()) return;
  ++pins_;  // So that nothing its destructor does can delete it again.
  DeleteThis();
}

std::uint64_t ReferenceTarget::NewWave() {
  static std::uint64_t waves = 0;
  return ++waves;
}

void ReferenceTarget::NotifyDependents(Notification notification) {
  notification.wave = NewWave();
  Broadcast(notification);
}

void ReferenceTarget::Broadcast(const Notification& notification) {
  // A handler's own notification may come back here by way of a node's children. The dependents are
  // hearing that very message already, and repeating it would never end.
  if (lastWave_ == notification.wave || broadcasting_ == notification.message) return;
  lastWave_ = notification.wave;
  if (dependents_.empty()) return;

  const Pin<ReferenceTarget> alive(this);
  const auto outer = std::exchange(broadcasting_, notification.message);
  const std::vector<Dependent> audience = dependents_;
  for (auto next = audience.begin(); next != audience.end(); ++next) {
    const bool heard =
        std::ranges::find(audience.begin(), next, next->maker, &Dependent::maker) != next;
    const bool left =
        std::ranges::find(dependents_, next->maker, &Dependent::maker) == dependents_.end();
    if (!heard && !left) Deliver(*next->maker, notification);
  }
  broadcasting_ = outer;
}

void ReferenceTarget::Deliver(ReferenceMaker& maker, const Notification& notification) {
  // Pinning a target that nobody uses yet would delete it afterwards.
  auto* target = dynamic_cast<ReferenceTarget*>(&maker);
  const Pin<ReferenceTarget> relay(target && !target->dependents_.empty() ? target : nullptr);

  if (!notification.filter || notification.filter == maker.SuperClassID()) {
    maker.OnRefChanged(*this, notification);
  }
  if (relay && notification.propagate) relay->Broadcast(notification);
}

}  // namespace vantor
