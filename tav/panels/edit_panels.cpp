/*
 * Shows, fills and releases a figure's pages as the selection moves between controllers. Opening
 * compares the previous page kind with the present one, drops pages of the old kind, shows the
 * shared and specific ones, registers the host callbacks and then fills the pages. Closing
 * unregisters the callbacks first, ends the viewport modes and releases just what the next kind
 * does not need. Both go through thePanelState, which holds the host interface and the announced
 * kinds. The creation page takes a shorter path, with no callbacks.
 */
#include "tav/panels/edit_panels.h"

#include <optional>
#include <span>
#include <utility>

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/master/undo_record.h"
#include "tav/panels/display_page.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/keyframing_page.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/page_table.h"
#include "tav/panels/panels.h"
#include "tav/panels/selection_page.h"
#include "tav/playback/playback_commands.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// What a selection command has announced, or else what the controller needs.
PageKind TakeKind(std::optional<PageKind>& announced, const Animatable* controller) {
  // The exchange clears the announcement, so it counts once and the next call goes by the
  // controller again. ControllerKind is evaluated even when an announcement wins, and its argument
  // can be null.
  return std::exchange(announced, std::nullopt).value_or(FigureMaster::ControllerKind(controller));
}

void ShowPages(std::span<const PageId> ids, FigureMaster& master) {
  for (const PageId id : ids) ShowPage(id, master);
}

void ReleasePages(std::span<const PageId> ids, ClosePages pages) {
  for (const PageId id : ids) pages == ClosePages::kDelete ? RemovePage(id) : DetachPage(id);
}

void RegisterCallbacks(Interface& host, FigureMaster& master) {
  host.RegisterTimeCallback(master);
  host.RegisterModeCallback(master);
  host.RegisterConstraintCallback(master);
}

void UnregisterCallbacks(Interface& host, FigureMaster& master) {
  host.UnregisterTimeCallback(master);
  host.UnregisterModeCallback(master);
  host.UnregisterConstraintCallback(master);
}

void FillPages(Interface& host, FigureMaster& master, PageKind kind) {
  FillDisplayToolbar(master);
  FillMotionRollup(master);
  FillSelectionRollup(kind);
  // True for body parts and false for footsteps, so switching to footsteps also thaws them.
  FreezeFootsteps(master, kind == PageKind::kBodyParts);
  if (kind == PageKind::kFootsteps) {
    ResetFootstepPages(master);
    master.UpdateFootstepOpButtons();
    master.UpdateFootstepCreateButtons();
    host.SetSubObjectLevel(kFootstepLevel);
  } else {
    FillKeyframingRollup(master);
    master.FillFigureStructureRollup();
  }
  // The flag is up for this one TimeChanged call; a return added between the two assignments would
  // leave it set.
  thePanelState.ForcedRefresh = true;
  master.TimeChanged(host.GetTime());
  thePanelState.ForcedRefresh = false;
  master.UpdateModeControls();
  master.UpdateSetKeyButton();
}

/// Ends whatever the pages have set going in the viewports.
void EndPageModes(Interface& host, FigureMaster& master) {
  // The command mode is ended only if one of these pages started it. The check reads a button on
  // the keyframing page, so it has to run before the pages are released.
  if (PlacingFootsteps() || IsButtonChecked(PageId::kKeyframing, kPickFollowButton))
    host.EndCommandMode();
  host.SetSubObjectLevel(0);
  if (!master.footstepPaste) return;
  master.EndFootstepPaste();
  master.NotifyAndRedraw();
}

void CloseCreationPage(FigureMaster& master, ClosePages pages) {
  if (master.HasFigureRecord()) FinishCreatedPose(master.Figure());
  ReleasePages({{PageId::kStructure}}, pages);
}

void CloseFigurePages(Interface& host, FigureMaster& master, ClosePages pages, PageKind next) {
  UnregisterCallbacks(host, master);
  EndPageModes(host, master);
  FreezeFootsteps(master, false);
  if (next == PageKind::kNone) {
    // Detaching the pages leaves playback running; only deleting them stops it.
    if (pages == ClosePages::kDelete && PlaybackPlaying()) StopPlayback(master);
    thePanelState.axisPermissions = kUnrestricted;
    master.ApplyAxisConstraints(TransformKind::kNone);
    ReleasePages(SharedPages(), pages);
  }
  // Going from footsteps to body parts releases the footstep pages and keeps the shared ones. With
  // kNone as the next kind, both sets go, along with the shared pages released above.
  for (const PageKind kind : {PageKind::kBodyParts, PageKind::kFootsteps}) {
    if (kind != next) ReleasePages(PagesOf(kind), pages);
  }
}

}  // namespace

void FreezeFootsteps(const FigureMaster& master, bool freeze) {
  const SuspendedHold unrecorded;
  Node* node = master.FootstepsNode();
  // A figure may have no footsteps node, and a node already in the wanted state is left alone.
  if (node && node->IsFrozen() != freeze) node->Freeze(freeze);
}

void FigureMaster::OpenEditPanels(Interface& host, OpenReason reason, Animatable* previous) {
  thePanelState.PanelInterface = &host;
  if (!Resources()) {
    return GetToolkit()->ShowMessage(MessageIcon::kInformation, "Tavel",
                                     "Unable to load Tavel resources.");
  }
  // Creation returns before the announced kind is taken, so an announcement stays pending for a
  // later opening.
  if (reason == OpenReason::kCreate) return ShowPage(PageId::kStructure, *this);

  const PageKind previousKind = TakeKind(thePanelState.PendingOpenKind, previous);
  const PageKind kind = SelectionKind();
  // The interface was stored above, and closing sets it back to null.
  if (kind == PageKind::kNone) return CloseEditPanels(host, ClosePages::kDelete, nullptr);
  if (kind != previousKind) ReleasePages(PagesOf(previousKind), ClosePages::kDelete);
  ShowPages(SharedPages(), *this);
  ShowPages(PagesOf(kind), *this);
  RegisterCallbacks(host, *this);
  FillPages(host, *this, kind);
}

void FigureMaster::CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) {
  if (CreationPageShown()) {
    CloseCreationPage(*this, pages);
  } else if (PanelsOpen() && Resources()) {
    CloseFigurePages(host, *this, pages, TakeKind(thePanelState.PendingCloseKind, next));
  }
  // Reached on each path, even when there was no page to release.
  thePanelState.PanelInterface = nullptr;
}

}  // namespace vantor::tav
