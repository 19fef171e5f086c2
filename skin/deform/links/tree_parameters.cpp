// The edits of the link and falloff pages, and the cross-sections of the whole tree.

#include <algorithm>
#include <string>

#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {
namespace {

/// A handle of no length would leave a joint without a tangent.
constexpr float kLeastTension = 1e-6f;

// Turns a panel value into the stored one; zero and negative input end at the floor as well. The
// blend range is stored through it too.
float StoredTension(float shown) { return std::max(shown / kPanelTensionScale, kLeastTension); }

using JointSetter = void (LinkParams::*)(float value, CurveKind kind, LinkEnd end);

/// Sets a value on both sides of the joint at the end of each link.
void SetAtJoints(const std::vector<Link*>& links, JointSetter set, float value, CurveKind kind) {
  // The end of a link is the start of each of its children, so at a branch every child gets the
  // same value and the curves keep agreeing at the joint.
  for (Link* link : links) {
    (link->*set)(value, kind, kLinkEnd);
    for (Link* child = link->firstChild; child; child = child->nextSibling) {
      (child->*set)(value, kind, kLinkStart);
    }
  }
}

/// The node's name gives way to the number, which tells the groups apart.
std::string GroupName(const Link& link, int number) {
  // The suffix is built first so that only the node's name is cut: " Bulge 3" takes 8 characters,
  // leaving the name at most `kMaxGroupNameLength` - 8.
  const std::string suffix = " Bulge " + std::to_string(number);
  return link.NodeName().substr(0, kMaxGroupNameLength - suffix.size()) + suffix;
}

}  // namespace

// Picks the links an edit applies to and marks their validity as expired, so that the next
// `update` evaluates them. Outside `kCurrent` the selection decides and `current` is ignored; an
// index that matches no link gives an empty list, and the setter then writes nothing. Children
// changed through `SetAtJoints` need no mark of their own, since `NeedsEvaluation` also holds for
// a link whose parent changed.
std::vector<Link*> musc::BeginEdit(EditMode mode, int current) {
  std::vector<Link*> targets;
  for (Link* link : table) {
    const int index = link->tableIndex;
    if (mode == EditMode::kCurrent ? index == current : is_selected(index)) targets.push_back(link);
  }
  Invalidate(targets);
  return targets;
}

void musc::reset_link_params() {
  for (Link& link : links) link.ResetParams();
  invalidate_all();
}

void musc::set_bend_tension(float value, EditMode mode, int current) {
  SetAtJoints(BeginEdit(mode, current), &Link::SetTensionValue, StoredTension(value),
              CurveKind::kBend);
}

void musc::set_bend_bias(float value, EditMode mode, int current) {
  SetAtJoints(BeginEdit(mode, current), &Link::SetBiasValue, value, CurveKind::kBend);
}

void musc::set_twist_tension(float value, EditMode mode, int current) {
  SetAtJoints(BeginEdit(mode, current), &Link::SetTensionValue, StoredTension(value),
              CurveKind::kTwist);
}

void musc::set_twist_bias(float value, EditMode mode, int current) {
  SetAtJoints(BeginEdit(mode, current), &Link::SetBiasValue, value, CurveKind::kTwist);
}

void musc::set_bulge_weight(float value, EditMode mode, int current) {
  for (Link* link : BeginEdit(mode, current)) link->SetBulgeWeight(value);
  // Reblending can alter links outside the edited ones; it returns those whose blend or flags
  // changed, and they must expire too.
  Invalidate(ReblendWeights());
}

void musc::set_radial_scale(float value, EditMode mode, int current) {
  for (Link* link : BeginEdit(mode, current)) link->SetScale(value);
  Invalidate(ReblendScales());
}

void musc::set_blend_bias(float value, EditMode mode, int current) {
  for (Link* link : BeginEdit(mode, current)) link->blendBias = value;
  // Bias and range feed both blends, so both are redone, after every target has its new value.
  Invalidate(ReblendScales());
  Invalidate(ReblendWeights());
}

void musc::set_blend_range(float value, EditMode mode, int current) {
  for (Link* link : BeginEdit(mode, current)) link->blendRange = StoredTension(value);
  Invalidate(ReblendScales());
  Invalidate(ReblendWeights());
}

void musc::set_falloff(float value, EditMode mode, int current, LinkEnd end, FalloffSlot slot) {
  for (Link* link : BeginEdit(mode, current)) link->SetFalloff(value, end, slot);
}

void musc::rebuild_sections(int sections, int keys, int points, float minimum, float maximum) {
  for (Link& link : links) {
    if (!link.parent) continue;
    // The first list is built in the link's own rest rotation, the second in its parent's, which
    // is why links without a parent are skipped.
    auto& [own, joint] = link.sections;
    own.Rebuild(sections, keys, points, link.RestLocalRotation(), minimum, maximum);
    joint.Rebuild(sections, keys, points, link.parent->RestLocalRotation(), minimum, maximum);
    link.NormalizeBulgeWeights();
  }
  name_groups();
  invalidate_all();
}

void musc::set_section_points(int points) {
  for (Link& link : links) {
    for (CrossSectionList& list : link.sections) list.SetPointCount(points);
  }
  invalidate_all();
}

// Numbers restart at 0 for each link. Three groups in the first list of a link end in "Bulge 0" to
// "Bulge 2", while all groups in its second list carry the parent's name and "Bulge 0".
void musc::name_groups() {
  for (Link& link : links) {
    if (!link.parent) continue;
    int number = 0;
    for (SectionGroup& group : link.sections[kFirstList].groups) {
      group.name = GroupName(link, number++);
    }
    for (SectionGroup& group : link.sections[kSecondList].groups) {
      group.name = GroupName(*link.parent, 0);
    }
  }
}

void musc::default_group_names() {
  for (Link& link : links) {
    for (CrossSectionList& list : link.sections) {
      for (SectionGroup& group : list.groups) {
        if (group.name.empty()) group.name = "NULL";
      }
    }
  }
}

}  // namespace vantor::carnelle
