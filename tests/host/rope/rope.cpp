/*
 * Supplies three scene classes through the plug-in entry points at the end. Knots share one
 * master, which finds its nodes by walking back over its dependents and then fixes their order; a
 * knot's position is its node's index in that list. The lift modifier moves points by a node's
 * height and writes its own counters into the first point, so that tests can read from the mesh
 * how often it ran.
 */
#include "tests/host/rope/rope.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/scene/node.h"
#include "host/scene/plugin.h"
#include "host/scene/remap.h"

namespace vantor::rope {
namespace {

// Its nodes are plain pointers and not references, so Clone has to remap them and Load has to
// resolve them from saved ids.
class Master final : public ReferenceTarget {
 public:
  Class_ID ClassID() const override { return kMasterId; }
  SuperClassId SuperClassID() const override { return SuperClassId::kSystem; }

  // Fills the list once; later calls keep it, so places do not shift. Each knot must already
  // control a node, because the first dependent of each knot is read without a check.
  void TakeNodes() {
    if (!nodes.empty()) return;
    for (const Dependent& knot : Dependents()) {
      // Goes two links back: from the master to the knot that references it, then from the knot to
      // the node that it controls.
      nodes.push_back(static_cast<Node*>(static_cast<Control*>(knot.maker)->Dependents()[0].maker));
    }
  }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* clone = new Master;
    // PatchPointer is handed the slots themselves, so the vector gets its full size first; growing
    // it later would move them.
    clone->nodes.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) remap.PatchPointer(clone->nodes[i], nodes[i]);
    return clone;
  }

  IOResult Save(ISave& save) override {
    for (const Node* node : nodes) save.Write(save.GetRefID(node));
    return save.Result();
  }

  IOResult Load(ILoad& load) override {
    // No count is saved: the bytes left determine it, so bytes for three ids give three slots. The
    // size is set before the loop because the slots are recorded for patching.
    nodes.resize(load.Remaining() / sizeof(RefId));
    for (Node*& node : nodes) {
      RefId id = kNoRef;
      if (load.Read(id) != IOResult::kOk) return IOResult::kError;
      load.RecordBackpatch(id, node);
    }
    return IOResult::kOk;
  }

  // The order is significant, as an index here is a knot's x. Empty until TakeNodes, Clone or Load
  // fills it.
  std::vector<Node*> nodes;
};

class Knot final : public Control {
 public:
  std::string ClassNameText() const override { return "Knot"; }
  Class_ID ClassID() const override { return kKnotId; }

  int NumRefs() const override { return 2; }
  ReferenceTarget* GetReference(int slot) const override {
    // The cast gives both branches a common type, which Master* and Node* lack.
    return slot == 0 ? static_cast<ReferenceTarget*>(master_) : watched_;
  }
  // A null target or one of the wrong class leaves the slot null.
  void SetReference(int slot, ReferenceTarget* target) override {
    if (slot == 0) master_ = dynamic_cast<Master*>(target);
    if (slot == 1) watched_ = dynamic_cast<Node*>(target);
  }
  void OnRefChanged(ReferenceTarget& target, const Notification&) override {
    // The master's dependents are the knots, this one included, so a change of the watched node
    // reaches the whole rope. The master must be set by then.
    if (&target == watched_) master_->NotifyDependents();
  }

  ReferenceTarget* Clone(RemapDir& remap) override {
    auto* clone = new Knot;
    // The master goes through the remap, so that knots cloned together can share its clone. The
    // watched node is not carried over.
    clone->ReplaceReference(0, remap.CloneRef(master_));
    return clone;
  }

  // Overwrites tm with a shift along x: the third node of a rope stands at 2. A node that is not
  // in the list gets the list's size, which is 0 before the nodes are taken. The result is
  // declared valid for t alone.
  void ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod) override {
    const auto mine = [&](const Node* node) { return &node->GetController() == this; };
    const auto place = std::ranges::find_if(master_->nodes, mine) - master_->nodes.begin();
    tm = TranslationMatrix({static_cast<float>(place), 0, 0});
    valid = Instant(t);
  }

  void CollectFigureNodes(std::vector<Node*>& nodes) const override {
    master_->TakeNodes();
    // Appends, so what the caller has already collected stays.
    nodes.insert(nodes.end(), master_->nodes.begin(), master_->nodes.end());
  }

 private:
  Master* master_ = nullptr;
  Node* watched_ = nullptr;
};

struct Counts final : LocalModData {
  std::unique_ptr<LocalModData> Clone() const override { return std::make_unique<Counts>(*this); }

  // Floats, because they go into a point's braces, where an int variable would be a narrowing
  // error.
  float evaluations = 0;
  float inputChanges = 0;
};

class Lift final : public Modifier {
 public:
  std::string ClassNameText() const override { return "Lift"; }
  Class_ID ClassID() const override { return kLiftId; }
  ReferenceTarget* Clone(RemapDir&) override { return new Lift; }

  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int) const override { return hook_; }
  void SetReference(int, ReferenceTarget* target) override { hook_ = dynamic_cast<Node*>(target); }

  void InputChanged(const Notification&, ModContext& context) override {
    ++CountsOf(context.localData).inputChanges;
  }

  // Without a hook the height is 0 and holds for ever. With one, GetNodeTM narrows the interval to
  // the time in which the height holds, and the points are marked valid for just that long.
  void DeformObject(TimeValue t, ModContext& context, TriObject& object, Node&) override {
    Interval valid = kForever;
    const float height = hook_ ? hook_->GetNodeTM(t, &valid).Translation().z : 0;
    for (Point3& point : object.Points()) point.z += height;
    object.UpdateValidity(Channel::kPoints, valid);

    Counts& counts = CountsOf(context.localData);
    // The increment comes first, so the first run adds 1. A second run after one input change, at
    // height 5, turns a point at the origin into (2, 1, 5). The object needs at least one point.
    object.Points()[0] += {++counts.evaluations, counts.inputChanges, 0};
  }

  IOResult SaveObjectData(ISave& save, LocalModData& data) override {
    // Input changes are not saved and count from 0 after a load.
    return save.Write(static_cast<Counts&>(data).evaluations);
  }
  IOResult LoadObjectData(ILoad& load, std::unique_ptr<LocalModData>& data) override {
    return load.Read(CountsOf(data).evaluations);
  }

 private:
  // Loading, an input change or an evaluation may come first, so each goes through here to create
  // the counters on demand. The cast relies on this modifier alone filling the slot.
  static Counts& CountsOf(std::unique_ptr<LocalModData>& data) {
    if (!data) data = std::make_unique<Counts>();
    return static_cast<Counts&>(*data);
  }

  Node* hook_ = nullptr;
};

// Asks a temporary instance for its ids, so they cannot drift from the class. Class therefore
// needs a default constructor.
template <typename Class>
class Descriptor final : public ClassDesc {
 public:
  bool Visible() const override { return false; }
  ReferenceTarget* NewInstance(bool) override { return new Class; }
  std::string DisplayClassName() const override { return {}; }
  SuperClassId SuperClass() const override { return Class().SuperClassID(); }
  Class_ID ClassIdent() const override { return Class().ClassID(); }
};

Descriptor<Master> master;
Descriptor<Knot> knot;
Descriptor<Lift> lift;
// The position here is the index that LibClassDesc takes; at() throws beyond the end.
const std::array<ClassDesc*, 3> descriptors{&master, &knot, &lift};

}  // namespace
}  // namespace vantor::rope

const char* LibDescription() { return "Rope"; }
int LibNumberClasses() { return vantor::rope::descriptors.size(); }
vantor::ClassDesc* LibClassDesc(int index) { return vantor::rope::descriptors.at(index); }
// An offset of 0 reports the host's own version, and another value makes the module report a
// different one.
int LibVersion() { return vantor::kHostVersion + ROPE_VERSION_OFFSET; }
