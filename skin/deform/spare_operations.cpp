// Operations of the deformation that nothing calls at present: the tree's query of one falloff
// value by link index, which the falloff page and its undo record make on the link itself; a
// link's weight and scale at one place, which the deformation takes from blends made once per link;
// appending a muscle section, which the editor, the muscle maker and the readers put in its place
// by position; and other names for copying a cross-section and emptying a muscle section, which
// everything does with `CrossSection::Assign` and by assignment.

#include <utility>

#include "skin/deform/links/joint_blend.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/muscles/link_muscle.h"
#include "skin/deform/muscles/muscle_section.h"
#include "skin/deform/sections/cross_section.h"

namespace vantor::carnelle {

float musc::falloff_value(int index, LinkEnd end, FalloffSlot slot) const {
  const Link* link = table.Get(index);
  return link ? link->FalloffValue(end, slot) : 0.0f;
}

float Link::WeightAt(float u) const { return JointBlend::OfWeight(*this).At(u); }

float Link::ScaleAt(float radius, float u) const {
  return radius * JointBlend::OfScale(*this).At(u);
}

void LinkMuscle::Append(MuscleSection section) { sections.push_back(std::move(section)); }

void CrossSection::InitCopy(const CrossSection& other) { Assign(other); }

void MuscleSection::Free() { *this = {}; }

}  // namespace vantor::carnelle
