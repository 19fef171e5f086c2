/*
 * Handles the keyframing page: its events edit the current figure, and TimeChanged writes the
 * figure's values back into the controls. What is selected and what each field last showed live in
 * theKeyframingState, so that a control is written only when its value differs. DeriveSelection
 * fills the selection part only when ForcedRefresh is set; ordinary time changes reuse it.
 * FillKeyframingRollup sets that flag around one TimeChanged call when the page opens.
 */
#include "tav/panels/keyframing_page.h"

#include <algorithm>
#include <utility>

#include "host/geom/assertion.h"
#include "tav/controllers/figure_controller.h"
#include "tav/master/figure_master.h"
#include "tav/master/part_move.h"
#include "tav/motion/editing/leg_state_labels.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/tracks/motion_services.h"
#include "tav/panels/ik_pick_mode.h"
#include "tav/panels/motion_page.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kCopyPostureButton = 2025;
constexpr int kRotationOptionButton = 2042;
constexpr int kBlendSpinner = 1096;
constexpr int kBodySpaceRadio = 1097;
constexpr int kObjectSpaceRadio = 1100;
constexpr int kCrouchSpinner = 1073;
constexpr int kGravityBlendSpinner = 1075;
constexpr int kLeftLegStateStatus = 1089;
constexpr int kRightLegStateStatus = 1090;

/// The anchor switches, by `FollowSlot`.
constexpr std::array kAnchorButtons = {2044, 2045, 2046, 2047};

// The position in kAnchorButtons is used as the index into kFollowLimbs, so both must keep the
// same order: button 2046 stands at 2 and gives kFollowLimbs[2].
std::optional<BodyPart> AnchoredLimb(int button) {
  const auto at = std::ranges::find(kAnchorButtons, button);
  if (at == kAnchorButtons.end()) return std::nullopt;
  return kFollowLimbs[at - kAnchorButtons.begin()];
}

KeyframingState& State() { return theKeyframingState; }

/// The limb whose fields are shown: one, and only one, arm or leg is selected.
LimbRecord* ShownLimb(FigureMaster& master) {
  const KeyframingState& state = State();
  // The count is needed because SelectedLimb is set even when several limbs are selected.
  if (std::ranges::count(state.limbSelected, true) != 1 || !state.SelectedLimb) return nullptr;
  return LimbOfPart(master.Figure(), *state.SelectedLimb);
}

/// Re-expresses the limb's end in the frame that its anchor switch now selects, so that it stays.
void Anchor(FigureMaster& master, BodyPart limb, bool on) {
  // Stored before the figure is looked at, so the switch keeps its setting without a figure
  // record; FillKeyframingRollup shows it again from here.
  theEditOptions.LimbTargetToggles[*FollowSlot(limb)] = on;
  if (!master.HasFigureRecord()) return;
  LimbRecord* record = LimbOfPart(master.Figure(), limb);
  if (!record) return;
  // Set before AnchorLimbEnd, which is handed the record and no switch of its own.
  record->ikTarget = on;
  AnchorLimbEnd(master.Figure(), *record);
}

// Does nothing unless exactly one limb is selected. The change goes into the current position
// only, and TimeChanged then updates the radio buttons.
void SetEndSpace(FigureMaster& master, EndLock space) {
  LimbRecord* limb = ShownLimb(master);
  if (!limb) return;
  limb->curpos.endLock = space;
  master.TimeChanged(Host().GetTime());
}

void RunCommand(FigureMaster& master, const Command& command) {
  // The anchor switches are found through their table, so they are tried before the fixed ids of
  // the switch below.
  if (const std::optional<BodyPart> limb = AnchoredLimb(command.id))
    return Anchor(master, *limb, command.checked);
  switch (command.id) {
    case kSetKeyButton:
    case kDeleteKeyButton:
      // One call serves both buttons; the argument is true for deleting.
      return master.SetKeysOnSelection(command.id == kDeleteKeyButton);
    case kCopyPostureButton:
      return master.CopyPosture();
    case kPastePostureButton:
    case kPasteOppositeButton:
      return master.PastePosture(command.id == kPasteOppositeButton);
    case kRotationOptionButton:
      theEditOptions.RotationOption = command.checked;
      return;
    case kBodySpaceRadio:
      return SetEndSpace(master, EndLock::kBody);
    case kObjectSpaceRadio:
      return SetEndSpace(master, EndLock::kObject);
    case kPickFollowButton:
      // Releasing the button ends the mode, while pressing it starts one.
      if (!command.checked) return Host().EndCommandMode();
      if (!assert1(PanelsOpen())) return;
      // The master goes in before the mode is pushed, since the mouse callback turns down every
      // event while it has none.
      TheIKObjectPickMode().SetMaster(&master);
      return thePanelState.PanelInterface->PushCommandMode(TheIKObjectPickMode());
  }
}

/// The value that a spinner of the page edits, looked up anew each time; null while it has none.
float* EditedValue(FigureMaster& master, int spinner) {
  // The pointer leads into the figure's record, so it is used at once and not kept from one event
  // to the next. The blend needs a single selected limb, the other two spinners the Body's
  // vertical selection.
  if (!master.HasFigureRecord()) return nullptr;
  if (spinner == kBlendSpinner) {
    LimbRecord* limb = ShownLimb(master);
    return limb ? &limb->curpos.weight : nullptr;
  }
  if (!State().verticalSelected) return nullptr;
  LegDistKey& key = master.Figure().legdistKey;
  if (spinner == kCrouchSpinner) return &key.ballisticTension;
  if (spinner == kGravityBlendSpinner) return &key.dynamicsBlend;
  return nullptr;
}

// Has to name the same spinners as EditedValue; one missing here would never have its changes
// written.
bool IsValueSpinner(int id) {
  return id == kBlendSpinner || id == kCrouchSpinner || id == kGravityBlendSpinner;
}

void Refresh(FigureMaster& master) { master.TimeChanged(Host().GetTime()); }

// While a spinner is dragged, each change is stored but the page is refreshed only on release. A
// change without a press before it refreshes at once. Events of other controls are left for
// KeyframingRollupProc to dispatch.
bool HandleSpinner(FigureMaster& master, const DialogEvent& event) {
  return Dispatch(
      event,
      [&](const SpinnerPressed& press) {
        if (!IsValueSpinner(press.id)) return false;
        State().spinnerDragged = true;
        return true;
      },
      [&](const SpinnerChanged& change) {
        if (!IsValueSpinner(change.id)) return false;
        if (float* value = EditedValue(master, change.id)) *value = change.value;
        if (!State().spinnerDragged) Refresh(master);
        return true;
      },
      [&](const SpinnerReleased& release) {
        if (!IsValueSpinner(release.id)) return false;
        State().spinnerDragged = false;
        Refresh(master);
        return true;
      });
}

/// Writes a spinner when the value that it shows has changed.
void ShowValue(Dialog& page, int id, float value, std::optional<float>& shown) {
  // An empty `shown` equals no value, so resetting it forces the next write.
  if (shown == value) return;
  page.Spinner(id).SetValue(value);
  shown = value;
}

void DisableLimbFields(Dialog& page) {
  page.EnableSpinners({kBlendSpinner}, false);
  page.EnableButtons({kBodySpaceRadio, kObjectSpaceRadio, kPickFollowButton}, false);
  page.Text(kFollowNameStatus).Enable(false);
  page.Text(kFollowNameStatus).SetText("");
  KeyframingState& state = State();
  // Without these resets, a limb selected later with the same values as the last one would find
  // its fields taken for up to date.
  state.shownBlend.reset();
  state.shownSpace.reset();
  // Differs from the empty name that stands for no follow object, so that one is written too.
  state.shownFollowName = "-";
}

/// Which arm and leg the selected nodes belong to, and whether they stand for the Body's height.
void DeriveSelection(const FigureMaster& master) {
  // Starts from nothing each time, so limbs that are no longer selected drop out.
  KeyframingState& state = State();
  state.SelectedLimb.reset();
  state.limbSelected = {};
  bool body = false;
  for (const Node* node : Host().SelectedNodes()) {
    const std::optional<PartLink> at = FigureMaster::GetNodePart(*node);
    // Nodes that are no figure part, or that belong to another figure, are passed over.
    if (!at || MasterOf(*node) != &master) continue;
    if (node == master.BodyNode()) body = true;
    // Any part of an arm or leg marks the whole limb.
    if (IsLimbPart(at->part)) state.limbSelected[*FollowSlot(WholeLimbOf(at->part))] = true;
  }
  // The last of left leg, right leg, left arm and right arm wins.
  for (const BodyPart limb :
       {BodyPart::kLeftLeg, BodyPart::kRightLeg, BodyPart::kLeftArm, BodyPart::kRightArm}) {
    // With the left leg and the right arm selected, SelectedLimb is the right arm, but two flags
    // are set and ShownLimb gives null.
    if (state.limbSelected[*FollowSlot(limb)]) state.SelectedLimb = limb;
  }
  const BodyTracks tracks = thePanelState.BodySubTrack;
  // The body node alone is not enough: the chosen subtrack must be the vertical or the position
  // one.
  state.verticalSelected =
      body && (tracks == BodyTracks::kVertical || tracks == BodyTracks::kPosition);
}

// These labels sit on the motion page, so they are updated even when the keyframing page is
// closed.
void ShowLegStateLabels(const FigureMaster& master, bool rederived) {
  Dialog* page = FindPage(PageId::kMotion);
  if (!page) return;
  KeyframingState& state = State();
  std::string texts[2];
  AniLegStateLabels(master.Figure(), texts[0], texts[1],
                    state.limbSelected[*FollowSlot(BodyPart::kLeftLeg)],
                    state.limbSelected[*FollowSlot(BodyPart::kRightLeg)]);
  const int fields[2] = {kLeftLegStateStatus, kRightLegStateStatus};
  for (int i = 0; i < 2; ++i) {
    // After a new derivation the labels are written even if the texts are unchanged.
    if (!rederived && texts[i] == state.shownLegStates[i]) continue;
    if (TextControl* field = page->FindText(fields[i])) field->SetText(texts[i]);
    state.shownLegStates[i] = texts[i];
  }
}

/// Whether the crouch of a Vertical key does anything: at a take-off or a landing.
bool CrouchApplies(const FigureRecord& figure, TimeValue t) {
  const TimingGraph& graph = figure.legdistPath.graph;
  // Between keys there is no crouch to edit.
  if (!GraphHasFrame(graph, t)) return false;
  using enum FootState;
  const auto [a, b] = figure.legdistKey.state;
  // Compares by the order in which FootState declares its values, so reordering them changes the
  // result.
  const auto atLeast = [](FootState state, FootState code) { return state >= code; };
  // One leg is at kLift with the other at kLift or later, or the legs are both at kTouch, or one
  // is at kTouch and the other at kTrans.
  const bool springs = (a == kLift && atLeast(b, kLift)) || (atLeast(a, kLift) && b == kLift) ||
                       (a == kTouch && b == kTouch) || (a == kTouch && b == kTrans) ||
                       (a == kTrans && b == kTouch);
  if (!springs) return false;
  // The graph's key index also serves for legdistPath.keys, so the two must run in parallel. The
  // first key has none before it and passes.
  const int before = GraphKeyIndexAtFrame(graph, t) - 1;
  if (before < 0) return true;
  const auto [c, d] = figure.legdistPath.keys[before].state;
  const bool landing =
      (c == kTouch && d == kTouch) || (c == kTouch && d == kTrans) || (c == kTrans && d == kTouch);
  // After a key with both legs at kTouch, a key at kTouch and kTrans gets no crouch, because the
  // landing was already counted there.
  return !landing;
}

void ShowVerticalFields(FigureMaster& master, Dialog& page, TimeValue t) {
  KeyframingState& state = State();
  // In figure mode the values are still shown, but they cannot be edited.
  const bool editable = state.verticalSelected && !master.InFigureMode();
  const LegDistKey& key = master.Figure().legdistKey;
  page.Spinner(kGravityBlendSpinner).Enable(editable);
  if (state.verticalSelected) {
    ShowValue(page, kGravityBlendSpinner, key.dynamicsBlend, state.shownGravity);
  } else {
    // Forgotten while not shown, so that the value is written again when the selection comes back.
    state.shownGravity.reset();
  }
  const bool crouch = state.verticalSelected && CrouchApplies(master.Figure(), t);
  page.Spinner(kCrouchSpinner).Enable(crouch && editable);
  if (crouch) {
    ShowValue(page, kCrouchSpinner, key.ballisticTension, state.shownCrouch);
  } else {
    state.shownCrouch.reset();
  }
}

}  // namespace

bool KeyframingRollupProc(FigureMaster& master, Dialog& page, const DialogEvent& event) {
  // Spinner events go first; one that HandleSpinner takes does not reach the commands.
  if (HandleSpinner(master, event)) return true;
  return Dispatch(
      event,
      [&](const Opened&) {
        page.Text(kFollowNameStatus).SetText("");
        // The cached values describe controls from before this opening, so they are dropped before
        // the page is filled.
        State().Forget();
        FillKeyframingRollup(master);
      },
      [&](const Command& command) { RunCommand(master, command); });
}

void FillKeyframingRollup(FigureMaster& master) {
  Dialog* page = FindPage(PageId::kKeyframing);
  if (!page) return;
  // The selection that the page was opened for decides which fields it shows.
  const bool forced = std::exchange(thePanelState.ForcedRefresh, true);
  master.TimeChanged(Host().GetTime());
  // Puts back the earlier value instead of clearing it, so a refresh that a caller had already
  // forced stays forced.
  thePanelState.ForcedRefresh = forced;
  page->Button(kRotationOptionButton).SetChecked(theEditOptions.RotationOption);
  for (std::size_t slot = 0; slot < kAnchorButtons.size(); ++slot)
    page->Button(kAnchorButtons[slot]).SetChecked(theEditOptions.LimbTargetToggles[slot]);
  const bool copied = thePostureClipboard.PostureCopied;
  // Pasting is offered only once a posture has been copied.
  page->EnableButtons({kPastePostureButton, kPasteOppositeButton}, copied);
}

void FigureMaster::TimeChanged(TimeValue t) {
  // A changed frame length moves footsteps and keys onto the new frames. This stands before the
  // test for open panels, so it happens with the panels closed as well.
  if (const TimeValue frame = TicksPerFrame(); frame != ticksPerFrame) {
    ticksPerFrame = frame;
    if (figureRecord) {
      FootSnapToFrames(Figure().steps);
      AniSnapKeysToFrames(Figure());
    }
  }
  if (!PanelsOpen() || !Resources() || !figureRecord) return;
  const bool rederive = thePanelState.ForcedRefresh;
  // Must come before the labels and fields, which read the selection that it derives.
  if (rederive) DeriveSelection(*this);
  ShowLegStateLabels(*this, rederive);
  // Drops the remembered values so that the fields below are written afresh. The selection just
  // derived is still read after this, so Forget has to leave it alone.
  if (rederive) State().Forget();

  if (Dialog* page = FindPage(PageId::kKeyframing, *this)) {
    // With no limb or several there is no single value to show, and the limb fields are disabled.
    if (const int limbs = std::ranges::count(State().limbSelected, true);
        limbs == 1 && State().SelectedLimb) {
      UpdateKeyInfoFields(*State().SelectedLimb);
    } else {
      DisableLimbFields(*page);
    }
    ShowVerticalFields(*this, *page, t);
  }
  UpdateSetKeyButton();
  UpdateDeleteKeyButton();
}

void FigureMaster::UpdateKeyInfoFields(BodyPart limb) {
  Dialog* page = FindPage(PageId::kKeyframing, *this);
  LimbRecord* record = figureRecord ? LimbOfPart(Figure(), limb) : nullptr;
  if (!page || !record) {
    // A limb without a record leaves the page in the same state as no single selection.
    if (page) DisableLimbFields(*page);
    return;
  }
  KeyframingState& state = State();
  const bool editable = !InFigureMode();
  page->Spinner(kBlendSpinner).Enable(editable);
  page->EnableButtons({kBodySpaceRadio, kObjectSpaceRadio, kPickFollowButton}, editable);
  page->Text(kFollowNameStatus).Enable(editable);
  ShowValue(*page, kBlendSpinner, record->curpos.weight, state.shownBlend);
  // The radio buttons are touched only when the space changes or was forgotten; a space other than
  // these two checks neither.
  if (state.shownSpace != record->curpos.endLock) {
    state.shownSpace = record->curpos.endLock;
    if (record->curpos.endLock == EndLock::kBody) page->Button(kBodySpaceRadio).SetChecked(true);
    if (record->curpos.endLock == EndLock::kObject)
      page->Button(kObjectSpaceRadio).SetChecked(true);
  }
  const Node* followed = FollowNode(limb);
  // No follow object gives an empty name, which clears the field once and is then remembered like
  // any other.
  const std::string name = followed ? followed->Name() : "";
  if (name != state.shownFollowName) {
    page->Text(kFollowNameStatus).SetText(name);
    state.shownFollowName = name;
  }
}

}  // namespace vantor::tav
