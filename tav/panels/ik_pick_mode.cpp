/*
 * Runs the pick mode and carries out its picks on the figure. The mouse callback sends a click to
 * SetIKFollowObject, and clicks and free moves to UpdatePickCursor, both on the master set
 * beforehand. The limb they act on is the one that the keyframing page keeps in
 * theKeyframingState, so a change of selection redirects the next click.
 */
#include "tav/panels/ik_pick_mode.h"

#include "host/scene/node.h"
#include "host/ui/viewport.h"
#include "tav/controllers/figure_controller.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"
#include "tav/panels/keyframing_page.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kPickableCursor = 209;
constexpr int kRefusedCursor = 210;

// Parts other than the four whole limbs have no prompt, and the mode then runs without one.
std::optional<StringId> PromptFor(BodyPart limb) {
  switch (limb) {
    case BodyPart::kLeftArm:
      return StringId::kPickForLeftArmPrompt;
    case BodyPart::kRightArm:
      return StringId::kPickForRightArmPrompt;
    case BodyPart::kLeftLeg:
      return StringId::kPickForLeftLegPrompt;
    case BodyPart::kRightLeg:
      return StringId::kPickForRightLegPrompt;
    default:
      return std::nullopt;
  }
}

/// Whether the node, or anything that it hangs from, is moved by this figure: following it would
/// have the limb chase itself.
bool MovesWith(const FigureMaster& master, const Node& node) {
  // The walk starts at the node itself and goes up to the root. Nodes of another figure pass, as
  // only this master counts.
  for (const Node* at = &node; at; at = at->Parent()) {
    if (MasterOf(*at) == &master) return true;
  }
  return false;
}

}  // namespace

IKObjectPickMode& TheIKObjectPickMode() {
  static IKObjectPickMode mode;
  return mode;
}

void IKObjectPickMode::Activate() {
  CheckButton(PageId::kKeyframing, kPickFollowButton, true);
  const std::optional<BodyPart> limb = theKeyframingState.SelectedLimb;
  const std::optional<StringId> prompt = limb ? PromptFor(*limb) : std::nullopt;
  // Remembers whether a prompt was pushed, so that Deactivate pops this mode's own prompt and not
  // somebody else's.
  prompted_ = prompt && PanelsOpen();
  if (prompted_) SetPromptById(*prompt, thePanelState.PanelInterface, true);
}

void IKObjectPickMode::Deactivate() {
  CheckButton(PageId::kKeyframing, kPickFollowButton, false);
  if (std::exchange(prompted_, false) && PanelsOpen()) thePanelState.PanelInterface->PopPrompt();
}

bool IKObjectPickMouseProc::proc(const ViewportMouse& mouse) {
  if (!master_) return false;
  if (mouse.message == MouseMessage::kPoint)
    master_->SetIKFollowObject(Host().PickNode(mouse.viewport, mouse.pixel));
  // A click comes here too, after the follow object was set, so the node is picked again and the
  // cursor matches the new state.
  if (mouse.message == MouseMessage::kPoint || mouse.message == MouseMessage::kFreeMove)
    master_->UpdatePickCursor(Host().PickNode(mouse.viewport, mouse.pixel));
  return true;
}

void FigureMaster::UpdatePickCursor(Node* node) {
  if (!node || !Resources()) return Host().SetCursor(Cursor{});
  const std::optional<BodyPart> limb = theKeyframingState.SelectedLimb;
  const bool refused = limb && (node == LastNodeOf(*limb) || MovesWith(*this, *node));
  Host().SetCursor(Resources()->GetCursor(refused ? kRefusedCursor : kPickableCursor));
}

void FigureMaster::SetIKFollowObject(Node* node) {
  const std::optional<BodyPart> limb = theKeyframingState.SelectedLimb;
  // A null node passes the last test and releases the limb; picking the node already followed
  // changes nothing.
  const bool changes =
      limb && figureRecord && node != FollowNode(*limb) && !(node && MovesWith(*this, *node));
  if (changes) {
    if (SlaveTrackController* last = SlaveOf(LastNodeOf(*limb))) {
      // The slot is emptied before the new reference goes into it.
      if (FollowNode(*limb)) last->DeleteReference(SlaveTrackController::kFollowSlot);
      if (node) last->MakeRefByID(SlaveTrackController::kFollowSlot, *node);
      followNodes[*FollowSlot(*limb)] = node;
      RefreshIKFollowKeys(*limb, Host().GetTime());
      NotifyDependents();
      InvalidateEvalCache();
      Host().RedrawViews();
    }
  }
  // Runs even after a refused pick; on a change it brings the new name into the page.
  TimeChanged(Host().GetTime());
}

}  // namespace vantor::tav
