/*
 * Rebuilds a scene from a span of chunks, and gives up at the first thing that does not fit. Each
 * entry of the class list makes one object, whose id is its place in that list, and the later
 * lists carry no ids of their own but follow the same order. Objects therefore exist before any
 * reference to them is looked up, and references stand before modifier data is matched to its
 * nodes. All of it runs inside the callback of `Scene::Replace`, which learns from the returned
 * bool whether the reading succeeded.
 */
#include <algorithm>
#include <sstream>
#include <vector>

#include "host/scene/scene_chunks.h"
#include "host/scene/scene_file.h"

namespace vantor {
namespace {

/// Far beyond any animation, and near enough that sums of times cannot overflow.
constexpr Interval kSaneTimes{-(1 << 29), 1 << 29};

/// Transforms are computed by recursion through the parents.
constexpr int kDeepestHierarchy = 2000;

bool IsTooDeep(const Node* node) {
  // The node itself counts, so a chain of 2000 passes and one of 2001 does not. The bound also
  // ends the walk if the parents form a ring.
  int depth = 0;
  for (; node && depth <= kDeepestHierarchy; node = node->Parent()) ++depth;
  return depth > kDeepestHierarchy;
}

/// A name that a person can read back: a damaged file may give none, or bytes of no text.
bool IsReadableName(const std::string& name) {
  // Taken as unsigned, the bytes of UTF-8 letters lie above 0x7f and pass; as signed chars they
  // would be negative and fail.
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return c >= ' ' && c != 0x7f; });
}

/// Why the scene cannot have the class `id` of kind `superClass`, in words a person can act on.
std::string MissingClassText(const ClassRegistry& classes, SuperClassId superClass,
                             const std::string& name, Class_ID id) {
  const auto& loaded = classes.Classes();
  const auto known = std::ranges::find_if(
      loaded, [&](const ClassDesc* descriptor) { return descriptor->ClassIdent() == id; });
  // The name in the file is only a fallback, for when no loaded class has this id or the one that
  // has it gives no name.
  std::string shown = IsReadableName(name) ? name : "";
  if (known != loaded.end() && !(*known)->DisplayClassName().empty())
    shown = (*known)->DisplayClassName();
  if (id == kNodeClassId) shown = "node";

  std::ostringstream text;
  const auto what = [&] {
    text << (shown.empty() ? "a class without a name" : "the class \"" + shown + '"') << " (0x"
         << std::hex << id.a << ',' << id.b << ')';
  };
  // A class with the right id and kind is registered, so only its creation can have failed.
  if (known != loaded.end() && (*known)->SuperClass() == superClass) {
    text << "It has ";
    what();
    text << ", which its plug-in could not make.";
  } else if (known != loaded.end() || id == kNodeClassId) {
    text << "It is damaged: it holds ";
    what();
    text << " as something of another kind.";
  } else if (shown.empty()) {
    text << "It is damaged: it needs ";
    what();
    text << ", which no plug-in that is loaded has.";
  } else {
    text << "It needs ";
    what();
    text << ", which no plug-in that is loaded has. Put the plug-in that has it in the plugins "
            "folder beside the program, and open the scene again.";
  }
  return text.str();
}

/// Fills an empty scene, one stage for each chunk.
class SceneReader {
 public:
  SceneReader(Scene& scene, const ClassRegistry& classes, std::span<const std::byte> bytes)
      : scene_(scene), classes_(classes), load_(bytes) {}

  bool Read() {
    using namespace scene_chunk;
    // The order is that of the chunks in the file, and `&&` stops at the first stage that fails.
    // Depth is measured last, when the parents are in place.
    return Enter(kScene) && ReadTimeline() &&
           ReadEntries(kClasses, [&](std::size_t) { return MakeTarget(); }) &&
           ReadEach(kTargets, targets_, [&](auto* one) { return Ok(one->Load(load_)); }) &&
           ReadEach(kReferences, targets_, [&](auto* one) { return Connect(*one); }) &&
           ReadModifierData() && load_.Finish(targets_) &&
           std::ranges::none_of(scene_.Nodes(), IsTooDeep);
  }

  const std::string& Problem() const { return problem_; }

 private:
  static bool Ok(IOResult result) { return result == IOResult::kOk; }

  bool Enter(ChunkId id) { return Ok(load_.OpenChunk()) && load_.CurChunkID() == id; }

  /// Calls `read(index)` inside each entry of the next chunk.
  bool ReadEntries(ChunkId id, const auto& read) {
    if (!Enter(id)) return false;
    std::size_t index = 0;
    // The ids of the entries are ignored: only their position counts.
    const IOResult result = load_.ForEachChunk(
        [&](ChunkId) { return read(index++) ? IOResult::kOk : IOResult::kError; });
    load_.CloseChunk();
    return Ok(result);
  }

  /// The same for a chunk that must have exactly one entry for each item.
  bool ReadEach(ChunkId id, const auto& items, const auto& read) {
    std::size_t count = 0;
    // The count is tested before `items[i]` is touched. With three items, a fourth entry makes it
    // 4 and fails without indexing past the end, while two entries leave it at 2 and fail the
    // comparison below.
    return ReadEntries(id,
                       [&](std::size_t i) { return ++count <= items.size() && read(items[i]); }) &&
           count == items.size();
  }

  bool ReadTimeline() {
    // Bound by reference, so the values are read straight into the scene and judged only
    // afterwards.
    auto& [time, range] = scene_.timeline;
    TimeValue ticksPerFrame = 0;
    if (!Enter(scene_chunk::kTimeline) ||
        !Ok(load_.Read(ticksPerFrame, time, range.start, range.end))) {
      return false;
    }
    load_.CloseChunk();
    SetTicksPerFrame(ticksPerFrame);
    // Cutting the range to the sane times must leave it unchanged: one that ends at 1 << 30 would
    // be cut to 1 << 29, and is refused.
    return !range.IsEmpty() && (range & kSaneTimes) == range && kSaneTimes.Contains(time);
  }

  // Appends exactly one target for each entry, which keeps ids equal to indices. A node is
  // accepted only while the targets and the scene's nodes are equally many: after two nodes and
  // one other object, 3 differs from 2. This relies on the scene being empty at the start.
  bool MakeTarget() {
    std::uint32_t kind = 0;
    Class_ID id;
    std::string name;
    if (!Ok(load_.Read(kind, id.a, id.b, name))) return false;

    const SuperClassId superClass{kind};
    if (superClass == SuperClassId::kNode) {
      // Nodes come first, so that the hierarchy stands when the plug-ins' callbacks run.
      if (targets_.size() != scene_.Nodes().size()) return false;
      pins_.emplace_back(&scene_.AddBlankNode());
    } else {
      pins_.push_back(classes_.Create(superClass, id, true));
    }
    targets_.push_back(pins_.back().Get());
    if (!targets_.back()) problem_ = MissingClassText(classes_, superClass, name, id);
    return targets_.back() != nullptr;
  }

  // Reads one id for each slot. `NumRefs` is asked again on every turn, so slots that appear as
  // earlier ones are filled are read too.
  bool Connect(ReferenceTarget& maker) {
    for (int slot = 0; slot < maker.NumRefs(); ++slot) {
      RefId id = kNoRef;
      if (!Ok(load_.Read(id))) return false;
      if (id == kNoRef) continue;
      // The id is checked before it is used as an index, and the slot is read back because a maker
      // may accept a target without keeping it there.
      if (id < 0 || id >= std::ssize(targets_) || !maker.MakeRefByID(slot, *targets_[id]) ||
          maker.GetReference(slot) != targets_[id]) {
        return false;
      }
    }
    // Bytes left over mean that the file has more references than this object has slots.
    return load_.Remaining() == 0;
  }

  // Gathers the applications node by node, in the order in which the writer lists them, since an
  // entry does not say whose it is.
  bool ReadModifierData() {
    std::vector<Node::Application> applications;
    for (const Node* node : scene_.Nodes()) {
      applications.insert(applications.end(), node->Modifiers().begin(), node->Modifiers().end());
    }
    return ReadEach(scene_chunk::kModifierData, applications, [&](const auto& applied) {
      const auto& [modifier, context] = applied;
      // A modifier may be null here if its reference was missing from the file. An empty entry
      // stands for an application without local data, so the modifier is not asked to load any.
      return modifier &&
             (load_.Remaining() == 0 || Ok(modifier->LoadObjectData(load_, context->localData)));
    });
  }

  Scene& scene_;
  const ClassRegistry& classes_;
  // Holds the new objects while nothing in the scene refers to them yet.
  std::vector<Pin<ReferenceTarget>> pins_;
  std::vector<ReferenceTarget*> targets_;  ///< By id.
  ILoad load_;
  // Replaced only when a class cannot be made; other failures give this text.
  std::string problem_ = "It is damaged or incomplete.";
};

}  // namespace

FileError ReadSceneChunks(Scene& scene, const ClassRegistry& classes,
                          std::span<const std::byte> bytes) {
  FileError error;
  scene.Replace([&] {
    SceneReader reader(scene, classes, bytes);
    if (!reader.Read()) error = reader.Problem();
    return !error;
  });
  return error;
}

}  // namespace vantor
