// The modifier stack of a node, and the cache of its result.

#include <algorithm>
#include <utility>

#include "host/scene/hold.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"

namespace vantor {

ModContext* Node::ContextOf(const Modifier& modifier) const {
  for (const Application& applied : modifiers_) {
    if (applied.modifier.Get() == &modifier) return applied.context.get();
  }
  return nullptr;
}

bool Node::AddModifier(Modifier& modifier) {
  if (!object_->CanConvertToType(modifier.InputClassID()) || ContextOf(modifier) ||
      modifier.References(*this)) {
    return false;
  }
  std::vector<Application> modifiers = modifiers_;
  modifiers.push_back({Pin(&modifier), std::make_shared<ModContext>()});
  SetModifiers(modifiers);
  return true;
}

void Node::RemoveModifier(Modifier& modifier) {
  std::vector<Application> modifiers = modifiers_;
  const auto isIt = [&](const Application& applied) { return applied.modifier.Get() == &modifier; };
  if (std::erase_if(modifiers, isIt) > 0) SetModifiers(modifiers);
}

void Node::SetModifiers(const std::vector<Application>& modifiers) {
  const auto exchange = [self = Pin(this)](const std::vector<Application>& next) {
    std::vector<Application> previous = self->ExchangeModifiers(next);
    self->scene_.StructureChanged();
    return previous;
  };
  HoldValue(ExchangeModifiers(modifiers), exchange);
  scene_.StructureChanged();
}

std::vector<Node::Application> Node::ExchangeModifiers(const std::vector<Application>& modifiers) {
  std::vector<Application> previous = modifiers_;
  for (; !modifiers_.empty(); modifiers_.pop_back()) DeleteReference(NumRefs() - 1);
  for (const Application& applied : modifiers) {
    modifiers_.push_back(applied);
    if (!MakeRefByID(NumRefs() - 1, *applied.modifier)) modifiers_.pop_back();
  }

  // A modifier that was there before, at another height in the stack, has a new input.
  for (std::size_t i = 0; i < modifiers_.size(); ++i) {
    const auto& [modifier, context] = modifiers_[i];
    const auto before = std::ranges::find(previous, context, &Application::context);
    if (before != previous.end() && before != previous.begin() + std::min(i, previous.size())) {
      modifier->InputChanged({.parts = kPartPoints}, *context);
    }
  }
  Refresh();
  return previous;
}

void Node::InputChanged(std::size_t firstModifier, const Notification& notification) {
  for (std::size_t i = firstModifier; i < modifiers_.size(); ++i) {
    modifiers_[i].modifier->InputChanged(notification, *modifiers_[i].context);
  }
}

void Node::Refresh() {
  deformedValid_ = kNever;
  scene_.AppearanceChanged();
}

Object& Node::EvalObject(TimeValue t) {
  if (!modifiers_.empty() && !deforming_ && !deformedValid_.Contains(t)) RunModifiers(t);
  if (modifiers_.empty() || !deformed_) return object_->EvalObject(t);
  return *deformed_;
}

void Node::RunModifiers(TimeValue t) {
  if (!undeformed_ || !undeformed_->ObjectValidity(t).Contains(t)) {
    undeformed_ = object_->EvalObject(t).ConvertToType(t, triObjectClassID);
    deformed_ = undeformed_ ? undeformed_->ConvertToType(t, triObjectClassID) : Pin<TriObject>();
    if (!deformed_) return;
  }
  deformed_->ResetPoints(*undeformed_);

  deformedValid_ = kForever;  // A change reported from here on empties it again.
  deforming_ = true;
  ++scene_.evaluations_;
  for (const auto& [modifier, context] : modifiers_) {
    modifier->DeformObject(t, *context, *deformed_, *this);
    deformed_->UpdateValidity(Channel::kPoints, modifier->LocalValidity(t));
  }
  --scene_.evaluations_;
  deforming_ = false;
  deformedValid_ &= deformed_->ObjectValidity(t);
}

}  // namespace vantor
