/*
 * Moves the host's selection between a figure's body, its footsteps and the mirror image of the
 * selected parts. A button command arrives at the page procedure, which hands it to the master;
 * the master works out the nodes and selects them under one undo hold. While a node is being
 * selected, the shared panel state carries the outgoing and the coming kind of selection, and it
 * is cleared again straight afterwards. Views are redrawn once the hold has closed.
 */
#include "tav/panels/selection_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/scene/hold.h"
#include "tav/controllers/figure_controller.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/panels/edit_panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// Selects a node, having told the pages which kind comes next.
void SelectForPages(Node& node, PageKind coming, bool add) {
  // Both kinds must be set before the host call, since the pages read them while the selection
  // changes.
  thePanelState.PendingOpenKind = FigureMaster::SelectionKind();
  thePanelState.PendingCloseKind = coming;
  // A locked selection is unlocked first and is not locked again afterwards.
  if (Host().SelectionLocked()) Host().UnlockSelection();
  add ? Host().AddToSelection(node) : Host().SelectNode(node);
  // Nobody has read them if the node was selected already.
  thePanelState.PendingOpenKind.reset();
  thePanelState.PendingCloseKind.reset();
}

/// The tracks' links that are selected, in the order of selecting.
std::vector<PartLink> SelectedPartsOf(const FigureMaster& master) {
  std::vector<PartLink> links;
  for (const Node* node : Host().SelectedNodes()) {
    // This test has to precede GetNodePart, whose result is dereferenced unchecked: the selection
    // may hold nodes that are not of this figure.
    if (MasterOf(*node) != &master) continue;
    const PartLink at = *FigureMaster::GetNodePart(*node);
    if (IsTrack(at.part)) links.push_back(at);
  }
  return links;
}

/// The same link on the other side; a part of the trunk is its own mirror image.
PartLink Mirrored(PartLink at) { return {OppositePart(at.part), at.link}; }

void SelectLinks(FigureMaster& master, const std::vector<PartLink>& links, bool add) {
  {
    const ScopedHold hold(LoadResString(StringId::kUndoSelectParts));
    for (const PartLink at : links) {
      // With `add` false the first node found replaces the selection and the later ones join it:
      // of three links, one is selected and two are added. A link without a node is skipped and
      // does not use up the replacing turn. If no node is found, the selection stays as it was.
      if (Node* node = master.nodes[at])
        SelectForPages(*node, FigureMaster::SelectionKind(), std::exchange(add, true));
    }
  }
  Host().RedrawViews();
}

}  // namespace

bool SelectionRollupProc(FigureMaster& master, Dialog&, const DialogEvent& event) {
  return Dispatch(event, [&](const Command& command) {
    if (command.id == kAddMirrorButton) return master.AddMirrorParts();
    if (command.id == kSelectMirrorButton) return master.SelectMirrorParts();
    // Whatever is not a mirror button counts as a choice between body and footsteps.
    master.SelectFigureNode(command.id);
  });
}

void FillSelectionRollup(PageKind kind) {
  CheckButton(PageId::kSelection, kEditFootstepsButton, kind == PageKind::kFootsteps);
  for (const int button : {kAddMirrorButton, kSelectMirrorButton})
    EnableButton(PageId::kSelection, button, kind == PageKind::kBodyParts);
}

// Unchecking the footsteps button leads back to the body, just as the Body button does.
void FigureMaster::SelectFigureNode(int command) {
  const bool toFootsteps =
      command == kEditFootstepsButton && IsButtonChecked(PageId::kSelection, command);
  Node* node = toFootsteps ? FootstepsNode() : BodyNode();
  if (!node) return;
  {
    const ScopedHold hold(LoadResString(StringId::kUndoSelectParts));
    if (toFootsteps) {
      FreezeFootsteps(*this, false);
    } else {
      if (command == kEditFootstepsButton) ClearStepSelection(Figure().steps);
      if (command == kSelectBodyButton && node->IsFrozen()) node->Freeze(false);
      if (footstepPaste) EndFootstepPaste();
      // Leaves the footstep level before the body is selected; on the way to the footsteps the
      // level is set after selecting.
      Host().SetSubObjectLevel(0);
    }
    SelectForPages(*node, toFootsteps ? PageKind::kFootsteps : PageKind::kBodyParts, false);
    if (toFootsteps) Host().SetSubObjectLevel(kFootstepLevel);
  }
  // Brings the check into line when the Body button was the one pressed.
  CheckButton(PageId::kSelection, kEditFootstepsButton, toFootsteps);
  Host().RedrawViews();
}

void FigureMaster::AddMirrorParts() {
  std::vector<PartLink> links = SelectedPartsOf(*this);
  // Only limb parts have another side to add; the rest are dropped.
  std::erase_if(links, [](PartLink at) { return !IsLimbPart(at.part); });
  std::ranges::transform(links, links.begin(), Mirrored);
  SelectLinks(*this, links, true);
}

void FigureMaster::SelectMirrorParts() {
  std::vector<PartLink> links = SelectedPartsOf(*this);
  // Selects in order of part, then link, rather than in the order of picking. Trunk parts are
  // kept, because this selection replaces the old one and they would otherwise drop out.
  std::ranges::sort(links, {}, [](PartLink at) { return std::pair(at.part, at.link); });
  std::ranges::transform(links, links.begin(), Mirrored);
  SelectLinks(*this, links, false);
}

}  // namespace vantor::tav
