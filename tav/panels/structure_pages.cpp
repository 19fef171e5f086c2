/*
 * Runs the two pages that edit a figure's build, one for a figure being created and one for figure
 * mode, through the same code. A spinner event is stored in the shared creation settings first and
 * then, if the master has a figure, applied to that figure under one undo step. In the other
 * direction, filling a page reads the figure back into those settings and shows them. The settings
 * therefore serve both pages, and they keep their values while there is no figure.
 */
#include "tav/panels/structure_pages.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/scene/hold.h"
#include "host/ui/spinner_undo.h"
#include "host/ui/toolkit.h"
#include "tav/creation/create_mode.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/panels/option_dialogs.h"
#include "tav/panels/panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

// Ids count within their own page: 1079 is also the id of a button on the selection page.
constexpr int kHeightSpinner = 1017;
constexpr int kBalanceSpinner = 1018;
constexpr int kFootRatioSpinner = 1019;
constexpr int kNeckSpinner = 1043;
constexpr int kSpineSpinner = 1045;
constexpr int kTailSpinner = 1065;
constexpr int kLegSpinner = 1071;
constexpr int kFingerSpinner = 1079;
constexpr int kToeSpinner = 1073;
constexpr int kArmsCheck = 1021;
constexpr int kNameField = 1114;
constexpr int kInfoButton = 1112;

// In characters; Rename cuts longer names.
constexpr std::size_t kLongestName = 150;

/// A spinner and the setting that it shows: a length or ratio, or a count.
struct StructureSpinner {
  int id;
  StringId undoName;
  // Each row of the table sets exactly one of the two pointers. Code that reads a row tests
  // `measure` and takes `count` when it is null.
  float CreationSettings::*measure = nullptr;
  int CreationSettings::*count = nullptr;
};

// A new spinner needs a row here, to be shown, stored and enabled, and a case in Apply, to reach
// the figure.
constexpr auto kSpinners = std::to_array<StructureSpinner>({
    {kHeightSpinner, StringId::kUndoHeight, &CreationSettings::height},
    {kBalanceSpinner, StringId::kUndoBalance, &CreationSettings::balance},
    {kFootRatioSpinner, StringId::kUndoFootLengthRatio, &CreationSettings::footLengthRatio},
    {kNeckSpinner, StringId::kUndoNeckLinks, nullptr, &CreationSettings::neckLinks},
    {kSpineSpinner, StringId::kUndoSpineLinks, nullptr, &CreationSettings::spineLinks},
    {kTailSpinner, StringId::kUndoTailLinks, nullptr, &CreationSettings::tailLinks},
    {kLegSpinner, StringId::kUndoLegLinks, nullptr, &CreationSettings::legLinks},
    {kFingerSpinner, StringId::kUndoFingers, nullptr, &CreationSettings::fingers},
    {kToeSpinner, StringId::kUndoToes, nullptr, &CreationSettings::toes},
});

const StructureSpinner& SpinnerNamed(int id) {
  const auto found = std::ranges::find(kSpinners, id, &StructureSpinner::id);
  // An id outside the table gets the first row, so the reference is valid for any id.
  return found != kSpinners.end() ? *found : kSpinners.front();
}

/// Which of the two pages: the one of a figure being created, or the one of figure mode.
enum class StructurePage { kCreation, kFigure };

PageId IdOf(StructurePage which) {
  return which == StructurePage::kCreation ? PageId::kStructure : PageId::kFigureStructure;
}

/// The heel's share of the first foot's length: the inverse of `SetFootLengthRatio`.
float FootRatioOf(const FigureRecord& figure) {
  const auto& sizes = figure.leg[kRight].end.sizes;
  const float length = sizes[kEndLength] + sizes[kEndHeel];
  // A heel of 5 and an end length of 15 give 5 / 20 = 0.25. A foot without length would divide by
  // zero, so the current setting is kept.
  return length > 0 ? sizes[kEndHeel] / length : theCreationSettings.footLengthRatio;
}

// Overwrites the shared settings with the figure's own values. Limbs are read from the right side
// alone, which then stands for both.
void ReadFigure(const FigureRecord& figure) {
  CreationSettings& settings = theCreationSettings;
  settings.balance = figure.figureScale;
  settings.height = AniFigureHeight(figure);
  settings.arms = figure.NumLinks(kRightArm) > 0;
  settings.spineLinks = figure.NumLinks(kSpine);
  settings.neckLinks = figure.NumLinks(kNeck);
  settings.tailLinks = figure.NumLinks(kTail);
  // A figure without arms has no fingers to read; the count waits for the arms to come back.
  if (settings.arms) settings.fingers = figure.NumFingers(kRight);
  settings.toes = figure.NumToes(kRight);
  settings.legLinks = figure.NumLinks(kRightLeg);
  settings.footLengthRatio = FootRatioOf(figure);
}

void ShowSettings(Dialog& page) {
  const CreationSettings& settings = theCreationSettings;
  page.Button(kArmsCheck).SetChecked(settings.arms);
  for (const auto& [id, undoName, measure, count] : kSpinners)
    page.Spinner(id).SetValue(measure ? settings.*measure : settings.*count);
}

void ShowName(Dialog& page, const FigureMaster& master) {
  TextControl& name = page.Text(kNameField);
  // Without a figure there is nothing to name, so the field is empty and disabled.
  name.Enable(master.HasFigureRecord());
  name.SetText(master.HasFigureRecord() ? master.FigureName() : std::string());
}

void Fill(StructurePage which, const FigureMaster& master) {
  // The settings are read before the page is looked up, so they follow the figure even when the
  // page is absent or shows another one.
  if (master.HasFigureRecord()) ReadFigure(master.Figure());
  Dialog* page = FindPage(IdOf(which), master);
  if (!page) return;
  ShowName(*page, master);
  ShowSettings(*page);
}

/// Both legs, the right first, as the figure record numbers its legs.
void SetLegLinks(FigureMaster& master, StructurePage which, int count) {
  for (const BodyPart leg : {kRightLeg, kLeftLeg}) {
    // On the creation page the links go through the creation mode, in figure mode straight to the
    // master; SetChainLinks makes the same choice.
    which == StructurePage::kCreation ? TheFigureCreateMode().SetLinkCount(leg, count)
                                      : master.SetLinkCount(leg, count, true);
  }
}

void SetChainLinks(FigureMaster& master, StructurePage which, BodyPart chain, int count) {
  which == StructurePage::kCreation ? TheFigureCreateMode().SetLinkCount(chain, count)
                                    : master.SetLinkCount(chain, count, true);
}

// Gives both sides the same count and the same links per digit. Unlike chain links, digits go
// through the master on either page.
void SetDigits(FigureMaster& master, BodyPart rightDigits, BodyPart leftDigits, int count,
               int links) {
  for (const BodyPart digits : {rightDigits, leftDigits})
    master.SetDigitCounts(digits, count, links, true);
}

// Touches the settings only, so it also works before there is a figure.
void Store(const SpinnerChanged& change) {
  const StructureSpinner& spinner = SpinnerNamed(change.id);
  CreationSettings& settings = theCreationSettings;
  if (spinner.measure) {
    settings.*spinner.measure = change.value;
  } else {
    settings.*spinner.count = change.intValue;
  }
}

// Needs a master with a figure record; ChangeStructure tests for one. The new value is already in
// the settings by then.
void Apply(FigureMaster& master, StructurePage which, const SpinnerChanged& change) {
  const bool inFigureMode = which == StructurePage::kFigure;
  const CreationSettings& settings = theCreationSettings;
  FigureRecord& figure = master.Figure();
  switch (change.id) {
    case kHeightSpinner:
      master.ScaleToHeight(change.value);
      // Height and neck links both renew the step scale during creation, after the change itself;
      // in figure mode it is left alone.
      if (!inFigureMode) AniInitStepScale(figure);
      return;
    case kBalanceSpinner:
      figure.figureScale = change.value;
      // Regenerating is only marked as pending here, so a drag does not regenerate at each change.
      if (inFigureMode) master.regeneratePending = true;
      return;
    case kFootRatioSpinner:
      for (const int side : {kRight, kLeft}) master.SetFootLengthRatio(change.value, side);
      return;
    case kNeckSpinner:
      SetChainLinks(master, which, kNeck, change.intValue);
      if (!inFigureMode) AniInitStepScale(figure);
      return;
    case kSpineSpinner:
      return SetChainLinks(master, which, kSpine, change.intValue);
    case kTailSpinner:
      SetChainLinks(master, which, kTail, change.intValue);
      // The tail may just have appeared or gone, so the spinners that depend on chains are updated
      // too.
      return master.EnableChainKeySpinners();
    case kLegSpinner:
      SetLegLinks(master, which, change.intValue);
      // Leg lengths depend on the links and are renewed once both legs have theirs. In figure mode
      // the refit is then marked as pending.
      AniUpdateLegLengths(figure);
      if (inFigureMode) master.refitPending = true;
      return;
    case kToeSpinner:
      SetDigits(master, kRightToes, kLeftToes, change.intValue, settings.toeLinks);
      if (inFigureMode) master.regeneratePending = true;
      return;
    case kFingerSpinner:
      // Without arms there is no hand to change; the count stays in the settings.
      if (master.NumLinks(kRightArm) > 0)
        SetDigits(master, kRightFingers, kLeftFingers, change.intValue, settings.fingerLinks);
  }
}

void ChangeStructure(FigureMaster& master, StructurePage which, const SpinnerChanged& change) {
  // Stored before the test for a figure, so a value typed on an empty creation page is kept for
  // later.
  Store(change);
  if (!master.HasFigureRecord()) return;
  Apply(master, which, change);
  // Transforms have to be current before the redraw, or the views would show the old build.
  master.Figure().UpdateTransforms();
  Host().RedrawViews(Redraw::kInteractive);
}

/// One undo step for a typed value or a whole drag. Without a figure the creation page only
/// changes the settings, and its hold gets no record and leaves no step.
bool EditStructure(FigureMaster& master, StructurePage which, const DialogEvent& event, int id) {
  // The callbacks below capture this and the parameters by reference, so they are valid only
  // during this call.
  const bool hasFigure = master.HasFigureRecord();
  return EditWithUndo(
      event,
      {.undoName = LoadResString(SpinnerNamed(id).undoName),
       .record =
           [&] {
             if (hasFigure) master.PutUndoRecord(UndoScope::kMotion);
           },
       .apply = [&](const SpinnerChanged& change) { ChangeStructure(master, which, change); },
       .finish =
           [&] {
             if (hasFigure) Host().RedrawViews();
           }});
}

// Switching the arms off leaves the finger count in the settings: with 5 fingers, switching off
// and on again shows 5. Without a figure only the setting and the spinner change.
void SetArms(FigureMaster& master, Dialog& page, bool on) {
  theCreationSettings.arms = on;
  SpinnerControl& fingers = page.Spinner(kFingerSpinner);
  fingers.Enable(on);
  if (on) fingers.SetValue(theCreationSettings.fingers);
  if (!master.HasFigureRecord()) return;
  {
    // The record is put on both pages, so that an undo takes the nodes back with the arms.
    const ScopedHold hold(LoadResString(StringId::kUndoArms));
    // Must precede SetArms, so that the record holds the figure as it was.
    master.PutUndoRecord(UndoScope::kMotion);
    master.SetArms(on, true);
  }
  Host().RedrawViews(Redraw::kInteractive);
}

void Rename(FigureMaster& master, const std::string& text) {
  if (!master.HasFigureRecord()) return;
  // A name of 160 characters keeps its first 150; a shorter one is kept whole.
  master.SetFigureName(text.substr(0, kLongestName));
  // Follows SetFigureName because the node names are to match the new name.
  master.RenameNodes();
}

bool RunStructurePage(FigureMaster& master, StructurePage which, Dialog& page,
                      const DialogEvent& event) {
  // Spinner events are taken out first and go through the undo path; the rest are dispatched by
  // type.
  if (const std::optional<int> id = SpinnerOf(event))
    return EditStructure(master, which, event, *id);
  return Dispatch(
      event,
      [&](const Opened&) {
        // The figure mode page is not filled on opening; FillFigureStructureRollup does that.
        if (which == StructurePage::kFigure) return;
        ShowName(page, master);
        ShowSettings(page);
        // At 0 fingers the spinner stays in use, or no fingers could be added again here.
        page.Spinner(kFingerSpinner).Enable(theCreationSettings.arms);
      },
      [&](const TextEntered& entry) {
        // Text from another field is reported as not handled.
        if (entry.id != kNameField) return false;
        Rename(master, entry.text);
        return true;
      },
      [&](const Command& command) {
        if (command.id == kArmsCheck) return SetArms(master, page, command.checked);
        if (command.id == kInfoButton) RunStructureInfoDialog();
      });
}

}  // namespace

bool StructureRollupProc(FigureMaster& master, Dialog& page, const DialogEvent& event) {
  return RunStructurePage(master, StructurePage::kCreation, page, event);
}

bool FigureStructureRollupProc(FigureMaster& master, Dialog& page, const DialogEvent& event) {
  return RunStructurePage(master, StructurePage::kFigure, page, event);
}

void FigureMaster::FillStructureRollup() {
  // Reads the figure only if the creation page shows this master, whereas the figure mode fill
  // below reads it regardless.
  if (FindPage(PageId::kStructure, *this)) Fill(StructurePage::kCreation, *this);
}

void FigureMaster::FillFigureStructureRollup() { Fill(StructurePage::kFigure, *this); }

void FigureMaster::SetFigureStructureEnabled(Dialog& page, bool enable) {
  page.Button(kArmsCheck).Enable(enable);
  for (const StructureSpinner& spinner : kSpinners) page.Spinner(spinner.id).Enable(enable);
  // The figure decides whether there are arms; the setting does so only while there is no figure.
  const bool arms = figureRecord ? NumLinks(kRightArm) > 0 : theCreationSettings.arms;
  // Comes after the loop, which has just enabled the finger spinner along with the others.
  if (enable && !arms) page.Spinner(kFingerSpinner).Enable(false);
}

// Changes the display only: the height in theCreationSettings is not written here.
void ShowCreationHeight(float height) {
  if (Dialog* page = FindPage(PageId::kStructure)) page->Spinner(kHeightSpinner).SetValue(height);
}

void ShowFigureName(const FigureMaster& master) {
  // Refreshes the whole page, not just the name, and reads the figure into the settings on the
  // way.
  if (FindPage(PageId::kStructure, master)) Fill(StructurePage::kCreation, master);
}

}  // namespace vantor::tav
