/*
 * Writes a scene as parallel lists of classes, own data, references and modifier data, in the
 * order in which the reader consumes them. A table built first fixes the number of each object,
 * and the first three lists all follow it, so an entry's position is its identity. The save object
 * gets a lookup into that table before anything is written.
 */
#include <unordered_map>
#include <vector>

#include "host/scene/scene_chunks.h"
#include "host/scene/scene_file.h"

namespace vantor {
namespace {

/// Numbers the scene's nodes, and then everything that they lead to.
class TargetTable {
 public:
  // Nodes go first because the reader refuses a node that comes after another object. The list
  // grows while it is walked, hence the index instead of iterators. A node that is met through a
  // reference but is not in the scene is not added, so its id is `kNoRef`.
  explicit TargetTable(const Scene& scene) {
    for (Node* node : scene.Nodes()) Add(*node);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
      const ReferenceTarget& maker = *targets_[i];
      for (int slot = 0; slot < maker.NumRefs(); ++slot) {
        ReferenceTarget* target = maker.GetReference(slot);
        if (target && target->SuperClassID() != SuperClassId::kNode) Add(*target);
      }
    }
  }

  const std::vector<ReferenceTarget*>& Targets() const { return targets_; }

  RefId IdOf(const ReferenceTarget* target) const {
    const auto found = ids_.find(target);
    return found == ids_.end() ? kNoRef : found->second;
  }

 private:
  void Add(ReferenceTarget& target) {
    // The size before insertion is the next free index, so an id always equals the place in
    // `targets_`. A target met again keeps its first id, which also ends the walk when references
    // form a ring.
    if (ids_.emplace(&target, static_cast<RefId>(ids_.size())).second) targets_.push_back(&target);
  }

  std::vector<ReferenceTarget*> targets_;
  std::unordered_map<const ReferenceTarget*, RefId> ids_;
};

/// A chunk with an entry for each item. False as soon as `write` fails.
bool WriteEntries(ISave& save, ChunkId id, const auto& items, const auto& write) {
  const ScopedChunk list(save, id);
  for (const auto& item : items) {
    const ScopedChunk entry(save, scene_chunk::kEntry);
    if (write(item) != IOResult::kOk) return false;
  }
  return true;
}

IOResult WriteClass(ISave& save, const ReferenceTarget& target) {
  save.Write(static_cast<std::uint32_t>(target.SuperClassID()));
  save.Write(target.ClassID().a);
  save.Write(target.ClassID().b);
  return save.Write(target.ClassNameText());
}

// Empty slots are written too, since the reader matches ids to slots by position.
IOResult WriteReferences(ISave& save, const ReferenceTarget& maker) {
  for (int slot = 0; slot < maker.NumRefs(); ++slot) {
    save.Write(save.GetRefID(maker.GetReference(slot)));
  }
  return save.Result();
}

// Without local data the entry stays empty but is still there, because the reader wants exactly
// one for each application.
IOResult WriteModifierData(ISave& save, const Node::Application& applied) {
  LocalModData* data = applied.context->localData.get();
  return data ? applied.modifier->SaveObjectData(save, *data) : IOResult::kOk;
}

}  // namespace

IOResult WriteSceneChunks(Scene& scene, ISave& save) {
  const TargetTable table(scene);
  // The lookup holds its own copy of the table, so it stays valid in `save` after this function
  // returns.
  save.SetRefIDs([table](const ReferenceTarget* target) { return table.IdOf(target); });
  std::vector<Node::Application> applications;
  for (const Node* node : scene.Nodes()) {
    applications.insert(applications.end(), node->Modifiers().begin(), node->Modifiers().end());
  }

  using namespace scene_chunk;
  const ScopedChunk whole(save, kScene);
  const auto& [time, range] = scene.timeline;
  save.WriteChunk(kTimeline, GetTicksPerFrame(), time, range.start, range.end);
  const auto& targets = table.Targets();
  const bool written =
      WriteEntries(save, kClasses, targets, [&](auto* one) { return WriteClass(save, *one); }) &&
      WriteEntries(save, kTargets, targets, [&](auto* one) { return one->Save(save); }) &&
      WriteEntries(save, kReferences, targets,
                   [&](auto* one) { return WriteReferences(save, *one); }) &&
      WriteEntries(save, kModifierData, applications,
                   [&](auto& one) { return WriteModifierData(save, one); });
  return written ? save.Result() : IOResult::kError;
}

}  // namespace vantor
