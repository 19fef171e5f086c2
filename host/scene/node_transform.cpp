// Where a node is: its place in the hierarchy, and its cached world transform.

#include <algorithm>
#include <utility>

#include "host/scene/hold.h"
#include "host/scene/keyed_transform.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"

namespace vantor {

bool Node::IsAtOrBelow(const Node& node) const {
  for (const Node* above = this; above; above = above->parent_) {
    if (above == &node) return true;
  }
  return false;
}

bool Node::AttachChild(Node& child, TimeValue t) {
  if (IsAtOrBelow(child)) return false;
  child.Reparent(this, t);
  return true;
}

void Node::Detach(TimeValue t) { Reparent(nullptr, t); }

// A plug-in's controller places its node by itself, and is not even evaluated here: its nodes are
// linked while the thing that drives them is still being built.
void Node::Reparent(Node* parent, TimeValue t) {
  if (parent == parent_) return;
  if (auto* keyed = dynamic_cast<KeyedTransform*>(controller_)) {
    keyed->ParentChanged(GetParentTM(t), parent ? parent->GetNodeTM(t) : Matrix3{});
  }
  MoveUnder(parent);
}

void Node::MoveUnder(Node* parent) {
  const auto exchange = [self = Pin(this)](const Place& next) { return self->ExchangePlace(next); };
  HoldValue(ExchangePlace({Pin(parent), parent ? parent->children_.size() : 0}), exchange);
}

Node::Place Node::ExchangePlace(const Place& place) {
  Place previous{Pin(parent_)};
  if (parent_) {
    auto& siblings = parent_->children_;
    previous.index = std::ranges::find(siblings, this) - siblings.begin();
    std::erase(siblings, this);
  }

  // Changes that were not recorded may have made an old place impossible.
  const bool possible =
      place.parent && inScene_ && place.parent->inScene_ && !place.parent->IsAtOrBelow(*this);
  parent_ = possible ? place.parent.Get() : nullptr;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::min(place.index, siblings.size()), this);
  }
  InvalidateTM();
  return previous;
}

bool Node::TransformDependsOn(const ReferenceTarget& target) const {
  std::vector<const ReferenceTarget*> found{this};
  const auto add = [&](const ReferenceTarget* source) {
    if (source && std::ranges::find(found, source) == found.end()) found.push_back(source);
  };
  for (std::size_t i = 0; i < found.size(); ++i) {
    const ReferenceTarget* source = found[i];
    if (source == &target) return true;
    if (const auto* node = dynamic_cast<const Node*>(source)) {
      add(node->controller_);
      add(node->parent_);
    } else {
      // Only targets that are there are found; the analyser reads a failed cast as a null one.
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
      for (int slot = 0; slot < source->NumRefs(); ++slot) add(source->GetReference(slot));
    }
  }
  return false;
}

void Node::SetController(Control& controller) {
  const auto exchange = [self = Pin(this)](const Pin<Control>& next) {
    Pin previous(self->controller_);
    self->ReplaceReference(kControllerSlot, next.Get());
    self->InvalidateTM();
    if (self->selected_) self->scene_.StructureChanged();
    return previous;
  };
  HoldValue(exchange(Pin(&controller)), exchange);
}

Matrix3 Node::GetNodeTM(TimeValue t, Interval* valid) {
  if (controller_ && !worldValid_.Contains(t)) {
    Interval parentValid = kForever;
    Interval ownValid = kForever;
    Matrix3 world = parent_ ? parent_->GetNodeTM(t, &parentValid) : Matrix3{};
    controller_->ComputeValue(t, world, ownValid, ValueMethod::kWorld);
    world_ = world;
    worldValid_ = parentValid & ownValid;
  }
  if (valid) *valid &= worldValid_;
  return world_;
}

void Node::SetNodeTM(TimeValue t, const Matrix3& world) {
  if (auto* keyed = dynamic_cast<KeyedTransform*>(controller_)) {
    keyed->SetValue(t, world, GetParentTM(t));
  }
}

void Node::ApplyEdit(TimeValue t, TransformEdit edit) {
  edit.parentMatrix = GetParentTM(t);
  controller_->ApplyValue(t, edit);
  InvalidateTM();
}

void Node::InvalidateTM() {
  const Notification notification{.parts = kPartTransform, .wave = NewWave()};
  scene_.AppearanceChanged();
  TransformChanged(notification);
  Broadcast(notification);
}

// All caches are emptied before anyone is told, since a dependent may look at any node.
void Node::TransformChanged(const Notification& notification) {
  std::vector<Pin<Node>> descendants;
  ForgetTransforms(notification.wave, descendants);
  for (const Pin<Node>& node : descendants) {
    node->Broadcast({.parts = kPartTransform, .wave = notification.wave});
  }
}

// When many nodes of one tree change in the same wave, each subtree is walked once.
void Node::ForgetTransforms(std::uint64_t wave, std::vector<Pin<Node>>& descendants) {
  worldValid_ = kNever;
  if (std::exchange(transformWave_, wave) == wave) return;
  for (Node* child : children_) {
    descendants.emplace_back(child);
    child->ForgetTransforms(wave, descendants);
  }
}

}  // namespace vantor
