/*
 * Keeps copies of the section lists of a link and its child and puts them back whole or as radii.
 * Copy stores the lists with the selection and the indices of that moment, and both pastes check
 * those indices against the target's before they write. An index of 0 or less means that there is
 * nothing to copy or paste on that side.
 */
#include "skin/editor/section_clipboard.h"

#include <type_traits>
#include <vector>

#include "skin/deform/links/link.h"

namespace vantor::carnelle {
namespace {

// Indices into `lists`, so the order must match the array's.
enum ClipList { kLinkFirst, kLinkSecond, kPartnerFirst, kPartnerSecond };

/// The selected positions of the link's list and then of the child's, as (which list, row).
struct Place {
  bool partner;
  int row;
};

std::vector<Place> SelectedPlaces(const BitArray& link, const BitArray& partner) {
  std::vector<Place> places;
  for (int row = 0; row < link.Size(); ++row)
    if (link[row]) places.push_back({false, row});
  for (int row = 0; row < partner.Size(); ++row)
    if (partner[row]) places.push_back({true, row});
  return places;
}

std::vector<int> SelectedIndices(const BitArray& bits) {
  std::vector<int> indices;
  for (int i = 0; i < bits.Size(); ++i)
    if (bits[i]) indices.push_back(i);
  return indices;
}

/// Null for a group or row that the list does not have.
template <typename List>
auto* SectionAt(List& list, int group, int row) {
  using Section = std::conditional_t<std::is_const_v<List>, const CrossSection, CrossSection>;
  if (group < 0 || group >= static_cast<int>(list.groups.size()))
    return static_cast<Section*>(nullptr);
  auto& sections = list.groups[group].sections;
  return row >= 0 && row < static_cast<int>(sections.size()) ? &sections[row]
                                                             : static_cast<Section*>(nullptr);
}

}  // namespace

SectionClipboard& TheSectionClipboard() {
  static SectionClipboard clipboard;
  return clipboard;
}

void SectionClipboard::Copy(const SectionPair& from) {
  linkSections = from.linkSections;
  partnerSections = from.partnerSections;
  groups = from.groups;
  linkIndex = from.linkIndex;
  partnerIndex = from.partnerIndex;
  // Clears all four first, so a side that is not copied this time keeps nothing from an earlier
  // copy.
  for (CrossSectionList& list : lists) list.Clear();
  if (from.linkIndex > 0 && from.link) {
    lists[kLinkFirst].Copy(from.link->sections[kFirstList]);
    lists[kLinkSecond].Copy(from.link->sections[kSecondList]);
  }
  if (from.partnerIndex >= 1 && from.partner) {
    lists[kPartnerFirst].Copy(from.partner->sections[kFirstList]);
    lists[kPartnerSecond].Copy(from.partner->sections[kSecondList]);
  }
}

bool SectionClipboard::PasteWhole(const SectionPair& to) const {
  bool pasted = false;
  if (linkIndex > 0 && to.linkIndex > 0 && to.link) {
    to.link->sections[kFirstList].Copy(lists[kLinkFirst]);
    // The new list may have another number of groups than the link's other list, which stays as it
    // was.
    to.link->MatchGroupCounts();
    pasted = true;
  }
  if (partnerIndex > 0 && to.partnerIndex > 0 && to.partner) {
    to.partner->sections[kSecondList].Copy(lists[kPartnerSecond]);
    to.partner->MatchGroupCounts();
    pasted = true;
  }
  return pasted;
}

bool SectionClipboard::PasteRadii(SectionPair& to) const {
  if (linkIndex <= 0 || to.linkIndex <= 0 || !to.link) return false;
  // Rows of the link come before those of the child, in the copy and in the target alike, and the
  // two are paired in that order.
  const std::vector<Place> from = SelectedPlaces(linkSections, partnerSections);
  const std::vector<int> fromGroups = SelectedIndices(groups);
  if (from.empty() || fromGroups.empty()) return false;
  bool pasted = false;
  std::size_t next = 0;
  for (const Place& place : SelectedPlaces(to.linkSections, to.partnerSections)) {
    Link* target = place.partner ? to.partner : to.link;
    if (!target) continue;
    CrossSectionList& into = target->sections[place.partner ? kSecondList : kFirstList];
    // Copied rows 2 and 4 pasted onto three sections give 2, 4 and 2 again. A place without a
    // target link is skipped above and uses up no turn.
    const Place& taken = from[next++ % from.size()];
    const CrossSectionList& out = lists[taken.partner ? kPartnerSecond : kLinkFirst];
    // Starts again for each place, so that a target group takes its radii from the same copied
    // group along the whole link.
    std::size_t nextGroup = 0;
    for (const int group : SelectedIndices(to.groups)) {
      const int fromGroup = fromGroups[nextGroup++ % fromGroups.size()];
      CrossSection* section = SectionAt(into, group, place.row);
      const CrossSection* radii = SectionAt(out, fromGroup, taken.row);
      // A row or group missing on either side is passed over, but its turn is used up.
      if (!section || !radii) continue;
      section->AssignRadii(*radii);
      pasted = true;
    }
  }
  return pasted;
}

}  // namespace vantor::carnelle
