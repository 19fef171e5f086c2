// Building and copying the tree.

#include "skin/deform/links/link_tree.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/scene/node.h"
#include "host/scene/object.h"
#include "skin/deform/math/strip_scale.h"

namespace vantor::carnelle {
namespace {

/// The node's name gives way to the suffix, which tells siblings apart.
std::string LinkName(const Node& node, const std::string& suffix) {
  // The subtraction is unsigned, so a suffix must never be longer than the limit.
  return node.Name().substr(0, kMaxLinkNameLength - suffix.size()) + suffix;
}

/// How far a link's first child turns away from it: the chord between their directions.
float Crookedness(const Link& link) {
  // A link without children is measured against the zero vector and scores the length of its own
  // direction. With unit directions, a straight run gives 0, a right angle about 1.41 and such an
  // end 1.
  return Length(link.direction - (link.firstChild ? link.firstChild->direction : Point3{}));
}

/// A bone over a node that shows a shape but leaves it out of the picture: an aid to the animator.
/// Helpers and cameras are not shapes, and a helper may well stand for a joint.
bool IsUnrenderedBone(const Link& link) {
  if (!link.IsActiveBone() || !link.node) return false;
  const Object& object = link.node->GetObject();
  return object.SuperClassID() == SuperClassId::kGeometry && !object.IsRenderable();
}

}  // namespace

// `links` is declared before `root`, so it has its full size when `data()` is taken. The steps
// depend on each other: the table follows the pointers that `build_links` sets, and the tree
// indices are looked up in the table.
musc::musc(Node& rootNode, TimeValue t)
    : links(count_links(rootNode)), root(links.data()), rootTM(StripScale(rootNode.GetNodeTM(t))) {
  build_links(rootNode, nullptr, 0);
  table.Rebuild(root);
  store_tree_indices();
  ResetMarks();
}

// Must agree with `build_links`, which writes into a vector of this size without growing it. A
// node with two leaves gives 2 links of its own plus 1 for each leaf, so 4.
int musc::count_links(const Node& node) {
  int count = 0;
  for (const Node* child : node.Children()) count += 1 + count_links(*child);
  return std::max(count, 1);
}

// Takes a slot for each link before descending into its subtree, and returns the next free slot.
// The vector therefore ends up in the same depth-first order as the table, which
// `relink_from_indices` relies on.
int musc::build_links(Node& node, Link* parent, int index) {
  const int children = static_cast<int>(node.Children().size());
  Link* previous = nullptr;
  for (int i = 0; i < std::max(children, 1); ++i) {
    Link& link = links[index++];
    link.node = &node;
    link.name = LinkName(node, (children > 0 ? std::to_string(i) : "") + ".lnk");
    link.continuous = true;
    link.state = LinkState::kActive;
    link.parent = parent;
    link.previousSibling = previous;
    if (previous) previous->nextSibling = &link;
    if (!previous && parent) parent->firstChild = &link;
    previous = &link;
    // A leaf also makes one pass through the loop, but has no child to descend to.
    if (children > 0) index = build_links(*node.Children()[i], &link, index);
  }
  return index;
}

// Sizes everything kept by table index to the links, and marks all of them as changed and due for
// evaluation.
void musc::ResetMarks() {
  const int count = static_cast<int>(links.size());
  selected.SetSize(count);
  changed.SetSize(count);
  changed.SetAll();
  validity.assign(count, kNever);
  box = {};
}

// The old links go first, so a refused count still leaves the tree empty. Zero is accepted and
// gives a null root.
bool musc::alloc(int count) {
  free();
  if (count < 0 || count > kMaxLinks) return false;
  links.resize(count);
  root = links.empty() ? nullptr : links.data();
  ResetMarks();
  return true;
}

void musc::free() {
  table.Clear();
  root = nullptr;
  links.clear();
  ResetMarks();
}

// Copying onto itself has to stop here, since `free` would empty the source.
void musc::copy(const musc& other) {
  if (&other == this) return;
  free();
  links.resize(other.links.size());
  for (int i = 0; i < std::ssize(links); ++i) links[i].Assign(other.links[i]);
  root = links.empty() ? nullptr : links.data();
  rootTM = other.rootTM;
  stamp = other.stamp;
  selected = other.selected;
  validity = other.validity;
  changed = other.changed;
  // The indices describe the order of the build, before any active link was moved forward. So the
  // table is rebuilt from that order first, and only then are the active links moved again; the
  // other way round, indices would differ from those of `other`.
  relink_from_indices();
  table.Rebuild(root);
  move_active_first();
}

void musc::store_tree_indices() {
  for (Link* link : table) {
    link->treeIndices = {table.IndexOf(link->parent), table.IndexOf(link->firstChild),
                         table.IndexOf(link->nextSibling), table.IndexOf(link->previousSibling)};
  }
}

void musc::relink_from_indices() {
  const auto at = [&](int index) { return index == kNoLink ? nullptr : &links[index]; };
  for (Link& link : links) {
    link.parent = at(link.treeIndices.parent);
    link.firstChild = at(link.treeIndices.firstChild);
    link.nextSibling = at(link.treeIndices.nextSibling);
    link.previousSibling = at(link.treeIndices.previousSibling);
  }
}

// Among siblings with scores 0.9, 0.2 and 0.5, the second displaces the first and the third then
// loses to it. On a tie the earlier one stays.
void musc::keep_straightest_sibling() {
  Walk([](Link& link) {
    if (link.state == LinkState::kInactive) return;
    Link* best = &link;
    for (Link* other = link.nextSibling; other; other = other->nextSibling) {
      Link* loser = Crookedness(*other) < Crookedness(*best) ? std::exchange(best, other) : other;
      loser->state = LinkState::kInactive;
    }
  });
}

// Only children of the visited link are reordered, before the walk steps on to them, so no link is
// missed or met twice.
void musc::move_active_first() {
  Walk([](Link& link) {
    Link* active = link.firstChild;
    while (active && active->state == LinkState::kInactive) active = active->nextSibling;
    if (!active || active == link.firstChild) return;
    link.RemoveChild(*active);
    active->parent = &link;
    active->nextSibling = link.firstChild;
    link.firstChild->previousSibling = active;
    link.firstChild = active;
  });
}

// The comparison also turns away negative indices before they reach the bit array.
bool musc::is_selected(int index) const { return index > 0 && selected[index]; }

void musc::copy_node_names() {
  for (Link& link : links) link.SetName(link.NodeName());
}

void musc::switch_off_unrendered_bones() {
  // Links that are not active bones pass this test, so they cannot by themselves cause the others
  // to be switched off.
  if (std::ranges::all_of(
          links, [](const Link& link) { return !link.IsActiveBone() || IsUnrenderedBone(link); })) {
    return;
  }
  for (Link& link : links) {
    if (IsUnrenderedBone(link)) link.state = LinkState::kDegenerate;
  }
}

}  // namespace vantor::carnelle
