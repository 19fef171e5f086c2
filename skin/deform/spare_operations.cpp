// Operations of the deformation that nothing calls at present: the tree's query of one falloff
// value by link index, which the falloff page and its undo record make on the link itself; and
// other names for copying a cross-section and emptying a muscle section, which everything does
// with `CrossSection::Assign` and by assignment.

#include "skin/deform/links/link_tree.h"
#include "skin/deform/muscles/muscle_section.h"
#include "skin/deform/sections/cross_section.h"

namespace vantor::carnelle {

float musc::falloff_value(int index, LinkEnd end, FalloffSlot slot) const {
  const Link* link = table.Get(index);
  return link ? link->FalloffValue(end, slot) : 0.0f;
}

void CrossSection::InitCopy(const CrossSection& other) { Assign(other); }

void MuscleSection::Free() { *this = {}; }

}  // namespace vantor::carnelle
