// The muscle page: making one link's muscle, and how it fades out along the chain.

#include <array>
#include <cstddef>
#include <optional>

#include "host/ui/spinner_undo.h"
#include "skin/modifier/editor_observer.h"
#include "skin/panels/link_spinners.h"
#include "skin/panels/pages.h"
#include "skin/panels/panels.h"
#include "skin/undo/link_restore.h"

namespace vantor::carnelle {
namespace {

constexpr int kSectionsSpinner = 1156;
constexpr int kPointsSpinner = 1077;
constexpr int kSamplesSpinner = 1079;
constexpr int kMakeButton = 1070;
constexpr int kClearButton = 1071;

// The order matters: `biasSpinners` of each side is read with the same index, so a new effect
// needs a spinner at the same place on both sides.
constexpr std::array kEffects{MuscleEffect::kBend, MuscleEffect::kTwist, MuscleEffect::kStretch};

/// The controls for one direction along the chain.
struct Side {
  ChainDirection direction;
  int joinCheck;
  int limitSpinner;
  // Bend, twist and stretch, in the order of `kEffects`.
  std::array<int, kEffects.size()> biasSpinners;
};

constexpr int kJoinDownCheck = 1157;
constexpr int kDownLimitSpinner = 1075;
constexpr int kDownBendBiasSpinner = 1087;
constexpr int kDownTwistBiasSpinner = 1085;
constexpr int kDownStretchBiasSpinner = 1095;
constexpr int kJoinUpCheck = 1158;
constexpr int kUpLimitSpinner = 1089;
constexpr int kUpBendBiasSpinner = 1081;
constexpr int kUpTwistBiasSpinner = 1091;
constexpr int kUpStretchBiasSpinner = 1097;

constexpr Side kSides[] = {{ChainDirection::kDown,
                            kJoinDownCheck,
                            kDownLimitSpinner,
                            {kDownBendBiasSpinner, kDownTwistBiasSpinner, kDownStretchBiasSpinner}},
                           {ChainDirection::kUp,
                            kJoinUpCheck,
                            kUpLimitSpinner,
                            {kUpBendBiasSpinner, kUpTwistBiasSpinner, kUpStretchBiasSpinner}}};

void ShowSpinner(SpinnerControl& spinner, float value, bool enabled) {
  spinner.SetValue(value);
  spinner.Enable(enabled);
}

/// A side that is joined to the next muscle has no fading of its own.
void ShowSide(Dialog& page, const Side& side, const musc& tree, int link, bool hasMuscle) {
  const LinkMuscle& muscle = tree.table.Get(link)->muscle;
  // Without a muscle of its own, or with several links selected, the link counts as not joined,
  // whatever its neighbours hold.
  const bool joined = hasMuscle && muscle.Partner(side.direction);
  ButtonControl& join = page.Button(side.joinCheck);
  join.SetChecked(joined);
  // A joined side can always be split again. An unjoined one can be joined only if this link has a
  // muscle and the chain has sections in that direction.
  join.Enable(joined || (hasMuscle && tree.chain_has_sections(link, side.direction)));

  // The spinners below keep showing their values when disabled, so the user still sees the limit
  // and biases of a joined side.
  const bool fades = hasMuscle && !joined;
  // A side has a single limit spinner for all effects, and it shows the reach of the bend: the
  // lower end for up, the upper for down.
  const MuscleReach& reach = muscle.bendReach;
  ShowSpinner(page.Spinner(side.limitSpinner),
              side.direction == ChainDirection::kUp ? reach.lower : reach.upper, fades);
  for (std::size_t i = 0; i < kEffects.size(); ++i) {
    ShowSpinner(page.Spinner(side.biasSpinners[i]),
                tree.muscle_bias(link, kEffects[i], side.direction), fades);
  }
}

// Finds the setter by the spinner's id; an id that belongs to none of them changes nothing. Both
// live edits and MakeMuscleAsOnPage come through here, so a new spinner is handled in one place.
// The three counts are cut to whole numbers, 7.9 becoming 7, while limits and biases keep their
// fraction.
void SetFromSpinner(musc& tree, int id, float value, EditMode mode, int link) {
  const int count = static_cast<int>(value);
  if (id == kSectionsSpinner) tree.set_muscle_section_count(count, mode, link);
  if (id == kPointsSpinner) tree.set_muscle_point_count(count, mode, link);
  if (id == kSamplesSpinner) tree.set_muscle_arc(count, mode, link);
  for (const Side& side : kSides) {
    if (id == side.limitSpinner) tree.set_muscle_limit(value, mode, link, side.direction);
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
      if (id == side.biasSpinners[i])
        tree.set_muscle_bias(value, mode, link, kEffects[i], side.direction);
    }
  }
}

bool EditMuscle(SkinMod& skin, int spinner, const DialogEvent& event) {
  // Records the current link's muscle alone; the spinners are enabled only while a single link is
  // selected.
  const auto record = [&] { PutRecord<MuscleRestore>(skin, skin.CurrentLink()); };
  const auto set = [&](musc& tree, float value, EditMode mode, int link) {
    SetFromSpinner(tree, spinner, value, mode, link);
  };
  // Runs once the edit is finished, not during a drag. Showing the page again updates the join
  // boxes and disables the fading of a side that has just been joined.
  const auto showJoins = [&] {  // A limit that reaches the next muscle joins the two.
    for (const Side& side : kSides) {
      if (spinner == side.limitSpinner) UpdateRollupControls(skin, LinkPage::kMuscle);
    }
  };
  return EditLinks(skin, event, {StringId::kMuscleEdit, record, set, showJoins});
}

// Expects the caller to have an undo hold open and the link itself recorded. The partner has to be
// looked up and recorded before the limits move, since a split ends the partnership that leads to
// it. If there is no partner yet, only the link's own record exists.
void JoinOrSplit(SkinMod& skin, Link& link, ChainDirection direction, bool join) {
  // A split also draws the partner's limit back.
  if (const auto partner = link.muscle.Partner(direction)) PutRecord<MuscleRestore>(skin, *partner);
  link.AutoMuscleLimit(direction, join);
  skin.linkTree->invalidate_all();
}

void RunMuscleCommand(SkinMod& skin, const Command& command) {
  const int link = skin.CurrentLink();
  // Zero means that no link is current; leaving here avoids an empty undo step.
  if (link == 0) return;
  {
    // Gathers the records of the link and of a partner into one undo step, which ends with this
    // block, before the editor and the views are brought up to date.
    const ScopedHold hold(LoadResString(StringId::kMuscleEdit));
    // Must come before the changes, so that it keeps the old muscle. MakeMuscleAsOnPage puts no
    // record itself and relies on this one.
    PutRecord<MuscleRestore>(skin, link);
    if (command.id == kMakeButton) MakeMuscleAsOnPage(skin, link);
    if (command.id == kClearButton) skin.linkTree->clear_muscle(EditMode::kCurrent, link);
    for (const Side& side : kSides) {
      if (command.id == side.joinCheck)
        JoinOrSplit(skin, *skin.LinkAt(link), side.direction, command.checked);
    }
  }
  skin.RechooseEditorLink();
  skin.refreshPending = true;
  skin.NotifyAndRedraw();
}

// Unlike the shared ToggleEditor, this passes false on opening and then switches the editor to
// muscle mode. The editor is checked because the window may not have opened.
void ToggleMuscleEditor(SkinMod& skin, bool open) {
  if (!open) return skin.CloseEditorWindow();
  skin.OpenEditorWindow(false);
  if (skin.Editor()) skin.Editor()->EnterMuscleMode();
  skin.NotifyAndRedraw();
}

}  // namespace

// Needs a tree and reads it unchecked, so callers go through UpdateRollupControls. With several
// links selected the page shows the current link's numbers, but everything on it is disabled.
void ShowMuscleValues(Dialog& page, const SkinMod& skin) {
  const int link = skin.CurrentLink();
  const LinkMuscle& muscle = skin.LinkAt(link)->muscle;
  const bool single = skin.SelectedLinkCount() == EditMode::kCurrent;
  const bool hasMuscle = single && muscle.HasSections();
  // Make and Clear exclude each other: a link with sections can only be cleared, one without only
  // be given a muscle.
  page.Button(kMakeButton).Enable(single && !hasMuscle);
  page.Button(kClearButton).Enable(hasMuscle);
  // These three stay enabled without a muscle, because Make reads the new muscle's counts from
  // them.
  ShowSpinner(page.Spinner(kSectionsSpinner), muscle.SectionCount(), single);
  ShowSpinner(page.Spinner(kPointsSpinner), muscle.PointCount(), single);
  ShowSpinner(page.Spinner(kSamplesSpinner), muscle.SectionArc(), single);
  // A negative count stands for no single number to show, so the field is blanked after its value
  // is set.
  page.Spinner(kPointsSpinner).SetIndeterminate(muscle.PointCount() < 0);
  for (const Side& side : kSides) ShowSide(page, side, *skin.linkTree, link, hasMuscle);
}

// Does nothing unless the muscle page is shown for this very modifier and there is a tree. The
// sections are made first, then the limit and three biases of each side are applied to them, eight
// values in all. These are taken even from disabled spinners, which is their state while the link
// has no muscle.
void MakeMuscleAsOnPage(SkinMod& skin, int link) {
  Dialog* page = FindPage(Page::kMuscle, skin);
  if (!page || !skin.linkTree) return;
  musc& tree = *skin.linkTree;
  tree.make_muscle_sections(EditMode::kCurrent, link, page->Spinner(kSectionsSpinner).IntValue(),
                            page->Spinner(kPointsSpinner).IntValue(),
                            page->Spinner(kSamplesSpinner).IntValue());
  const auto take = [&](int id) {
    SetFromSpinner(tree, id, page->Spinner(id).Value(), EditMode::kCurrent, link);
  };
  for (const Side& side : kSides) {
    take(side.limitSpinner);
    for (const int id : side.biasSpinners) take(id);
  }
  // Comes last, when the new muscle has all its values.
  skin.AfterMuscleCreate();
}

bool MusclePageProc(Dialog&, SkinMod& skin, const DialogEvent& event) {
  if (const std::optional<int> spinner = SpinnerOf(event)) return EditMuscle(skin, *spinner, event);
  return Dispatch(
      event, [&](const Opened&) { UpdateRollupControls(skin, LinkPage::kMuscle); },
      [&](const Command& command) {
        command.id == kEditorButton ? ToggleMuscleEditor(skin, command.checked)
                                    : RunMuscleCommand(skin, command);
      });
}

}  // namespace vantor::carnelle
