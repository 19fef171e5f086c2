// A node in the scene file.

#include <algorithm>
#include <cstdint>

#include "host/scene/node.h"

namespace vantor {
namespace {

constexpr ChunkId kLookChunk = 1;
constexpr ChunkId kChildrenChunk = 2;
constexpr ChunkId kApplicationChunk =
    3;  ///< One for each modifier: its context's transform, if any.

}  // namespace

IOResult Node::Save(ISave& save) {
  const auto byte = [](auto value) { return static_cast<std::uint8_t>(value); };
  const Color color = look_.wireColor;
  save.WriteChunk(kLookChunk, look_.name, color.red, color.green, color.blue,
                  byte(look_.displayMode), byte(look_.hidden), byte(look_.frozen),
                  byte(look_.displaySwitch));
  for (const Application& applied : modifiers_) {
    const ScopedChunk chunk(save, kApplicationChunk);
    if (applied.context->transform) save.Write(*applied.context->transform);
  }
  const ScopedChunk chunk(save, kChildrenChunk);
  for (const Node* child : children_) save.Write(save.GetRefID(child));
  return save.Result();
}

IOResult Node::Load(ILoad& load) {
  load.AfterLoad([this] { return FinishLoad(); });
  return load.ForEachChunk([&](ChunkId id) {
    switch (id) {
      case kLookChunk:
        return LoadLook(load);
      case kChildrenChunk:
        return LoadChildren(load);
      case kApplicationChunk:
        return LoadApplication(load);
      default:
        return IOResult::kOk;
    }
  });
}

IOResult Node::LoadLook(ILoad& load) {
  Color& color = look_.wireColor;
  std::uint8_t mode = 0, hidden = 0, frozen = 0, displaySwitch = 0;
  const IOResult result = load.Read(look_.name, color.red, color.green, color.blue, mode, hidden,
                                    frozen, displaySwitch);
  look_.displayMode = static_cast<DisplayMode>(mode);
  look_.hidden = hidden != 0;
  look_.frozen = frozen != 0;
  look_.displaySwitch = displaySwitch != 0;
  return look_.displayMode <= DisplayMode::kBone ? result : IOResult::kError;
}

IOResult Node::LoadChildren(ILoad& load) {
  if (!children_.empty()) return IOResult::kError;  // A second list would move the slots.
  children_.resize(load.Remaining() / sizeof(RefId));
  for (Node*& child : children_) {
    RefId id = kNoRef;
    if (load.Read(id) != IOResult::kOk) return IOResult::kError;
    load.RecordBackpatch(id, child);
  }
  return IOResult::kOk;
}

IOResult Node::LoadApplication(ILoad& load) {
  modifiers_.push_back({{}, std::make_shared<ModContext>()});
  if (load.Remaining() == 0) return IOResult::kOk;
  return load.Read(modifiers_.back().context->transform.emplace());
}

bool Node::FinishLoad() {
  const auto appliedOnce = [&](const Application& applied) {
    return applied.modifier && ContextOf(*applied.modifier) == applied.context.get();
  };
  if (!controller_ || !object_ || !std::ranges::all_of(modifiers_, appliedOnce)) return false;

  for (Node* child : children_) {
    if (!child || child->parent_ || IsAtOrBelow(*child)) return false;
    child->parent_ = this;
  }
  InputChanged(0, {});  // The modifiers have their object now.
  return true;
}

}  // namespace vantor
