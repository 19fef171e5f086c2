/*
 * Finishes a master after loading, when the node pointers that the reader could only register have
 * been filled in. Proc first checks the record and the nodes, and changes nothing if either fails.
 * It then resets the pending flags and the pose, brings old spine shapes and scenes without a neck
 * up to date, and restores node states. Cached results are dropped last, because the earlier steps
 * change what they were made from. The chunk reader sets the version and the marker node that
 * steer the conversion.
 */
#include "tav/master/load_callback.h"

#include <algorithm>

#include "host/scene/scene.h"
#include "host/ui/toolkit.h"
#include "tav/controllers/slave_controller.h"
#include "tav/geometry/skel_object.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/attachment.h"
#include "tav/motion/files/figure_pose.h"

namespace vantor::tav {
namespace {

void TellOfOldScene(const std::string& advice) {
  if (Toolkit* toolkit = GetToolkit()) {
    toolkit->ShowMessage(MessageIcon::kInformation, "Tavel",
                         "Obsolete version of tavel in VANTOR file.  " + advice);
  }
}

/// Reading leaves the stored pose in the current values too. Outside figure mode the two are added,
/// so a figure without keys would bend its spine, tail, neck and clavicles twice over.
void StandInStoredPose(FigureRecord& figure) {
  figure.mode = false;
  for (ChainRecord* chain : {&figure.spine, &figure.tail, &figure.neck}) ClearChainOffsets(*chain);
  for (LimbRecord& arm : figure.Arms()) arm.curpos.clavicleAngles = {};
  AniUpdateClavicles(figure);
  figure.UpdateTransforms();
}

}  // namespace

bool FigureMasterLoadCallback::Proc() {
  if (!master_.HasFigureRecord() || !NodesAreItsOwn()) return false;
  master_.nodesPending = master_.refitPending = master_.regeneratePending = false;
  StandInStoredPose(master_.Figure());
  // The figure's flag is what the scene file carries; the member is only a copy of it.
  master_.showFootsteps = AniTestFigureFlag(master_.Figure(), FIGF_FOOTSTEPS);
  thePanelState.KeysMovedPending = false;
  UpdateSpineBlocks();
  ConvertOldScene();
  RestoreNodeStates();
  master_.followValid = {};
  master_.InvalidateEvalCache();
  master_.UpdateFootstepRange();
  master_.EnableChainKeySpinners();
  return true;
}

// Nobody would tell the master when another's node was deleted, and its pointer would dangle.
bool FigureMasterLoadCallback::NodesAreItsOwn() const {
  const auto isOwn = [&](PartLink at) {
    const Node& node = *master_.nodes[at];
    // All body tracks share one node, so each of their slots must hold the same node as the
    // kBodyNodePart slot. For other parts `named` is the slot itself, and it is GetNodePart that
    // tells whether the node belongs there.
    const PartLink named = IsBodyTrack(at.part) ? PartLink{kBodyNodePart} : at;
    return MasterOf(node) == &master_ && master_.nodes[named] == &node &&
           (version == MasterChunkVersion::kWithoutNeck || !IsTrack(at.part) ||
            FigureMaster::GetNodePart(node) == named);
  };
  return std::ranges::all_of(AllParts(), [&](BodyPart part) {
    return std::ranges::all_of(master_.nodes.Filled(part), isOwn);
  });
}

void FigureMasterLoadCallback::UpdateSpineBlocks() {
  for (const PartLink at : master_.nodes.Filled(BodyPart::kSpine)) {
    SkelObject* block = SkelObjectOf(master_.nodes[at]);
    // Skips nodes without a skeleton shape and shapes that are already spine blocks.
    if (!block || block->PartType() == ShapeKind::kSpineBlock) continue;
    block->SetSpineLink(at.link, master_.NumLinks(BodyPart::kSpine));
    block->SetPartType(ShapeKind::kSpineBlock);
  }
}

void FigureMasterLoadCallback::ConvertOldScene() {
  // A versioned file states its neck count, so a count of zero cannot be mended here. A file
  // without a version got one neck link from the reader if the panels were open, and InsertNeck
  // makes the node for it.
  if (version != MasterChunkVersion::kWithoutNeck) {
    if (master_.NumLinks(BodyPart::kNeck) == 0) {
      TellOfOldScene("This tavel has no neck.  Your VANTOR file cannot be salvaged.");
    }
  } else if (PanelsOpen()) {
    InsertNeck();
    TellOfOldScene("Please resave.");
  } else {
    TellOfOldScene(
        "Resaving this VANTOR file will not work unless you load it while TAVEL's interface is "
        "up.");
  }
}

void FigureMasterLoadCallback::InsertNeck() {
  std::vector<Node*> own;
  master_.CollectFigureNodes(own);
  // The old marker is removed only if it belongs to this master and fills none of the figure's own
  // slots; otherwise a node still in use would be deleted.
  if (ObsoleteGroupNode && MasterOf(*ObsoleteGroupNode) == &master_ &&
      !std::ranges::count(own, ObsoleteGroupNode)) {
    ObsoleteGroupNode->GetScene().RemoveNode(*ObsoleteGroupNode);
  }
  // The nodes must exist before AttachPart is called for the neck. The head and arms are attached
  // again after it.
  master_.CreatePartNodes(BodyPart::kNeck, master_.NumLinks(BodyPart::kNeck));
  for (const BodyPart part :
       {BodyPart::kNeck, BodyPart::kHead, BodyPart::kLeftArm, BodyPart::kRightArm}) {
    master_.AttachPart(part);
  }
}

void FigureMasterLoadCallback::RestoreNodeStates() {
  // Runs after the conversion, so newly made neck nodes are switched on too.
  for (const PartLink at : master_.nodes.Filled()) master_.nodes[at]->SetDisplaySwitch(true);
  if (Node* footsteps = master_.FootstepsNode()) footsteps->Freeze(true);
  for (const BodyPart limb : kFollowLimbs) {
    // The last node of a limb may have no slave controller, in which case there is nothing to
    // allow.
    if (SlaveTrackController* end = SlaveOf(master_.LastNodeOf(limb))) end->AllowFollowing();
  }
}

}  // namespace vantor::tav
