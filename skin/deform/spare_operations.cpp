// Operations of the deformation that nothing calls at present: the tree's query of one falloff
// value by link index, which the falloff page and its undo record make on the link itself; a
// link's weight and scale at one place, which the deformation takes from blends made once per link;
// appending a muscle section, which the editor, the muscle maker and the readers put in its place
// by position; other names for copying a cross-section and emptying a muscle section, which
// everything does with `CrossSection::Assign` and by assignment; and the small queries below,
// whose answers everything reads from the fields or the rings themselves.

#include <utility>

#include "skin/deform/attach/attachment_set.h"
#include "skin/deform/links/joint_blend.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/muscles/link_muscle.h"
#include "skin/deform/muscles/muscle_section.h"
#include "skin/deform/sections/cross_section.h"
#include "skin/deform/sections/cross_section_list.h"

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

namespace {

/// The kinds of point set and of link.
constexpr int kPlainPointsKind = 0;
constexpr int kAttachmentSetKind = 2;
constexpr int kLinkKind = 0;

}  // namespace

int PointSet::Kind() { return kPlainPointsKind; }
int AttachmentSet::Kind() { return kAttachmentSetKind; }
int LinkBase::Kind() { return kLinkKind; }

Link* LinkBase::Parent() const { return parent; }

void TreeNode::Clear() { parent = firstChild = nextSibling = previousSibling = nullptr; }

float CrossSection::SpanAngle(int from, int to) const { return RingSpan(from, to, PointCount()); }

const CrossSection* CrossSectionList::Last() const {
  return Empty() ? nullptr : &groups.front().sections.back();
}

}  // namespace vantor::carnelle
