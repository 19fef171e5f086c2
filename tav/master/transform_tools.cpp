// Keeping the host's move, rotate and scale tools to what the selected parts can do.

#include <utility>

#include "host/ui/command_mode.h"
#include "tav/controllers/figure_controller.h"
#include "tav/master/figure_master.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

// The three scaling tools are treated as one. A mode that is not a transform gives kNone.
TransformKind KindOf(const CommandMode& mode) {
  switch (mode.ModeClass()) {
    case CommandClass::kMove:
      return TransformKind::kMove;
    case CommandClass::kRotate:
      return TransformKind::kRotate;
    case CommandClass::kScale:
    case CommandClass::kUniformScale:
    case CommandClass::kSquash:
      return TransformKind::kScale;
    default:
      return TransformKind::kNone;
  }
}

// Z alone moves the body vertically. A plane that contains Z moves both position tracks, and
// whatever remains, such as X or XY, stays horizontal.
BodyTracks TracksMovedUnder(AxisConstraint constraint) {
  if (constraint == AxisConstraint::kZ) return BodyTracks::kVertical;
  const bool upright = constraint == AxisConstraint::kYZ || constraint == AxisConstraint::kXZ;
  return upright ? BodyTracks::kPosition : BodyTracks::kHorizontal;
}

// A placement that fits falls to the default and has no warning.
std::optional<StringId> WarningFor(PlacementCheck check) {
  switch (check) {
    case PlacementCheck::kDoubleSupportTooLong:
      return StringId::kDoubleSupportTooLong;
    case PlacementCheck::kAwayFromUnkeyedSteps:
      return StringId::kAwayFromUnkeyedSteps;
    case PlacementCheck::kOverlaps:
      return StringId::kStepOverlaps;
    case PlacementCheck::kBeforeFrameZero:
      return StringId::kStepBeforeFrameZero;
    default:
      return std::nullopt;
  }
}

// A node outside any figure restricts nothing. For the others the dereference relies on
// GetNodePart recognising every node that has a master.
AxisPermissions PermissionsOf(const Node& node) {
  const FigureMaster* master = MasterOf(node);
  if (!master) return kUnrestricted;
  return PartAxisPermissions(master->Figure(), *FigureMaster::GetNodePart(node));
}

/// Holds the centre to the one that all selected nodes want, or else leaves it to the user. True in
/// the first case.
bool ChooseTransformCenter(const AxisVotes& votes) {
  // Enabled first, to release a hold left by an earlier call. If both kinds of axes are wanted, or
  // neither, the votes are equal and the choice stays with the user; if just one is, its centre is
  // set and then locked.
  Host().EnableTransformCenter(true);
  if (votes.ownAxes == votes.worldAxes) return false;
  Host().SetTransformCenter(votes.ownAxes ? TransformCenter::kPivot : TransformCenter::kSelection);
  Host().EnableTransformCenter(false);
  return true;
}

// The cast relies on the constraints being numbered from zero without gaps.
void OfferConstraints(const AxisVotes& votes, TransformKind kind) {
  for (int i = 0; i < kAxisConstraintCount; ++i) {
    const auto constraint = static_cast<AxisConstraint>(i);
    Host().EnableAxisConstraint(constraint, IsConstraintPermitted(constraint, votes, kind));
  }
}

}  // namespace

// The sub-track follows the host's current tool, and for moving also its axis constraint, so it
// has to be refreshed before anything that reads it.
void FigureMaster::UpdateBodySubTrack() {
  const TransformKind tool = KindOf(Host().GetCommandMode());
  thePanelState.BodySubTrack = tool == TransformKind::kRotate ? BodyTracks::kTurning
                               : tool == TransformKind::kMove
                                   ? TracksMovedUnder(Host().GetAxisConstraint())
                                   : BodyTracks::kNone;
}

void FigureMaster::ModeChanged(CommandMode&, CommandMode& next) {
  // Taking the warning also resets it, so it appears once at most. With the panels closed it is
  // dropped, not kept for later.
  const auto warning =
      WarningFor(std::exchange(theFootstepEditState.PendingPlaceWarning, PlacementCheck::kFits));
  if (warning && PanelsOpen()) ShowResWarning(*warning);
  UpdateBodySubTrack();
  ApplyAxisConstraints(KindOf(next));
  UpdateMoveOptionButton();
  RefreshForBodyTrack();
}

void FigureMaster::Notify() {
  UpdateBodySubTrack();
  RefreshForBodyTrack();
}

// The sub-track matters only for the body node, so nothing happens unless that is selected. The
// flag is raised just for the one call, to make it refresh although the time is the same.
void FigureMaster::RefreshForBodyTrack() {
  if (!BodyNode() || !BodyNode()->Selected()) return;
  thePanelState.ForcedRefresh = true;
  TimeChanged(Host().GetTime());
  thePanelState.ForcedRefresh = false;
}

void FigureMaster::ComputeAxisPermissions() {
  UpdateBodySubTrack();
  const std::vector<Node*> selection = Host().SelectedNodes();
  AxisPermissions& total = thePanelState.axisPermissions;
  // An empty selection permits everything. Otherwise the total starts from nothing and gathers the
  // votes of each selected node.
  total = selection.empty() ? kUnrestricted : AxisPermissions{};
  for (const Node* node : selection) {
    const AxisPermissions votes = PermissionsOf(*node);
    total.move += votes.move;
    total.rotate += votes.rotate;
  }
}

// Move and rotate use the votes gathered by ComputeAxisPermissions, which must have run for the
// present selection. Any other kind but scaling permits every axis.
void FigureMaster::ApplyAxisConstraints(TransformKind kind) const {
  if (!PanelsOpen()) return;
  const AxisPermissions& permissions = thePanelState.axisPermissions;
  AxisVotes votes = kAnyAxis;
  if (kind == TransformKind::kMove) votes = permissions.move;
  if (kind == TransformKind::kRotate) votes = permissions.rotate;
  if (kind == TransformKind::kScale) {
    // Scaling is offered in figure mode only, where the last two values differ and so fix the
    // centre. Elsewhere no axis is permitted, and the equal values leave the centre to the user.
    votes = InFigureMode() ? AxisVotes{1, 1, 1, true, false} : AxisVotes{0, 0, 0, true, true};
  }
  SetAxisButtons(kind, votes, Host().GetAxisConstraint());
}

void FigureMaster::SyncAxisConstraints() const {
  const TransformKind kind = KindOf(Host().GetCommandMode());
  // Without a transform tool the buttons stay as they are.
  if (kind != TransformKind::kNone) ApplyAxisConstraints(kind);
}

bool FigureMaster::SetAxisButtons(TransformKind kind, const AxisVotes& votes,
                                  AxisConstraint current) {
  const bool centred = ChooseTransformCenter(votes);
  OfferConstraints(votes, kind);
  // With no axis permitted there is no constraint to change to, so the current one is kept.
  if (!votes.x && !votes.y && !votes.z) return false;
  const std::optional<AxisConstraint> replacement = ReplacementConstraint(current, votes);
  // The user's constraint is replaced only if the votes call for another. The result tells whether
  // a constraint or the centre was set here.
  if (replacement) Host().SetAxisConstraint(*replacement);
  return replacement || centred;
}

}  // namespace vantor::tav
