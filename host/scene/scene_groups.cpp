// Deleting and cloning, which take a figure only as a whole: its master points at all of its nodes,
// and is never told that one has gone.

#include <algorithm>
#include <string>
#include <unordered_set>

#include "host/scene/remap.h"
#include "host/scene/scene.h"

namespace vantor {
namespace {

using Group = std::unordered_set<Node*>;

Group WithWholeFigures(std::span<Node* const> nodes) {
  std::vector<Node*> members(nodes.begin(), nodes.end());
  for (const Node* node : nodes) node->GetController().CollectFigureNodes(members);
  return {members.begin(), members.end()};
}

std::vector<Pin<Node>> InSceneOrder(const Scene& scene, const Group& group) {
  std::vector<Pin<Node>> members;
  for (Node* node : scene.Nodes()) {
    if (group.contains(node)) members.emplace_back(node);
  }
  return members;
}

Node* NearestAncestorOutside(const Node& node, const Group& group) {
  Node* ancestor = node.Parent();
  while (group.contains(ancestor)) ancestor = ancestor->Parent();
  return ancestor;
}

std::string WithoutNumber(const std::string& name) {
  return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

/// Names the clones of a tree. A node that was named after the top one, as "Hero Head" is after
/// "Hero", is named after the top one's clone.
void NameClones(Node& clone, const Group& clones, const std::string& oldTop, const Node& top) {
  const Scene& scene = clone.GetScene();
  const std::string name = clone.Name();
  const bool afterTop = &clone != &top && name.starts_with(oldTop + " ");
  clone.SetName(afterTop ? top.Name() + name.substr(oldTop.size())
                         : scene.UniqueName(WithoutNumber(name)));
  for (Node* child : clone.Children()) {
    if (clones.contains(child)) NameClones(*child, clones, oldTop, top);
  }
}

}  // namespace

void Scene::DeleteNodes(std::span<Node* const> nodes, TimeValue t) {
  const Group group = WithWholeFigures(nodes);
  const std::vector<Pin<Node>> doomed = InSceneOrder(*this, group);

  std::vector<Node*> stillSelected = Selection();
  std::erase_if(stillSelected, [&](Node* node) { return group.contains(node); });
  SetSelection(stillSelected);

  // Survivors find their new parents while the old ones can still say where they are.
  for (Node* node : std::vector(Nodes())) {
    if (!group.contains(node)) node->Reparent(NearestAncestorOutside(*node, group), t);
  }
  for (auto node = doomed.rbegin(); node != doomed.rend(); ++node) RemoveNode(**node, t);
}

std::vector<Node*> Scene::CloneNodes(std::span<Node* const> nodes) {
  const Group group = WithWholeFigures(nodes);
  const std::vector<Pin<Node>> originals = InSceneOrder(*this, group);

  RemapDir remap;
  Group clones;
  for (const Pin<Node>& original : originals) {
    Node& clone = AddBlankNode();
    remap.AddEntry(*original, clone);
    clones.insert(&clone);
  }
  for (const Pin<Node>& original : originals) {
    remap.CloneRef(original.Get())->CopyFrom(*original, remap);
  }
  remap.Backpatch();

  for (Node* parent : std::vector(Nodes())) {
    for (Node* child : std::vector(parent->Children())) {
      if (group.contains(child)) remap.CloneRef(child)->MoveUnder(remap.CloneRef(parent));
    }
  }
  for (const Pin<Node>& original : originals) {
    Node& clone = *remap.CloneRef(original.Get());
    if (!group.contains(original->Parent())) NameClones(clone, clones, original->Name(), clone);
  }

  std::vector<Node*> wanted;
  for (Node* node : nodes) wanted.push_back(remap.CloneRef(node));
  return wanted;
}

}  // namespace vantor
