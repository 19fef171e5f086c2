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

bool ShowsPair(const CrossSectionEditor& editor, const EditorSnapshot& snapshot) {
  return editor.currentLink == snapshot.link && editor.partnerLink == snapshot.partner &&
         static_cast<int>(editor.mode) == snapshot.mode;
}

void TakeView(EditorSnapshot& snapshot, const CrossSectionEditor& editor) {
  snapshot.linkSections = editor.linkSections;
  snapshot.partnerSections = editor.partnerSections;
  snapshot.groups = editor.groups;
  snapshot.points = editor.points;
  snapshot.currentIndex = editor.currentIndex;
  snapshot.currentGroup = editor.currentGroup;
}

void TakeView(EditorSnapshot& snapshot, const EditorSnapshot& from) {
  snapshot.linkSections = from.linkSections;
  snapshot.partnerSections = from.partnerSections;
  snapshot.groups = from.groups;
  snapshot.points = from.points;
  snapshot.currentIndex = from.currentIndex;
  snapshot.currentGroup = from.currentGroup;
}

void TakeContents(EditorSnapshot& snapshot, const SkinMod& skin) {
  const Link* link = skin.LinkAt(snapshot.link);
  const Link* partner = snapshot.partner > 0 ? skin.LinkAt(snapshot.partner) : nullptr;
  if (snapshot.mode == static_cast<int>(EditorMode::kMuscles)) {
    if (link) snapshot.muscles[0] = link->muscle;
    if (partner) snapshot.muscles[1] = partner->muscle;
    return;
  }
  if (link) {
    snapshot.lists[0].Copy(link->sections[kFirstList]);
    snapshot.lists[1].Copy(link->sections[kSecondList]);
  }
  if (partner) {
    snapshot.lists[2].Copy(partner->sections[kSecondList]);
    snapshot.lists[3].Copy(partner->sections[kFirstList]);
  }
}

void PutMuscle(musc& tree, Link& link, const LinkMuscle& saved) {
  link.DetachPartners();
  link.muscle.CopyFrom(saved);
  link.muscle.linkIndex = link.tableIndex;
  tree.reconnect_muscle(link.tableIndex);
}

std::optional<SectionAddress> AddressOfCurrent(const CrossSectionEditor& editor) {
  if (editor.currentIndex < 0) return {};
  const SectionPlace place = editor.PlaceOf(editor.currentIndex);
  const int link = place.partner ? editor.partnerLink : editor.currentLink;
  if (link <= 0) return {};
  return SectionAddress{link, place.partner ? kSecondList : kFirstList, editor.currentGroup,
                        place.row};
}

CrossSection* SectionAt(const SkinMod& skin, const SectionAddress& at) {
  Link* link = skin.LinkAt(at.link);
  if (!link) return nullptr;
  CrossSectionList& list = link->sections[at.list];
  if (at.group < 0 || at.group >= std::ssize(list.groups)) return nullptr;
  std::vector<CrossSection>& sections = list.groups[at.group].sections;
  return at.row >= 0 && at.row < std::ssize(sections) ? &sections[at.row] : nullptr;
}

MuscleSection* MuscleAt(const SkinMod& skin, const SectionAddress& at) {
  Link* link = skin.LinkAt(at.link);
  if (!link || at.row < 0 || at.row >= std::ssize(link->muscle.sections)) return nullptr;
  return &link->muscle.sections[at.row];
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
  Remember();
}

EditorSnapshot SectionListRestore::Capture() const {
  EditorSnapshot snapshot;
  const CrossSectionEditor* editor = EditorOf(Skin());
  const bool first = !HasSaved();
  if (first && editor) {
    snapshot.mode = static_cast<int>(editor->mode);
    snapshot.link = editor->currentLink;
    snapshot.partner = editor->partnerLink;
  } else if (!first) {
    snapshot.mode = Saved().mode;
    snapshot.link = Saved().link;
    snapshot.partner = Saved().partner;
    TakeView(snapshot, Saved());
  }
  // The contents are always those of the links that were edited; the view only while the editor
  // still shows them.
  if (editor && (first || ShowsPair(*editor, snapshot))) TakeView(snapshot, *editor);
  TakeContents(snapshot, Skin());
  return snapshot;
}

void SectionListRestore::Apply(const EditorSnapshot& snapshot) {
  SkinMod& skin = Skin();
  musc* tree = skin.linkTree.get();
  if (!tree) return;
  Link* link = snapshot.link > 0 ? skin.LinkAt(snapshot.link) : nullptr;
  Link* partner = snapshot.partner > 0 ? skin.LinkAt(snapshot.partner) : nullptr;
  if (snapshot.mode == static_cast<int>(EditorMode::kMuscles)) {
    if (link && snapshot.muscles[0]) PutMuscle(*tree, *link, *snapshot.muscles[0]);
    if (partner && snapshot.muscles[1]) PutMuscle(*tree, *partner, *snapshot.muscles[1]);
  } else {
    if (link) {
      link->sections[kFirstList].Copy(snapshot.lists[0]);
      link->sections[kSecondList].Copy(snapshot.lists[1]);
      link->NormalizeBulgeWeights();
      tree->invalidate_link(link->tableIndex);
    }
    if (partner) {
      partner->sections[kSecondList].Copy(snapshot.lists[2]);
      partner->sections[kFirstList].Copy(snapshot.lists[3]);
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
      editor->currentIndex = -1;
      editor->IsMuscleMode() ? editor->ChooseCurrentMuscleSection(snapshot.currentIndex)
                             : editor->ChooseCurrentSection(snapshot.currentIndex);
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
  Remember();
}

PointState<CrossSection> SectionPointRestore::Capture() const {
  PointState<CrossSection> state{address_, {}, {}};
  if (address_) {
    if (const CrossSection* section = SectionAt(Skin(), *address_)) state.section = *section;
  }
  const CrossSectionEditor* editor = EditorOf(Skin());
  if (editor)
    state.points = editor->points;
  else if (HasSaved())
    state.points = Saved().points;
  return state;
}

void SectionPointRestore::Apply(const PointState<CrossSection>& state) {
  // A closed editor leaves the sections as they are.
  CrossSectionEditor* editor = EditorOf(Skin());
  if (!editor || !state.address) return;
  CrossSection* section = SectionAt(Skin(), *state.address);
  if (!section || !state.section) return;
  section->Assign(*state.section);
  if (editor->CurrentSection() == section) {
    editor->points = state.points;
    editor->points.SetSize(section->PointCount(), true);
  }
  Refresh(Skin(), state.address->link, editor);
}

MusclePointRestore::MusclePointRestore(CrossSectionEditor& editor)
    : SkinRestore(editor.Skin(), StringId::kEditorUndoLabel) {
  if (editor.CurrentMuscleSection()) {
    const SectionPlace place = editor.PlaceOf(editor.currentIndex);
    address_ =
        SectionAddress{place.partner ? editor.partnerLink : editor.currentLink, 0, 0, place.row};
  }
  Remember();
}

PointState<MuscleSection> MusclePointRestore::Capture() const {
  PointState<MuscleSection> state{address_, {}, {}};
  if (address_) {
    if (const MuscleSection* section = MuscleAt(Skin(), *address_)) state.section = *section;
  }
  const CrossSectionEditor* editor = EditorOf(Skin());
  if (editor)
    state.points = editor->points;
  else if (HasSaved())
    state.points = Saved().points;
  return state;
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
  if (Skin().linkTree) Skin().linkTree->invalidate_all();
  Refresh(Skin(), state.address->link, editor);
}

}  // namespace vantor::carnelle
