/*
 * Finds the node of a part's link in one of two tables, tracks in the first and markers in the
 * second, and lists the links whose slot is not null.
 */
#include "tav/master/node_tables.h"

namespace vantor::tav {

Node*& NodeTables::Slot(PartLink at) {
  const int index = PartIndex(at.part);
  // Marker codes follow the track codes, so the part with index kTrackCount is row 0 of
  // `extraNodes`.
  return (IsTrack(at.part) ? partNodes[index] : extraNodes[index - kTrackCount])[at.link];
}

Node* NodeTables::operator[](PartLink at) const {
  if (!IsPartLink(PartIndex(at.part), at.link)) return nullptr;
  return const_cast<NodeTables&>(*this).Slot(at);
}

std::vector<PartLink> NodeTables::Filled(BodyPart part) const {
  std::vector<PartLink> filled;
  for (int link = 0; link < kMaxPartLinks; ++link) {
    if ((*this)[{part, link}]) filled.push_back({part, link});
  }
  return filled;
}

std::vector<PartLink> NodeTables::Filled() const {
  std::vector<PartLink> filled;
  for (const BodyPart part : AllParts()) {
    if (IsBodyTrack(part) && part != kBodyNodePart) continue;
    for (const PartLink at : Filled(part)) filled.push_back(at);
  }
  return filled;
}

}  // namespace vantor::tav
