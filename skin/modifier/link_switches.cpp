// The pages' edits that leave no undo step.

#include <algorithm>

#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {

// A switch may reshape a joint, and with it the neighbours: all links are evaluated again.
void SkinMod::EditSelectedLinks(const std::function<void(Link&)>& edit) {
  if (!linkTree) return;
  for (Link* link : linkTree->table) {
    if (linkTree->is_selected(link->tableIndex)) edit(*link);
  }
  linkTree->invalidate_all();
  // Outside an edit session this does nothing, yet the links have been changed and invalidated by
  // then.
  NotifyAndRedraw();
}

void SkinMod::SetSelectedLinksState(LinkState state) {
  EditSelectedLinks([&](Link& link) { link.state = state; });
}

void SkinMod::SetSelectedLinkOption(bool continuous) {
  EditSelectedLinks([&](Link& link) { link.continuous = continuous; });
}

void SkinMod::SetSelectedPreserveVolume(bool on) {
  EditSelectedLinks([&](Link& link) { link.SetPreserveVolume(on); });
}

void SkinMod::SetSelectedRatioScale(bool on) {
  EditSelectedLinks([&](Link& link) { link.SetScaleByRatio(on); });
}

void SkinMod::SetSelectedFalloffFlag(LinkEnd end, bool on) {
  EditSelectedLinks(
      [&](Link& link) { (end == kLinkStart ? link.startPlane : link.endPlane).enabled = on; });
}

// Goes over all links, selected or not. It changes the scene nodes and no link, so the tree is not
// invalidated.
void SkinMod::SetLinkNodesState(bool hidden) {
  if (!linkTree) return;
  for (const Link* link : linkTree->table) {
    if (link->node) link->node->Hide(hidden);
  }
  if (EditInterface) EditInterface->RedrawViews();
}

// The first link answers for all of them. Where it or its node is absent, the answer is hidden.
bool SkinMod::LinkNodesState() const {
  const Link* first = LinkAt(0);
  return !first || !first->node || first->node->IsHidden();
}

// Rounds the count up to a multiple of `keyPoints`, capped at the largest multiple within the
// maximum. With 4 keys, a count of 10 has remainder 2 and becomes 10 - 2 + 4 = 12. The result is
// the remainder of the count asked for, so 0 means that no rounding was needed; it does not tell
// whether the cap applied.
int SkinMod::SetSectionPoints(int count) {
  const int remainder = count % keyPoints;
  const int roundedUp = remainder == 0 ? count : count - remainder + keyPoints;
  sectionPoints = std::min(roundedUp, kMaxSectionPoints / keyPoints * keyPoints);
  if (linkTree) linkTree->set_section_points(sectionPoints);
  // The editor may still remember sections from before the new point count, so it has to drop
  // them.
  RechooseEditorLink();
  return remainder;
}

}  // namespace vantor::carnelle
