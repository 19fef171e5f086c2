/*
 * Unhooks a link from its siblings, closing the gap in the doubly linked list.
 */
#include "skin/deform/links/tree_node.h"

#include "skin/deform/links/link.h"

namespace vantor::carnelle {

void TreeNode::RemoveChild(Link& child) {
  if (firstChild == &child) firstChild = child.nextSibling;
  if (child.previousSibling) child.previousSibling->nextSibling = child.nextSibling;
  if (child.nextSibling) child.nextSibling->previousSibling = child.previousSibling;
  // Cleared last, because the steps above still read both sibling pointers.
  child.parent = child.nextSibling = child.previousSibling = nullptr;
}

}  // namespace vantor::carnelle
