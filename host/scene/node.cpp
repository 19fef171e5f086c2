// A node's references and its look.

#include "host/scene/node.h"

#include <algorithm>
#include <utility>

#include "host/scene/hold.h"
#include "host/scene/remap.h"
#include "host/scene/scene.h"

namespace vantor {

Node::~Node() { DeleteAllRefsFromMe(); }

void Node::SetName(std::string name) { SetLook(&Look::name, std::move(name)); }

void Node::SetLook(Look look) {
  const auto exchange = [self = Pin(this)](const Look& next) { return self->ExchangeLook(next); };
  HoldValue(ExchangeLook(std::move(look)), exchange);
}

Node::Look Node::ExchangeLook(Look look) {
  std::swap(look_, look);
  if (look.name != look_.name) {
    NotifyDependents({.parts = kPartNone, .message = RefMessage::kRenamed, .propagate = false});
  }
  scene_.AppearanceChanged();
  return look;
}

ReferenceTarget* Node::GetReference(int slot) const {
  if (slot == kControllerSlot) return controller_;
  if (slot == kObjectSlot) return object_;
  if (slot < 0 || slot >= NumRefs()) return nullptr;
  return modifiers_[slot - kFirstModifierSlot].modifier.Get();
}

void Node::SetReference(int slot, ReferenceTarget* target) {
  if (slot == kControllerSlot) {
    controller_ = dynamic_cast<Control*>(target);
  } else if (slot == kObjectSlot) {
    object_ = dynamic_cast<Object*>(target);
  } else if (slot < NumRefs()) {
    modifiers_[slot - kFirstModifierSlot].modifier = Pin(dynamic_cast<Modifier*>(target));
  }
}

void Node::OnRefChanged(ReferenceTarget& target, const Notification& notification) {
  scene_.AppearanceChanged();
  if (notification.message != RefMessage::kChanged) return;
  if (&target == controller_) return TransformChanged(notification);

  deformedValid_ = kNever;
  if (&target == object_) {
    undeformed_ = {};
    return InputChanged(0, notification);
  }
  const auto source = std::ranges::find_if(
      modifiers_, [&](const Application& applied) { return applied.modifier.Get() == &target; });
  InputChanged(source - modifiers_.begin() + 1, notification);
}

void Node::CopyFrom(const Node& original, RemapDir& remap) {
  look_ = original.look_;
  ReplaceReference(kControllerSlot, remap.CloneRef(original.controller_));
  ReplaceReference(kObjectSlot, remap.CloneRef(original.object_));

  std::vector<Application> modifiers;
  for (const auto& [modifier, context] : original.modifiers_) {
    auto copy = std::make_shared<ModContext>();
    copy->transform = context->transform;
    if (context->localData) copy->localData = context->localData->Clone();
    modifiers.push_back({Pin(remap.CloneRef(modifier.Get())), std::move(copy)});
  }
  ExchangeModifiers(modifiers);
}

}  // namespace vantor
