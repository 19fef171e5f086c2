// The editor's state: which link pair it shows, and which group, section and points are current.

#include "skin/editor/cross_section_editor.h"

#include <cmath>

#include "host/ui/toolkit.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/link_tree.h"
#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {

// Manages the editor's off-screen pictures and the selection that its views and tools work on.
// Links are held as indices, with 0 or -1 for none, and looked up again when used, so a missing
// link gives null or a count of 0. The sections of the link and its child share one running index,
// which PlaceOf splits. A change of link sizes the flags for rows and groups, picks a group and a
// section, sizes the point flags, then fits the working pair and redraws; the later steps read
// what the earlier ones set.
void PaneSurface::Rebuild(int newWidth, int newHeight) {
  width = std::max(newWidth, 1);
  height = std::max(newHeight, 1);
  Toolkit* toolkit = GetToolkit();
  if (!toolkit) return;
  base = toolkit->CreateSurface(width, height);
  work = toolkit->CreateSurface(width, height);
  overlay = toolkit->CreateSurface(width, height);
  base->Clear(kWhite);
  work->Clear(kWhite);
  overlay->Clear(kBlack);
}

// Exclusive or undoes itself: a second call with the same overlay gives `work` its former pixels
// back. The frame lies outside Inner() and is not touched, and a pane too small to have an inside
// is skipped.
void PaneSurface::XorOverlay() const {
  if (Ready() && !Inner().IsEmpty()) work->Blit(*overlay, Inner(), BlitMode::kXor);
}

void PaneSurface::BaseOntoWork() const {
  if (Ready()) base->CopyTo(*work);
}

Link* CrossSectionEditor::CurrentLinkPtr() const {
  return currentLink > 0 ? Skin().LinkAt(currentLink) : nullptr;
}

Link* CrossSectionEditor::PartnerPtr() const {
  return partnerLink > 0 ? Skin().LinkAt(partnerLink) : nullptr;
}

CrossSectionList* CrossSectionEditor::LinkList() const {
  Link* link = CurrentLinkPtr();
  return link ? &link->sections[kFirstList] : nullptr;
}

CrossSectionList* CrossSectionEditor::PartnerList() const {
  Link* link = PartnerPtr();
  return link ? &link->sections[kSecondList] : nullptr;
}

LinkMuscle* CrossSectionEditor::LinkMuscleOf(bool partner) const {
  Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
  return link ? &link->muscle : nullptr;
}

int CrossSectionEditor::SectionCount(bool partner) const {
  if (IsMuscleMode()) {
    const LinkMuscle* muscle = LinkMuscleOf(partner);
    return muscle ? static_cast<int>(muscle->sections.size()) : 0;
  }
  const CrossSectionList* list = partner ? PartnerList() : LinkList();
  return list ? list->CountFirstGroup() : 0;
}

int CrossSectionEditor::GroupCount() const {
  const CrossSectionList* list = LinkList();
  return list && !IsMuscleMode() ? static_cast<int>(list->groups.size()) : 0;
}

// With 4 sections on the link, index 3 is the link's row 3 and index 5 the child's row 1. An index
// of -1 is below the count and gives row -1 of the link, so callers test for a negative index
// before they use the row.
SectionPlace CrossSectionEditor::PlaceOf(int index) const {
  const int count = SectionCount(false);
  return index < count ? SectionPlace{false, index} : SectionPlace{true, index - count};
}

CrossSection* CrossSectionEditor::SectionAt(int group, int index) const {
  if (IsMuscleMode() || group < 0 || index < 0) return nullptr;
  const SectionPlace place = PlaceOf(index);
  CrossSectionList* list = place.partner ? PartnerList() : LinkList();
  if (!list || group >= static_cast<int>(list->groups.size())) return nullptr;
  std::vector<CrossSection>& sections = list->groups[group].sections;
  // The row is checked against this group's own sections, since the count behind PlaceOf is one
  // for the whole list.
  return place.row < static_cast<int>(sections.size()) ? &sections[place.row] : nullptr;
}

MuscleSection* CrossSectionEditor::MuscleSectionAt(int index) const {
  if (!IsMuscleMode() || index < 0) return nullptr;
  const SectionPlace place = PlaceOf(index);
  LinkMuscle* muscle = LinkMuscleOf(place.partner);
  if (!muscle || place.row >= static_cast<int>(muscle->sections.size())) return nullptr;
  return &muscle->sections[place.row];
}

MuscleSection* CrossSectionEditor::CurrentMuscleSection() const {
  return MuscleSectionAt(currentIndex);
}

int CrossSectionEditor::CurrentMuscleLink() const {
  if (!CurrentMuscleSection()) return 0;
  return PlaceOf(currentIndex).partner ? partnerLink : currentLink;
}

void CrossSectionEditor::ResizeSelections() {
  linkSections.SetSize(SectionCount(false), true);
  groups.SetSize(GroupCount(), true);
  const Link* link = CurrentLinkPtr();
  const Link* child = link ? link->firstChild : nullptr;
  // Set before the child's flags are sized, because SectionCount(true) finds the child through
  // partnerLink. An inactive first child counts as no partner.
  partnerLink = child && child->state != LinkState::kInactive ? child->tableIndex : -1;
  partnerSections.SetSize(partnerLink > 0 ? SectionCount(true) : 0, true);
}

void CrossSectionEditor::SetCurrentLink(int index) {
  // While a link is being picked for muscle targets, the index goes to RetargetMusclePoints and
  // the editor stays on its own link, which is then selected again in the modifier.
  if (IsMuscleMode() && musclePicking) {
    RetargetMusclePoints(index);
    Skin().SelectLinkForEditor(currentLink);
    Redraw(false);
    return;
  }
  // A negative index keeps the present link and renews the selection for it.
  if (index >= 0) currentLink = index;
  if (!CurrentLinkPtr()) {
    currentLink = 0;
    partnerLink = -1;
    linkSections.SetSize(0);
    partnerSections.SetSize(0);
    groups.SetSize(0);
    points.SetSize(0);
    currentGroup = currentIndex = -1;
  } else {
    ResizeSelections();
    // Under the select tool, or with no current group, the group nearest to the link's pose
    // replaces the flagged ones; otherwise the flags stay as ResizeSelections left them.
    if (!IsMuscleMode() && (currentTool == kSelectTool || currentGroup < 0)) {
      groups.ClearAll();
      groups.Set(NearestGroup());
    }
    currentGroup = currentIndex = -1;
    if (IsMuscleMode()) {
      ChooseCurrentMuscleSection(-1);
    } else {
      ChooseCurrentSection(-1);
      FillGroupCombo();
    }
  }
  FitWorkingPair();
  Redraw();
}

void CrossSectionEditor::RechooseLink() {
  currentGroup = currentIndex = -1;
  linkSections.SetSize(0);
  partnerSections.SetSize(0);
  groups.SetSize(0);
  points.SetSize(0);
  partnerLink = -1;
  if (!CurrentLinkPtr()) currentLink = 0;
  Skin().refreshPending = true;
  Redraw();
}

int CrossSectionEditor::NearestGroup() const {
  const Link* link = CurrentLinkPtr();
  const CrossSectionList* list = LinkList();
  if (!link || !list || list->groups.empty()) return -1;
  int nearest = 0;
  float best = -1.0f;
  for (int group = 0; group < static_cast<int>(list->groups.size()); ++group) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped: -0.98 beats 0.60. `best` starts below the smallest possible result, so the first
    // group is taken at once, and a tie keeps the earlier group.
    const float closeness = std::abs(Dot(list->groups[group].orientation, link->localRotation));
    if (closeness > best) {
      best = closeness;
      nearest = group;
    }
  }
  return nearest;
}

void CrossSectionEditor::ChooseCurrentSection(int index) {
  const int linkCount = SectionCount(false);
  if (index < 0) {
    const SectionPlace place = PlaceOf(currentIndex);
    // A current section that is still flagged, in a flagged group, stays. The return also leaves
    // `points` alone, so its selected points survive.
    if (currentIndex >= 0 && SectionsOf(place.partner)[place.row] && groups[currentGroup] &&
        CurrentSection()) {
      return;
    }
    int group = currentGroup;
    if (group < 0) {
      for (int g = 0; g < groups.Size() && group < 0; ++g)
        if (groups[g]) group = g;
      currentGroup = group;
    }
    int found = -1;
    if (group >= 0 && groups[group]) {
      // The link's rows are searched before the child's. With 4 rows on the link and just the
      // child's row 1 flagged, `found` becomes 5.
      for (int row = 0; row < linkSections.Size() && found < 0; ++row)
        if (linkSections[row]) found = row;
      for (int row = 0; row < partnerSections.Size() && found < 0; ++row)
        if (partnerSections[row]) found = linkCount + row;
    }
    if (found < 0) {
      if (!groups[currentGroup]) {
        currentGroup = 0;
        groups.Set(0);
      }
      found = linkCount - 1;
      linkSections.Set(found);
    }
    currentIndex = found;
  } else {
    if (index == currentIndex && groups[currentGroup]) return;
    currentIndex = index;
    // The chosen section needs a flagged group: the first flagged one takes over, or group 0 is
    // flagged if there is none.
    if (!groups[currentGroup]) {
      currentGroup = -1;
      for (int g = 0; g < groups.Size() && currentGroup < 0; ++g)
        if (groups[g]) currentGroup = g;
      if (currentGroup < 0) {
        currentGroup = 0;
        groups.Set(0);
      }
    }
  }
  const CrossSection* section = CurrentSection();
  points.SetSize(section ? section->PointCount() : 0);
}

void CrossSectionEditor::ChooseCurrentMuscleSection(int index) {
  if (index >= 0) {
    currentIndex = index;
  } else {
    const SectionPlace place = PlaceOf(currentIndex);
    if (!(currentIndex >= 0 && SectionsOf(place.partner)[place.row] && CurrentMuscleSection())) {
      int found = -1;
      for (int row = 0; row < linkSections.Size() && found < 0; ++row)
        if (linkSections[row]) found = row;
      for (int row = 0; row < partnerSections.Size() && found < 0; ++row)
        if (partnerSections[row]) found = SectionCount(false) + row;
      // Without a flagged row the link's last muscle section is taken. If the link has none, the
      // index becomes -1 and `points` is emptied below.
      if (found < 0 && SectionCount(false) > 0) {
        found = SectionCount(false) - 1;
        linkSections.Set(found);
      }
      currentIndex = found;
    }
  }
  const MuscleSection* section = CurrentMuscleSection();
  points.SetSize(section ? section->TargetCount() : 0);
}

void CrossSectionEditor::SetCurrentSection(int index) {
  currentIndex = index;
  const CrossSection* section = CurrentSection();
  const int size = section ? section->PointCount() : 0;
  // Between sections with the same number of points, the selected points carry over.
  if (points.Size() != size) points.SetSize(size);
}

void CrossSectionEditor::FitWorkingPair() {
  // Start and Apply enclose the modifier's update, so attachments that reach FitFromAttachments
  // during it are accumulated between the two.
  workingPair.Start(CurrentLinkPtr(), currentLink, partnerLink);
  if (currentLink > 0) Skin().EditorUpdateAll();
  workingPair.Apply();
}

void CrossSectionEditor::FitFromAttachments(const AttachmentSet& set) {
  for (const VertexAttachment& attachment : set.attachments) workingPair.Accumulate(attachment);
}

void CrossSectionEditor::RefreshAtTime(TimeValue) {
  const musc* tree = Skin().linkTree.get();
  if (!tree || currentLink <= 0 || !tree->changed[currentLink]) return;
  if (IsMuscleMode()) return Redraw();
  const auto takeNearest = [&] {
    const int nearest = NearestGroup();
    // The present section stays, with its selected points, while its group is still the one.
    if (nearest != currentGroup) currentGroup = -1;
    groups.ClearAll();
    groups.Set(nearest);
    // The flag has to be set before this call, which searches for a flagged group once
    // currentGroup is -1.
    ChooseCurrentSection(-1);
  };
  if (currentGroup < 0) takeNearest();
  if (currentTool == kSelectTool) takeNearest();
  if (currentTool == kAlignTool) AlignGroup(true);
  Redraw();
}

void CrossSectionEditor::NormalizeBoth() {
  if (Link* link = CurrentLinkPtr()) link->NormalizeBulgeWeights();
  if (Link* partner = PartnerPtr()) partner->NormalizeBulgeWeights();
}

void CrossSectionEditor::InvalidateLinks(bool notify) {
  if (musc* tree = Skin().linkTree.get()) {
    if (currentLink > 0) tree->invalidate_link(currentLink);
    if (partnerLink > 0) tree->invalidate_link(partnerLink);
  }
  if (notify) Skin().NotifyAndRedraw();
}

}  // namespace vantor::carnelle
