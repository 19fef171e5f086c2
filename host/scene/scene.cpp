/*
 * Adds, removes and selects nodes through exchange functions: each puts a given state in place and
 * returns the one it displaced, so one function serves both to undo and to redo. Nodes are listed
 * twice at matching indexes, as raw pointers to walk and as pins that own them. A load swaps
 * `contents_` as a whole, which spares the old nodes if it fails.
 */
#include "host/scene/scene.h"

#include <algorithm>
#include <utility>

#include "host/scene/hold.h"
#include "host/scene/keyed_transform.h"

namespace vantor {

struct Scene::Presence {
  /// A reference to the node that was cut when it left.
  struct Cut {
    Pin<ReferenceTarget> maker;
    int slot;
  };

  bool present = false;
  std::size_t index = 0;
  std::vector<Cut> cuts;
};

Scene::~Scene() {
  observer_ = nullptr;
  Clear();
}

Node* Scene::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(Nodes(), name, &Node::Name);
  return found == Nodes().end() ? nullptr : *found;
}

std::string Scene::UniqueName(std::string_view stem) const {
  for (int number = 1;; ++number) {
    // Pads to two digits: with Box01 and Box02 taken, Box gives Box03, and after Box09 comes
    // Box10.
    std::string name = std::string(stem) + (number < 10 ? "0" : "") + std::to_string(number);
    if (!FindNode(name)) return name;
  }
}

Node& Scene::AddBlankNode() {
  auto* node = new Node(*this);
  Insert(*node, {.present = true, .index = Nodes().size()});
  // The empty `Presence` says that the node was absent before, so undoing this extracts it.
  HoldPresence(*node, {});
  return *node;
}

Node& Scene::CreateNode(Object& object, std::string name) {
  if (name.empty()) name = UniqueName(object.ObjectName());
  Node& node = AddBlankNode();
  node.look_.name = std::move(name);
  node.MakeRefByID(Node::kControllerSlot, *new KeyedTransform);
  node.MakeRefByID(Node::kObjectSlot, object);
  return node;
}

void Scene::RemoveNode(Node& node, TimeValue t) {
  if (!node.InScene()) return;
  const Pin<Node> alive(&node);

  // Selection, children and parent change first, each with a record of its own. `Extract` then has
  // only the cut references and the index to remember.
  std::vector<Node*> others = Selection();
  std::erase(others, &node);
  SetSelection(others);
  for (Node* child : std::vector(node.Children())) child->Reparent(node.Parent(), t);
  // `MoveUnder` skips the controller's `ParentChanged`, so the node keeps its keys as they were
  // under the parent.
  if (node.Parent()) node.MoveUnder(nullptr);
  HoldPresence(node, Extract(node));
}

void Scene::HoldPresence(Node& node, Presence before) {
  HoldValue(std::move(before), [this, node = Pin(&node)](const Presence& presence) {
    return ExchangePresence(*node, presence);
  });
}

Scene::Presence Scene::ExchangePresence(Node& node, const Presence& presence) {
  if (presence.present == node.InScene()) return presence;
  if (!presence.present) return Extract(node);
  Insert(node, presence);
  return {};
}

void Scene::Insert(Node& node, const Presence& presence) {
  // Clamped, since the scene may have shrunk: index 5 with 3 nodes left appends at 3.
  const auto index = static_cast<std::ptrdiff_t>(std::min(presence.index, Nodes().size()));
  contents_.nodes.insert(contents_.nodes.begin() + index, &node);
  contents_.owned.emplace(contents_.owned.begin() + index, &node);
  node.inScene_ = true;

  for (const auto& [maker, slot] : presence.cuts) {
    if (!maker->GetReference(slot)) maker->MakeRefByID(slot, node);
  }
  node.Refresh();
  node.InvalidateTM();
}

// The caller keeps the node alive.
Scene::Presence Scene::Extract(Node& node) {
  Presence before = CutDependents(node);

  // Only links and selections that were made without a record are left by now.
  for (Node* child : std::vector(node.Children())) child->ExchangePlace({});
  node.ExchangePlace({});
  node.selected_ = false;
  if (std::erase(contents_.selection, &node) > 0) StructureChanged();

  const auto index = std::ranges::find(Nodes(), &node) - Nodes().begin();
  before.index = index;
  contents_.nodes.erase(contents_.nodes.begin() + index);
  contents_.owned.erase(contents_.owned.begin() + index);
  node.inScene_ = false;
  return before;
}

Scene::Presence Scene::CutDependents(Node& node) {
  node.NotifyDependents({.message = RefMessage::kTargetDeleted, .propagate = false});
  Presence presence{.present = true};
  // `DeleteReference` takes the entry out of this very list, which ends the loop. A maker with two
  // slots on the node takes two turns.
  while (!node.Dependents().empty()) {
    const auto [maker, slot] = node.Dependents().back();
    maker->DeleteReference(slot);
    // Only a maker that is itself a target can be pinned, so only such references are kept for
    // undo. Its dependents are told here, as the deletion message did not propagate.
    if (auto* target = dynamic_cast<ReferenceTarget*>(maker)) {
      presence.cuts.push_back({Pin(target), slot});
      target->NotifyDependents();
    }
  }
  return presence;
}

void Scene::SetSelection(std::span<Node* const> nodes) {
  const std::vector<Pin<Node>> wanted(nodes.begin(), nodes.end());
  if (std::ranges::equal(nodes, Selection())) return;

  const auto exchange = [this](const std::vector<Pin<Node>>& next) {
    return ExchangeSelection(next);
  };
  // Recorded first, because whoever hears of the change may record changes of their own.
  HoldValue(std::vector<Pin<Node>>(Selection().begin(), Selection().end()), exchange);
  ExchangeSelection(wanted);
}

std::vector<Pin<Node>> Scene::ExchangeSelection(const std::vector<Pin<Node>>& nodes) {
  std::vector<Node*>& selection = contents_.selection;
  std::vector<Pin<Node>> previous(selection.begin(), selection.end());
  selection.clear();
  for (const Pin<Node>& node : nodes) {
    // Nodes outside the scene are dropped and repeats count once: A, B, A selects A, B.
    if (node->InScene() && !std::ranges::count(selection, node.Get())) {
      selection.push_back(node.Get());
    }
  }

  // All flags are settled before the first message, so a handler sees the whole new selection. The
  // pins keep alive any node that a handler removes.
  std::vector<Pin<Node>> changed;
  for (Node* node : Nodes()) {
    const bool selected = std::ranges::count(selection, node) > 0;
    if (std::exchange(node->selected_, selected) != selected) changed.emplace_back(node);
  }
  for (const Pin<Node>& node : changed) {
    node->NotifyDependents(
        {.parts = kPartNone, .message = RefMessage::kSelectionChanged, .propagate = false});
  }
  StructureChanged();
  return previous;
}

void Scene::Clear() {
  if (observer_) observer_->AboutToClear();
  // Records pin nodes and could put them back into the emptied scene, so they go first.
  theHold.Clear();
  DiscardContents();
  timeline = {};
  SetTicksPerFrame(kDefaultTicksPerFrame);
  StructureChanged();
}

// Controllers and modifiers go while every node is still there, since they may point at any of
// them. Nothing is evaluated: after a failed load they are not whole.
void Scene::DiscardContents() {
  // `discarded` owns the nodes until the function returns, so its raw pointers stay good through
  // every pass while `contents_` is already empty.
  const Contents discarded = std::exchange(contents_, {});
  for (Node* node : discarded.nodes) {
    node->inScene_ = node->selected_ = false;
    node->parent_ = nullptr;
    node->children_.clear();
  }
  for (Node* node : discarded.nodes) node->DeleteAllRefsFromMe();
  for (Node* node : discarded.nodes) CutDependents(*node);
}

bool Scene::Replace(const std::function<bool()>& load) {
  const SuspendedHold unrecorded;
  Contents otherContents;
  Timeline otherTimeline;
  TimeValue otherTicks = kDefaultTicksPerFrame;
  const auto switchScenes = [&] {
    std::swap(contents_, otherContents);
    std::swap(timeline, otherTimeline);
    SetTicksPerFrame(std::exchange(otherTicks, GetTicksPerFrame()));
  };

  SceneObserver* const observer = std::exchange(observer_, nullptr);
  // The first switch sets the old scene aside and the second brings it back, whether or not the
  // load worked. After a success `Clear` can thus announce and discard the old scene itself, and
  // the third switch brings in the loaded one.
  switchScenes();
  const bool loaded = load();
  if (!loaded) DiscardContents();
  switchScenes();
  observer_ = observer;
  if (!loaded) return false;

  Clear();
  switchScenes();
  StructureChanged();
  return true;
}

void Scene::StructureChanged() {
  AppearanceChanged();
  // The observer is tested inside the callback, since it may have changed by the time that runs.
  theHold.WhenRestored([this] {
    if (observer_) observer_->StructureChanged();
  });
}

void Scene::AppearanceChanged() {
  if (observer_) observer_->AppearanceChanged();
}

}  // namespace vantor
