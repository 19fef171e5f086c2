// What the scene's selection means for a figure.

#include <algorithm>

#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {

// The body node carries several tracks, and a position stands for two of them. No sub-track gives
// an empty list.
std::vector<BodyPart> TracksOf(BodyTracks tracks) {
  switch (tracks) {
    case BodyTracks::kNone:
      break;
    case BodyTracks::kHorizontal:
      return {BodyPart::kHorizontal};
    case BodyTracks::kVertical:
      return {BodyPart::kVertical};
    case BodyTracks::kTurning:
      return {BodyPart::kTurning};
    case BodyTracks::kPosition:
      return {BodyPart::kHorizontal, BodyPart::kVertical};
  }
  return {};
}

std::optional<PartLink> FigureMaster::GetNodePart(const Node& node) {
  // A slave controller knows its own part and link. The body and footstep nodes are told by their
  // controller's class, and a node with none of these belongs to no figure.
  if (const SlaveTrackController* slave = SlaveOf(&node))
    return PartLink{slave->Part(), slave->Link()};
  const Class_ID id = node.GetController().ClassID();
  if (id == kBodyControllerClassId) return PartLink{kBodyNodePart};
  if (id == kFootstepControllerClassId) return PartLink{BodyPart::kFootsteps};
  return std::nullopt;
}

PageKind FigureMaster::ControllerKind(const Animatable* edited) {
  // Null is allowed: it is given a default id instead of being dereferenced.
  const Class_ID id = edited ? edited->ClassID() : Class_ID{};
  if (id == kSlaveControllerClassId || id == kBodyControllerClassId) return PageKind::kBodyParts;
  return id == kFootstepControllerClassId ? PageKind::kFootsteps : PageKind::kNone;
}

// The kind that all selected nodes share, or none if they differ or nothing is selected.
PageKind FigureMaster::SelectionKind(bool* bodySelected) {
  std::optional<PageKind> common;
  if (bodySelected) *bodySelected = false;
  for (const Node* node : Host().SelectedNodes()) {
    const Control& controller = node->GetController();
    if (bodySelected && controller.ClassID() == kBodyControllerClassId) *bodySelected = true;
    const PageKind kind = ControllerKind(&controller);
    // An empty `common` means no node has been seen yet, which differs from kNone, a mixture
    // already found. Once mixed it stays mixed: body part, footsteps, body part gives kBodyParts,
    // kNone, kNone.
    common = !common || common == kind ? kind : PageKind::kNone;
  }
  return common.value_or(PageKind::kNone);
}

// The body node is replaced by the tracks that the present sub-track stands for. It therefore adds
// two entries for a position and nothing when there is no sub-track, although the node is
// selected.
std::vector<PartLink> FigureMaster::SelectedLinks() const {
  std::vector<PartLink> links;
  for (const PartLink at : nodes.Filled()) {
    if (!nodes[at]->Selected()) continue;
    if (at.part != kBodyNodePart) {
      links.push_back(at);
      continue;
    }
    for (const BodyPart track : TracksOf(thePanelState.BodySubTrack)) links.push_back({track});
  }
  return links;
}

PartSet FigureMaster::SelectedParts() const {
  PartSet parts;
  for (const PartLink at : SelectedLinks()) parts.Add(at.part);
  return parts;
}

// A part without a timing graph counts as having no key.
bool FigureMaster::SelectionHasKeyAt(TimeValue t) const {
  return std::ranges::any_of(SelectedLinks(), [&](PartLink at) {
    const TimingGraph* graph = Figure().TrackGraph(at.part);
    return graph && GraphHasFrame(*graph, t);
  });
}

}  // namespace vantor::tav
