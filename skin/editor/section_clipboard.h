// The editor's clipboard: the sections of a link and its child, kept from a copy to any number of
// pastes, on the same links or on others. It outlives the editor's window.
//
// A paste either replaces the lists whole, or gives the selected sections of the selected groups
// the radii of those selected at the copy, taking them in turn and starting again from the first
// when the copy had fewer.

#pragma once

#include <array>

#include "host/geom/bit_array.h"
#include "skin/deform/sections/cross_section_list.h"

namespace vantor::carnelle {

struct Link;

/// What a copy and a paste work on: a link, its child, and what of them is selected.
struct SectionPair {
  int linkIndex = 0;
  int partnerIndex = -1;
  Link* link = nullptr;
  Link* partner = nullptr;
  BitArray linkSections;     ///< Rows of the link's first list.
  BitArray partnerSections;  ///< Rows of the child's second list.
  BitArray groups;
};

struct SectionClipboard {
  /// The link's first and second lists, then the child's first and second.
  std::array<CrossSectionList, 4> lists;
  BitArray linkSections;
  BitArray partnerSections;
  BitArray groups;
  int linkIndex = 0;
  int partnerIndex = -1;

  void Copy(const SectionPair& from);

  /// False when nothing was copied, and nothing is pasted.
  bool PasteWhole(const SectionPair& to) const;
  bool PasteRadii(SectionPair& to) const;

  void Reset() { *this = {}; }
};

/// The one clipboard.
SectionClipboard& TheSectionClipboard();

}  // namespace vantor::carnelle
