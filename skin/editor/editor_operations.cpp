// What the editor's buttons, combo box and panels do to the sections, groups and muscles.

#include <string>

#include "host/ui/interface.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/angles.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/editor/editor_forms.h"
#include "skin/editor/section_clipboard.h"
#include "skin/editor/view_rules.h"
#include "skin/modifier/skin_mod.h"
#include "skin/undo/editor_restore.h"
#include "skin/undo/link_restore.h"

namespace vantor::carnelle {
namespace {

constexpr int kWholeListCheck = 1074;
/// A new group adds a layer of sections, and its step shares its name with the insert tool's.
constexpr StringId kNewGroupStep = StringId::kInsertSectionTool;

/// "name Buldge n", the node's name shortened so that the number always fits.
std::string NewGroupName(const Link& link, int number) {
  // For number 2 the suffix takes nine characters, and the name is cut to what the limit leaves. A
  // shorter name stays whole, as substr stops at its end.
  const std::string suffix = " Buldge " + std::to_string(number);
  const std::string name = link.node ? link.NodeName() : link.name;
  return name.substr(0, kMaxGroupNameLength - suffix.size()) + suffix;
}

/// A group after the last one: rings at the same places, keyed where the last has keys, at the
/// radius that the link has there now.
SectionGroup GroupOnLinkRadius(const Link& owner, const SectionGroup& last,
                               const Quaternion& orientation) {
  SectionGroup group;
  group.CopyGroupBulge(last);
  group.orientation = orientation;
  for (const CrossSection& old : last.sections) {
    CrossSection ring;
    ring.InitAt(old.position, old.PointCount());
    ring.SetRadiusRange(kMinimumRadius, kMaximumRadius);
    ring.ResetRadii();
    for (int point = 0; point < old.PointCount(); ++point) {
      // Only key points are measured on the owner; InterpolateKeys fills the points between them
      // once all keys are set.
      if (!old.IsKey(point)) continue;
      const VertexAttachment query{.weight = 1.0f,
                                   .distance = 1.0f,
                                   .angle = PointLookupAngle(point, old.PointCount()),
                                   .u = old.position};
      ring.SetKey(point, owner.RadiusAt(query));
    }
    ring.InterpolateKeys();
    group.sections.push_back(std::move(ring));
  }
  return group;
}

}  // namespace

// Begins a hold only when none is open, so an edit made inside a larger one joins it. The record
// is built from the editor as it stands, so this must run before the change. The kHeld flag tells
// AcceptEdit that there is something to accept.
template <typename Record>
void CrossSectionEditor::HoldEdit() {
  if (theHold.Depth() == 0) theHold.Begin();
  if (!theHold.Holding()) return;
  theHold.Put(std::make_unique<Record>(*this));
  Skin().objectFlags.Set(ObjectFlag::kHeld);
}

// The template's body is in this source file, so other sources can link only to the record types
// instantiated here.
template void CrossSectionEditor::HoldEdit<SectionListRestore>();
template void CrossSectionEditor::HoldEdit<SectionPointRestore>();
template void CrossSectionEditor::HoldEdit<MusclePointRestore>();

void CrossSectionEditor::AcceptEdit(StringId name) {
  if (Skin().objectFlags.Has(ObjectFlag::kHeld)) theHold.Accept(LoadResString(name));
}

void CrossSectionEditor::NextLink(int step) {
  if (theHold.Depth() == 0) theHold.Begin();
  // Recorded before currentLink moves, so that the record is made with the old link still current.
  PutRecord<LinkParamRestore>(Skin());
  const int link =
      step > 0 ? Skin().NextSelectedLink(currentLink) : Skin().PrevSelectedLink(currentLink);
  // Without a selected link to go to, the current one stays; the step is accepted all the same.
  if (link > 0) currentLink = link;
  Skin().refreshPending = true;
  Skin().NotifyAndRedraw();
  theHold.Accept(LoadResString(step > 0 ? StringId::kNextLink : StringId::kPreviousLink));
  // Shown at once, also when nothing is evaluated.
  if (OpenEditor() == this) SetCurrentLink(currentLink);
}

void CrossSectionEditor::FillGroupCombo() {
  ComboControl* combo = Window().FindCombo(kGroupCombo);
  if (!combo) return;
  combo->Clear();
  CrossSectionList* list = LinkList();
  // The combo lists no more groups than both the selection and the list have; with no list it ends
  // up empty.
  const int count = list ? std::min(groups.Size(), static_cast<int>(list->groups.size())) : 0;
  for (int group = 0; group < count; ++group) {
    // The placeholder name makes the tree name its groups first; the next line reads the name
    // afresh.
    if (list->groups[group].name == "NULL" && Skin().linkTree) Skin().linkTree->name_groups();
    combo->Add(list->groups[group].name);
  }
  ShowCurrentGroup();
}

void CrossSectionEditor::ShowCurrentGroup() {
  ComboControl* combo = Window().FindCombo(kGroupCombo);
  if (!combo) return;
  // An index past the end shows as no choice: with three entries, group 3 gives -1. A current
  // group of -1 passes through unchanged.
  combo->SetCurrent(currentGroup < combo->Count() ? currentGroup : -1);
  combo->DeselectText();
}

void CrossSectionEditor::RenameGroup(std::string_view text) {
  if (currentGroup < 0) return;
  // The current link's list and its child's hold the same group under one index, so both are
  // renamed. The size check allows for one being shorter.
  for (CrossSectionList* list : {LinkList(), PartnerList()}) {
    if (list && currentGroup < std::ssize(list->groups)) list->groups[currentGroup].SetName(text);
  }
}

// Gives the current group the present rotation of the current link. The child's list gets that
// same rotation, not the child's own, since both halves of a group belong to one joint.
void CrossSectionEditor::AlignGroup(bool duringEvaluation) {
  const Link* link = CurrentLinkPtr();
  if (link && currentGroup >= 0) {
    for (CrossSectionList* list : {LinkList(), PartnerList()}) {
      if (list && currentGroup < std::ssize(list->groups))
        list->groups[currentGroup].orientation = link->localRotation;
    }
    NormalizeBoth();
  }
  Redraw(false);
  // During an evaluation the points are rebuilt at once; asking for another would never end.
  if (!duringEvaluation) InvalidateLinks();
  if (ButtonControl* button = Window().FindButton(kAlignTool)) button->SetChecked(false);
}

// Appends one group to each of the two lists, with radii measured on the link that owns the list
// but orientation and name taken from the current link.
void CrossSectionEditor::NewBulgeGroup() {
  HoldEdit<SectionListRestore>();
  const Link* link = CurrentLinkPtr();
  if (link) {
    for (const bool partner : {false, true}) {
      CrossSectionList* list = partner ? PartnerList() : LinkList();
      const Link* owner = partner ? PartnerPtr() : link;
      // An empty list has no last group to copy, so it gets none.
      if (!list || !owner || list->groups.empty()) continue;
      const int before = static_cast<int>(list->groups.size());
      SectionGroup group = GroupOnLinkRadius(*owner, list->groups.back(), link->localRotation);
      // The number is the old group count, which is also the new group's index: after groups 0 to
      // 2 comes "Buldge 3".
      group.SetName(NewGroupName(*link, before));
      list->groups.push_back(std::move(group));
    }
    // The selection grows only after both lists have, so that the last bit stands for the new
    // group.
    groups.SetSize(GroupCount());
    groups.Set(GroupCount() - 1);
    NormalizeBoth();
    currentGroup = -1;
    FillGroupCombo();
    ChooseCurrentSection(-1);
    ShowCurrentGroup();
    Redraw();
    InvalidateLinks();
  }
  // Outside the branch, so that the hold is closed even when there is no current link.
  AcceptEdit(kNewGroupStep);
}

void CrossSectionEditor::DeleteGroups() {
  HoldEdit<SectionListRestore>();
  int removed = 0;
  // Runs from the end because erasing moves later groups down: with 1 and 3 chosen, 3 goes first
  // and 1 keeps its index. Group 0 is never reached and so always stays.
  for (int group = groups.Size() - 1; group >= 1; --group) {
    if (!groups[group]) continue;
    for (CrossSectionList* list : {LinkList(), PartnerList()}) {
      if (list && group < std::ssize(list->groups))
        list->groups.erase(list->groups.begin() + group);
    }
    ++removed;
  }
  if (removed > 0) {
    groups.SetSize(GroupCount());
    currentIndex = currentGroup = -1;
    NormalizeBoth();
    ChooseCurrentSection(-1);
    FillGroupCombo();
    Redraw();
    InvalidateLinks();
  }
  AcceptEdit(StringId::kDeleteGroups);
}

int CrossSectionEditor::InsertSectionAt(IPoint2 point, const MouseFlags& flags) {
  const ProfileGeometry& g = profileGeometry;
  const bool partner = point.x > g.left + Rnd(g.half);
  const int left = partner ? Rnd(g.left + g.half) : g.left;
  // The half pixel measures from the middle of the pixel. With left = 10 and half = 100, x = 160
  // falls in the child's half, which starts at 110, and gives u = 0.505.
  const float u = (static_cast<float>(point.x - left) + 0.5f) / g.half;
  const int index = InsertSection(u, partner ? partnerLink : currentLink, partner);
  // A muscle section may come first; a section of a list never does.
  if (index < 0) return -1;
  // The new row's bit goes in at the same index, keeping the selection in step with the sections;
  // it is set unless Alt is held.
  SectionsOf(partner).Insert(index, !flags.alt);
  // Rows of the child are counted on after those of the current link: row 2 behind five sections
  // is returned as 7.
  return partner ? SectionCount(false) + index : index;
}

int CrossSectionEditor::InsertSection(float u, int linkIndex, bool partner) {
  Link* link = linkIndex >= 1 ? Skin().LinkAt(linkIndex) : nullptr;
  // Both ends are excluded, and the negated test turns away a NaN as well.
  if (!link || !(u > 0.0f && u < 1.0f)) return -1;
  if (IsMuscleMode()) {
    if (!link->muscle.HasSections()) return -1;
    // The link's first muscle section is the pattern for the number of targets and samples, so a
    // link without one was refused above.
    const MuscleSection& first = link->muscle.sections.front();
    MuscleSection section;
    section.Init(first.TargetCount(), u, first.Samples(), linkIndex, link->MeanDistance());
    return link->muscle.Insert(std::move(section));
  }
  // The row counts in the list that is edited: the child's second, whose places may differ from
  // those of its first.
  const SectionListIndex edited = partner ? kSecondList : kFirstList;
  // Checked before anything is inserted, so a refusal leaves both lists as they were.
  if (link->sections[edited].Empty()) return -1;
  int row = -1;
  for (const SectionListIndex list : {kFirstList, kSecondList}) {
    if (link->sections[list].Empty()) continue;
    const int at = link->InsertPosition(u, list);
    if (list == edited) row = at;
  }
  link->NormalizeBulgeWeights();
  return row;
}

void CrossSectionEditor::DeleteSections() {
  HoldEdit<SectionListRestore>();
  bool removedAny = false;
  for (const bool partner : {false, true}) {
    Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
    BitArray& rows = SectionsOf(partner);
    if (!link) continue;
    bool removed = false;
    if (IsMuscleMode()) {
      // Every muscle section may go, the first and last included; going backwards keeps the
      // indices still to be visited valid.
      for (int row = rows.Size() - 1; row >= 0; --row) {
        if (!rows[row]) continue;
        link->muscle.Remove(row);
        removed = true;
      }
    } else {
      // The first and last sections stay: of five, only rows 3 to 1 are tried.
      for (int row = std::min(rows.Size(), SectionCount(partner)) - 2; row >= 1; --row) {
        if (!rows[row]) continue;
        for (CrossSectionList& list : link->sections) {
          // Each list guards its own last section, as their lengths may differ: with five and four
          // rows, row 3 leaves only the longer one.
          if (row < list.CountFirstGroup() - 1) list.RemoveRow(row);
        }
        removed = true;
      }
    }
    if (removed) rows.SetSize(SectionCount(partner));
    removedAny = removedAny || removed;
  }
  if (removedAny) {
    // The old indices may name rows that are gone, so they are dropped before a new current
    // section is chosen.
    currentIndex = currentGroup = -1;
    if (IsMuscleMode()) {
      for (Link* link : {CurrentLinkPtr(), PartnerPtr()})
        if (link) link->ConnectMuscle();
      ChooseCurrentMuscleSection(-1);
    } else {
      NormalizeBoth();
      ChooseCurrentSection(-1);
    }
    Redraw();
    InvalidateLinks();
  }
  AcceptEdit(StringId::kDeleteSections);
}

void CrossSectionEditor::DeletePoints() {
  if (IsMuscleMode()) {
    HoldEdit<MusclePointRestore>();
    if (MuscleSection* section = CurrentMuscleSection()) {
      // Removing a target shifts those after it, hence backwards; the selection is resized
      // afterwards to match.
      for (int point = section->TargetCount() - 1; point >= 0; --point)
        if (points[point]) section->RemoveTarget(point);
      points.SetSize(section->TargetCount());
    }
    // With no muscle section too, so that the hold does not stay open.
    AcceptEdit(StringId::kMuscleEdit);
  } else if (CrossSection* section = CurrentSection()) {
    HoldEdit<SectionPointRestore>();
    // A cross-section loses only the key and not the point, so the loop can go forwards and clear
    // single bits.
    for (int point = 0; point < section->PointCount(); ++point) {
      if (!points[point]) continue;
      section->RemoveKey(point);
      points.Clear(point);
    }
    AcceptEdit(StringId::kPointEdit);
  }
  Redraw(false);
  InvalidateLinks();
}

// Applies to the chosen rows within the chosen groups, in both links. It opens no hold and asks
// for no redraw itself.
void CrossSectionEditor::SpreadSectionKeys(int keys) {
  for (const bool partner : {false, true}) {
    CrossSectionList* list = partner ? PartnerList() : LinkList();
    if (!list) continue;
    const BitArray& rows = SectionsOf(partner);
    for (int group = 0; group < std::ssize(list->groups); ++group) {
      if (!groups[group]) continue;
      std::vector<CrossSection>& sections = list->groups[group].sections;
      for (int row = 0; row < std::ssize(sections); ++row)
        if (rows[row]) sections[row].SpreadKeys(keys);
    }
  }
}

namespace {

template <typename Change>
void ChangeSelectedGroups(CrossSectionEditor& editor, const Change& change) {
  for (CrossSectionList* list : {editor.LinkList(), editor.PartnerList()}) {
    if (!list) continue;
    for (int group = 0; group < std::ssize(list->groups); ++group)
      if (editor.groups[group]) change(list->groups[group].bulge);
  }
}

}  // namespace

// This setter and the next two change the chosen groups in both lists, then normalize once at the
// end instead of after each group.
void CrossSectionEditor::SetGroupAngle(float degrees) {
  ChangeSelectedGroups(*this, [&](BulgeAngle& bulge) { bulge.SetAngle(degrees); });
  NormalizeBoth();
}

void CrossSectionEditor::SetGroupExponent(float exponent) {
  ChangeSelectedGroups(*this, [&](BulgeAngle& bulge) { bulge.exponent = exponent; });
  NormalizeBoth();
}

void CrossSectionEditor::SetGroupStrength(float strength) {
  ChangeSelectedGroups(*this, [&](BulgeAngle& bulge) { bulge.strength = strength; });
  NormalizeBoth();
}

void CrossSectionEditor::StoreRest() {
  if (Skin().linkTree) Skin().linkTree->store_rest();
}

void CrossSectionEditor::InvalidateTreeMuscles() {
  if (Skin().linkTree) Skin().linkTree->invalidate_all();
}

void CrossSectionEditor::SetTargetDistance(float distance) {
  MuscleSection* section = CurrentMuscleSection();
  if (!section || !Skin().linkTree) return;
  // The rest state is stored before any target changes, and the tree is invalidated only after the
  // last one; the other resyncing edits below keep this order.
  StoreRest();
  for (int i = 0; i < section->TargetCount(); ++i) {
    if (!points[i]) continue;
    section->targets[i].attach[0].distance = distance;
    section->targets[i].Resync(Skin().linkTree->table);
  }
  InvalidateTreeMuscles();
}

// Takes 0 for bend and 1 for twist; any other value sets the stretch gain. Gains need no resync,
// so the tree's rest state is left alone.
void CrossSectionEditor::SetTargetGain(int which, float gain) {
  MuscleSection* section = CurrentMuscleSection();
  if (!section) return;
  for (int i = 0; i < section->TargetCount(); ++i) {
    if (!points[i]) continue;
    MuscleTarget& target = section->targets[i];
    (which == 0 ? target.bendGain : which == 1 ? target.twistGain : target.stretchGain) = gain;
  }
  InvalidateLinks(false);
}

void CrossSectionEditor::RetargetMusclePoints(int link) {
  MuscleSection* section = CurrentMuscleSection();
  // Link 0 and indices without a link are refused before the rest state is stored.
  if (!section || link <= 0 || !Skin().linkTree || !Skin().LinkAt(link)) return;
  StoreRest();
  for (int i = 0; i < section->TargetCount(); ++i) {
    if (!points[i]) continue;
    MuscleTarget& target = section->targets[i];
    // The first attachment returns to the section's own place while the second moves to the new
    // link; Resync follows once both are set.
    target.attach[0].u = section->position;
    target.attach[1].linkIndex = link;
    target.Resync(Skin().linkTree->table);
  }
  InvalidateTreeMuscles();
}

void CrossSectionEditor::ResyncMusclePoints() {
  MuscleSection* section = CurrentMuscleSection();
  if (!section || !Skin().linkTree) return;
  StoreRest();
  for (int i = 0; i < section->TargetCount(); ++i)
    if (points[i]) section->targets[i].Resync(Skin().linkTree->table);
  InvalidateTreeMuscles();
}

void CrossSectionEditor::ResyncMuscleSections() {
  if (!Skin().linkTree) return;
  StoreRest();
  for (const bool partner : {false, true}) {
    LinkMuscle* muscle = LinkMuscleOf(partner);
    const BitArray& rows = SectionsOf(partner);
    for (int row = 0; muscle && row < std::ssize(muscle->sections); ++row) {
      if (!rows[row]) continue;
      MuscleSection& section = muscle->sections[row];
      // Takes all targets of a chosen section, whichever points are selected, since that selection
      // belongs to the current section alone.
      for (MuscleTarget& target : section.targets) {
        target.attach[0].u = section.position;
        target.Resync(Skin().linkTree->table);
      }
    }
  }
  InvalidateTreeMuscles();
}

namespace {

SectionPair PairOf(CrossSectionEditor& editor) {
  return {editor.currentLink,  editor.partnerLink,  editor.CurrentLinkPtr(),
          editor.PartnerPtr(), editor.linkSections, editor.partnerSections,
          editor.groups};
}

}  // namespace

void CrossSectionEditor::CopySections() { TheSectionClipboard().Copy(PairOf(*this)); }

bool CrossSectionEditor::WholeListPaste() const {
  // Outside section mode, or without the panel or its check box, the answer is no and only radii
  // are pasted.
  if (mode != EditorMode::kSections || !modePanel) return false;
  const ButtonControl* box = modePanel->FindButton(kWholeListCheck);
  return box && box->IsChecked();
}

void CrossSectionEditor::PasteSections() {
  SectionPair pair = PairOf(*this);
  const bool whole = WholeListPaste();
  const SectionClipboard& clipboard = TheSectionClipboard();
  // When the clipboard reports that nothing was pasted, the editor and links are left untouched.
  if (!(whole ? clipboard.PasteWhole(pair) : clipboard.PasteRadii(pair))) return;
  NormalizeBoth();
  if (whole) {
    // A whole list may bring other sections and groups, so the link is set up again as if newly
    // chosen; pasted radii need only a new current section and a redraw.
    SetCurrentLink(currentLink);
  } else {
    ChooseCurrentSection(-1);
    Redraw();
  }
  InvalidateLinks();
}

}  // namespace vantor::carnelle
