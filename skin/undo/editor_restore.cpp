/*
 * Saves and puts back cross-sections, muscles and the editor's view of them. Each record takes its
 * first copy in its constructor through `Remember`, and another whenever it is undone; `HasSaved`
 * tells the two cases apart. The open editor is looked up afresh through `EditorOf` each time, so
 * no record holds on to the editor it was made from. Applying writes the saved data into the tree
 * first and the editor's selections after it, because those index into the restored data, and ends
 * by having the skin refreshed.
 */
#include "skin/undo/editor_restore.h"

#include "skin/deform/links/link.h"
#include "skin/deform/links/link_tree.h"
#include "skin/editor/cross_section_editor.h"

namespace vantor::carnelle {
namespace {

/// The open editor, if it edits this modifier.
CrossSectionEditor* EditorOf(const SkinMod& skin) {
  CrossSectionEditor* editor = OpenEditor();
  return editor && &editor->Skin() == &skin ? editor : nullptr;
}

// The mode has to match as well, since the same two links are edited as section lists in one mode
// and as muscles in the other.
bool ShowsPair(const CrossSectionEditor& editor, const EditorSnapshot& snapshot) {
  return editor.currentLink == snapshot.link && editor.partnerLink == snapshot.partner &&
         editor.mode == snapshot.mode;
}

/// The editor's selections and current section, from the editor or from another snapshot.
template <typename Source>
void TakeView(EditorSnapshot& snapshot, const Source& from) {
  // The editor and the snapshot name these members alike, which lets one template read from both.
  // A member renamed in one must be renamed in the other.
  snapshot.linkSections = from.linkSections;
  snapshot.partnerSections = from.partnerSections;
  snapshot.groups = from.groups;
  snapshot.points = from.points;
  snapshot.currentIndex = from.currentIndex;
  snapshot.currentGroup = from.currentGroup;
}

// Reads the mode and the link numbers out of the snapshot, so these must be set beforehand. Only
// what the mode edits is copied, and a link that is not found leaves its entries as they were.
void TakeContents(EditorSnapshot& snapshot, const SkinMod& skin) {
  const Link* link = skin.LinkAt(snapshot.link);
  const Link* partner = snapshot.partner > 0 ? skin.LinkAt(snapshot.partner) : nullptr;
  if (snapshot.mode == EditorMode::kMuscles) {
    if (link) snapshot.muscles[kLinkMuscle] = link->muscle;
    if (partner) snapshot.muscles[kPartnerMuscle] = partner->muscle;
    return;
  }
  if (link) {
    snapshot.lists[kLinkFirstList].Copy(link->sections[kFirstList]);
    snapshot.lists[kLinkSecondList].Copy(link->sections[kSecondList]);
  }
  if (partner) {
    snapshot.lists[kPartnerSecondList].Copy(partner->sections[kSecondList]);
    snapshot.lists[kPartnerFirstList].Copy(partner->sections[kFirstList]);
  }
}

void PutMuscle(musc& tree, Link& link, const LinkMuscle& saved) {
  // The order matters: the link lets go of its partners while it still has the old muscle, and is
  // connected again only when the new one is in place. The copy brings its own link index along,
  // which is replaced by the link's present one before reconnecting.
  link.DetachPartners();
  link.muscle.CopyFrom(saved);
  link.muscle.linkIndex = link.tableIndex;
  tree.reconnect_muscle(link.tableIndex);
}

// Turns the editor's flat current index into an address that outlives a rebuilt list. With links 4
// and 5 shown, group 1 current, and an index that `PlaceOf` puts at row 2 of the partner, the
// result is link 5, second list, group 1, row 2. Without a current index, or with a link number of
// 0 or less, there is no address and the record restores nothing.
std::optional<SectionAddress> AddressOfCurrent(const CrossSectionEditor& editor) {
  if (editor.currentIndex < 0) return {};
  const SectionPlace place = editor.PlaceOf(editor.currentIndex);
  const int link = place.partner ? editor.partnerLink : editor.currentLink;
  if (link <= 0) return {};
  return SectionAddress{link, place.partner ? kSecondList : kFirstList, editor.currentGroup,
                        place.row};
}

// Follows the address step by step and gives null as soon as a step leads nowhere. The list number
// is not tested, so it must be one of the two that `AddressOfCurrent` writes. The pointer leads
// into a vector and holds only until that vector changes.
CrossSection* SectionAt(const SkinMod& skin, const SectionAddress& at) {
  Link* link = skin.LinkAt(at.link);
  if (!link) return nullptr;
  CrossSectionList& list = link->sections[at.list];
  if (at.group < 0 || at.group >= std::ssize(list.groups)) return nullptr;
  std::vector<CrossSection>& sections = list.groups[at.group].sections;
  return at.row >= 0 && at.row < std::ssize(sections) ? &sections[at.row] : nullptr;
}

// The address's list and group are ignored, since a link has a single muscle with one row of
// sections.
MuscleSection* MuscleAt(const SkinMod& skin, const SectionAddress& at) {
  Link* link = skin.LinkAt(at.link);
  if (!link || at.row < 0 || at.row >= std::ssize(link->muscle.sections)) return nullptr;
  return &link->muscle.sections[at.row];
}

/// A copy of `section`, and the points chosen in the editor; with the editor closed, those saved.
template <typename Section>
PointState<Section> CapturePoints(const std::optional<SectionAddress>& address,
                                  const Section* section, const CrossSectionEditor* editor,
                                  const PointState<Section>* saved) {
  PointState<Section> state{address, {}, {}};
  // Stays empty when the section is gone, which makes a later Apply of this state do nothing.
  if (section) state.section = *section;
  if (editor)
    state.points = editor->points;
  else if (saved)
    state.points = saved->points;
  return state;
}

/// After a restore: the skin is deformed again and the editor shows it.
void Refresh(SkinMod& skin, int link, CrossSectionEditor* editor) {
  if (skin.linkTree) skin.linkTree->invalidate_link(link);
  skin.NotifyChanged(kPartSelection);
  if (editor) editor->Redraw();
}

}  // namespace

SectionListRestore::SectionListRestore(CrossSectionEditor& editor)
    : SkinRestore(editor.Skin(), StringId::kEditorUndoLabel) {
  // The capture finds the editor through `OpenEditor`, not through the constructor's argument, so
  // the editor passed in must already be the open one; otherwise the snapshot is empty.
  Remember();
}

EditorSnapshot EditorSnapshot::FromEditor(const CrossSectionEditor& editor) {
  EditorSnapshot snapshot;
  snapshot.mode = editor.mode;
  snapshot.link = editor.currentLink;
  snapshot.partner = editor.partnerLink;
  TakeView(snapshot, editor);
  TakeContents(snapshot, editor.Skin());
  return snapshot;
}

EditorSnapshot EditorSnapshot::CopyWithSelection(const EditorSnapshot& saved, const SkinMod& skin) {
  EditorSnapshot snapshot;
  snapshot.mode = saved.mode;
  snapshot.link = saved.link;
  snapshot.partner = saved.partner;
  TakeView(snapshot, saved);
  // The contents are always those of the links that were edited; the view only while the editor
  // still shows them.
  const CrossSectionEditor* editor = EditorOf(skin);
  // The saved view is taken first as the fallback and overwritten here if the editor still shows
  // the same pair in the same mode.
  if (editor && ShowsPair(*editor, snapshot)) TakeView(snapshot, *editor);
  TakeContents(snapshot, skin);
  return snapshot;
}

EditorSnapshot SectionListRestore::Capture() const {
  // When undone, the record copies the links it was made for, even if the editor has moved on to
  // others, so that redo writes to the same places as undo.
  if (HasSaved()) return EditorSnapshot::CopyWithSelection(Saved(), Skin());
  const CrossSectionEditor* editor = EditorOf(Skin());
  return editor ? EditorSnapshot::FromEditor(*editor) : EditorSnapshot{};
}

void SectionListRestore::Apply(const EditorSnapshot& snapshot) {
  SkinMod& skin = Skin();
  musc* tree = skin.linkTree.get();
  if (!tree) return;
  Link* link = snapshot.link > 0 ? skin.LinkAt(snapshot.link) : nullptr;
  Link* partner = snapshot.partner > 0 ? skin.LinkAt(snapshot.partner) : nullptr;
  if (snapshot.mode == EditorMode::kMuscles) {
    if (link && snapshot.muscles[kLinkMuscle])
      PutMuscle(*tree, *link, *snapshot.muscles[kLinkMuscle]);
    if (partner && snapshot.muscles[kPartnerMuscle])
      PutMuscle(*tree, *partner, *snapshot.muscles[kPartnerMuscle]);
  } else {
    if (link) {
      link->sections[kFirstList].Copy(snapshot.lists[kLinkFirstList]);
      link->sections[kSecondList].Copy(snapshot.lists[kLinkSecondList]);
      // Runs after both lists are back, so that the weights are worked out over the complete
      // restored contents.
      link->NormalizeBulgeWeights();
      tree->invalidate_link(link->tableIndex);
    }
    if (partner) {
      partner->sections[kSecondList].Copy(snapshot.lists[kPartnerSecondList]);
      partner->sections[kFirstList].Copy(snapshot.lists[kPartnerFirstList]);
      partner->NormalizeBulgeWeights();
      tree->invalidate_link(partner->tableIndex);
    }
  }
  CrossSectionEditor* editor = EditorOf(skin);
  if (editor) {
    if (ShowsPair(*editor, snapshot)) {
      editor->linkSections = snapshot.linkSections;
      editor->partnerSections = snapshot.partnerSections;
      editor->groups = snapshot.groups;
      editor->currentGroup = snapshot.currentGroup;
      // The old index is dropped before the saved one is chosen, as it was made for the lists
      // before the restore. The points are assigned last, so whatever choosing a section does to
      // them is overwritten.
      editor->currentIndex = -1;
      editor->ChooseCurrent(snapshot.currentIndex);
      editor->points = snapshot.points;
      if (!editor->IsMuscleMode()) editor->FillGroupCombo();
    } else {
      // The lists may have other sizes than the editor's selections were made for.
      editor->RechooseLink();
    }
  }
  skin.refreshPending = true;
  Refresh(skin, snapshot.link, editor);
}

SectionPointRestore::SectionPointRestore(CrossSectionEditor& editor)
    : SkinRestore(editor.Skin(), StringId::kEditorUndoLabel), address_(AddressOfCurrent(editor)) {
  // `address_` is initialised before this call, which the capture relies on; it then stays fixed
  // for the life of the record.
  Remember();
}

PointState<CrossSection> SectionPointRestore::Capture() const {
  return CapturePoints<CrossSection>(address_, address_ ? SectionAt(Skin(), *address_) : nullptr,
                                     EditorOf(Skin()), HasSaved() ? &Saved() : nullptr);
}

void SectionPointRestore::Apply(const PointState<CrossSection>& state) {
  // A closed editor leaves the sections as they are.
  CrossSectionEditor* editor = EditorOf(Skin());
  if (!editor || !state.address) return;
  CrossSection* section = SectionAt(Skin(), *state.address);
  if (!section || !state.section) return;
  section->Assign(*state.section);
  // The point selection belongs to whichever section is current, so it is put back only if that is
  // the restored one. It is fitted to the section's point count.
  if (editor->CurrentSection() == section) {
    editor->points = state.points;
    editor->points.SetSize(section->PointCount(), true);
  }
  Refresh(Skin(), state.address->link, editor);
}

MusclePointRestore::MusclePointRestore(CrossSectionEditor& editor)
    : SkinRestore(editor.Skin(), StringId::kEditorUndoLabel) {
  // Without a current muscle section the address stays empty, and the record does nothing when
  // applied.
  if (editor.CurrentMuscleSection()) {
    const SectionPlace place = editor.PlaceOf(editor.currentIndex);
    address_ =
        SectionAddress{place.partner ? editor.partnerLink : editor.currentLink, 0, 0, place.row};
  }
  Remember();
}

PointState<MuscleSection> MusclePointRestore::Capture() const {
  return CapturePoints<MuscleSection>(address_, address_ ? MuscleAt(Skin(), *address_) : nullptr,
                                      EditorOf(Skin()), HasSaved() ? &Saved() : nullptr);
}

void MusclePointRestore::Apply(const PointState<MuscleSection>& state) {
  CrossSectionEditor* editor = EditorOf(Skin());
  if (!editor || !state.address) return;
  MuscleSection* section = MuscleAt(Skin(), *state.address);
  if (!section || !state.section) return;
  section->CopyFrom(*state.section);
  if (editor->CurrentMuscleSection() == section) {
    editor->points = state.points;
    editor->points.SetSize(section->TargetCount(), true);
  }
  // A muscle edit invalidates the whole tree, whereas a section edit invalidates just its own link
  // through `Refresh`.
  if (Skin().linkTree) Skin().linkTree->invalidate_all();
  Refresh(Skin(), state.address->link, editor);
}

}  // namespace vantor::carnelle
