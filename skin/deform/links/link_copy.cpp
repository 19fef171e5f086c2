// Taking a link's settings over from a link of another tree.

#include <algorithm>

#include "skin/deform/links/link.h"
#include "skin/deform/links/link_table.h"

namespace vantor::carnelle {
namespace {

void CopyParameters(Link& link, const Link& other) {
  static_cast<LinkParams&>(link) = other;
  link.startPlane.enabled = other.startPlane.enabled;
  link.endPlane.enabled = other.endPlane.enabled;
  // The flags may say that the weight varies, but the blend itself belongs to the other tree.
  if (!link.table) return;
  for (Link* each : *link.table) each->ReblendWeight();
}

/// Copies both halves of the joint at the link's end.
void CopySections(Link& link, const Link& other) {
  link.sections[kFirstList].Copy(other.sections[kFirstList]);
  link.MatchGroupCounts();
  if (Link* child = link.firstChild) {
    child->sections[kSecondList].Copy(other.firstChild ? other.firstChild->sections[kSecondList]
                                                       : other.sections[kFirstList]);
    child->MatchGroupCounts();
    child->NormalizeBulgeWeights();
  }
  link.NormalizeBulgeWeights();
}

void CopyMuscle(Link& link, const Link& other, std::span<const int> mapping) {
  const auto inThisTree = [&](int otherIndex) {
    const auto match = std::ranges::find(mapping, otherIndex);
    const bool own = otherIndex == other.tableIndex || match == mapping.end();
    return own ? link.tableIndex : static_cast<int>(match - mapping.begin());
  };
  link.DetachPartners();
  link.muscle.CopyFrom(other.muscle);
  link.muscle.SetPartner(ChainDirection::kUp, std::nullopt, 0);
  link.muscle.SetPartner(ChainDirection::kDown, std::nullopt, 0);
  for (MuscleSection& section : link.muscle.sections) {
    for (MuscleTarget& target : section.targets) {
      for (VertexAttachment& end : target.attach) end.linkIndex = inThisTree(end.linkIndex);
    }
  }
  link.restBoneLength = Length(other.restBone);
}

}  // namespace

void Link::CopyParams(const Link& other, Flags<LinkPart> parts, std::span<const int> mapping) {
  if (parts.Has(LinkPart::kParameters)) CopyParameters(*this, other);
  if (parts.Has(LinkPart::kSections)) CopySections(*this, other);
  if (parts.Has(LinkPart::kMuscle)) CopyMuscle(*this, other, mapping);
}

}  // namespace vantor::carnelle
