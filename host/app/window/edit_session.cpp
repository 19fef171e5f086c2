/*
 * Decides which modifier or controller has its pages open, and starts and ends creation by a
 * class. Wanted works out from tab and selection what should be edited, Follow switches until that
 * is so, and SwitchTo closes the old object before it opens the new one. Plug-in code runs in
 * between and may call back in, so switching_ makes a nested Follow return at once, and the loop
 * of the outer one picks up what has changed.
 */
#include "host/app/window/edit_session.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <ranges>
#include <utility>

#include "host/app/window/workspace.h"

namespace vantor::app {

EditSession::EditSession(Workspace& workspace)
    : workspace_(workspace), createObjectMode_(workspace) {}

void EditSession::SetTab(PanelTab tab) {
  if (tab != PanelTab::kCreate) EndCreation();
  tab_ = tab;
  Follow();
}

void EditSession::EditModifier(Modifier& modifier) {
  EndCreation();
  tab_ = PanelTab::kModify;
  Follow(&modifier);
}

void EditSession::EditAfterAdding(Modifier& modifier, const std::function<void()>& add) {
  {
    // Follow does nothing while this is set, so the changes made by add do not open pages for
    // something else first. The rollback restores the flag even if add throws.
    const QScopedValueRollback waiting(switching_, true);
    add();
  }
  EditModifier(modifier);
}

void EditSession::Close() {
  EndCreation();
  if (std::exchange(switching_, true)) return;
  SwitchTo(nullptr);
  switching_ = false;
}

void EditSession::BeginCreation(ClassDesc& descriptor) {
  EndCreation();
  SetTab(PanelTab::kCreate);
  // When the class declines, the host's own mode does the creating.
  if (!descriptor.BeginCreation(workspace_)) {
    createObjectMode_.SetClass(descriptor);
    workspace_.PushCommandMode(createObjectMode_);
  }
  // Set after the push, so a ModeChanged during it finds no creation to end.
  creating_ = &descriptor;
  creationMode_ = &workspace_.GetCommandMode();
  workspace_.RequestRefresh();
}

void EditSession::EndCreation() {
  // Cleared first, so that a ModeChanged caused by removing the mode does not end the creation
  // twice.
  ClassDesc* descriptor = std::exchange(creating_, nullptr);
  if (!descriptor) return;
  workspace_.Mouse().Abort();
  if (!descriptor->EndCreation(workspace_)) workspace_.RemoveCommandMode(createObjectMode_);
  workspace_.RequestRefresh();
}

void EditSession::ModeChanged() {
  if (creating_ && !workspace_.Modes().IsPushed(creationMode_)) EndCreation();
}

std::vector<Modifier*> EditSession::ModifiersOfSelection() const {
  std::vector<Modifier*> modifiers;
  for (const Node* node : workspace_.GetScene().Selection()) {
    // Each node's list is read from its end, and a shared modifier is listed once: nodes with A, B
    // and with B, C give B, A, C.
    for (const Node::Application& applied : node->Modifiers() | std::views::reverse) {
      Modifier* modifier = applied.modifier.Get();
      if (std::ranges::count(modifiers, modifier) == 0) modifiers.push_back(modifier);
    }
  }
  return modifiers;
}

std::vector<ModifiedNode> EditSession::ModifiedNodes() const {
  std::vector<ModifiedNode> modified;
  const Modifier* modifier = EditedModifier();
  if (!modifier) return modified;
  // Goes through the whole scene, as unselected nodes may share the modifier.
  for (Node* node : workspace_.GetScene().Nodes()) {
    if (ModContext* context = node->ContextOf(*modifier)) modified.push_back({context, node});
  }
  return modified;
}

ReferenceTarget* EditSession::Wanted(const Modifier* preferred) const {
  const std::vector<Node*>& selection = workspace_.GetScene().Selection();
  if (tab_ == PanelTab::kCreate || selection.empty()) return nullptr;
  if (tab_ == PanelTab::kMotion) return &selection.front()->GetController();
  const std::vector<Modifier*> modifiers = ModifiersOfSelection();
  if (modifiers.empty()) return nullptr;
  // A preferred modifier that is not in the selection gives way to the first in the list.
  const auto found = std::ranges::find(modifiers, preferred);
  return found != modifiers.end() ? *found : modifiers.front();
}

void EditSession::Follow() { Follow(EditedModifier()); }

void EditSession::Follow(const Modifier* preferred) {
  if (std::exchange(switching_, true)) return;
  // A controller's pages speak for the whole selection, so they reopen whenever that changes; and
  // opening or closing them may itself change it.
  const std::vector<Node*>& selection = workspace_.GetScene().Selection();
  while (Wanted(preferred) != edited_.Get() || (controlled_ && selection != selectionSeen_)) {
    // Noted before the switch, so a selection changed during it brings another round.
    selectionSeen_ = selection;
    SwitchTo(Wanted(preferred));
  }
  switching_ = false;
  workspace_.RequestRedraw();
}

void EditSession::SwitchTo(ReferenceTarget* next) {
  // The pins keep both objects alive while their own code runs, even if it drops the last other
  // reference.
  const Pin<ReferenceTarget> previous = edited_, coming(next);
  const bool isController = dynamic_cast<Control*>(next) != nullptr;
  const Pin<Node> node(isController ? workspace_.GetScene().Selection().front() : nullptr);
  if (previous) CloseEdited(next);

  edited_ = coming;
  controlled_ = node;
  if (!next) return;
  next->OpenEditPanels(workspace_, OpenReason::kEdit, previous.Get());
  // An object that registered a level above 0 while opening its pages is told of it now.
  if (!levelIsTold_) TellLevel();
}

void EditSession::CloseEdited(ReferenceTarget* next) {
  workspace_.Mouse().Abort();
  // Modifiers of one class may stand at different levels, and so cannot share their pages.
  const bool takesOver = controlled_ && next && next->ClassID() == edited_->ClassID();
  edited_->CloseEditPanels(workspace_, takesOver ? ClosePages::kKeep : ClosePages::kDelete, next);
  // A modifier remembers its level for the next time; a controller does not.
  if (controlled_) SetLevel(0);
  level_ = 0;
  levelNames_.clear();
  levelsAllowed_ = true;
  workspace_.SetLevelModes({});
}

void EditSession::RegisterLevels(std::vector<std::string> names, int level) {
  levelNames_ = std::move(names);
  // With two names the levels run from 0 to 2, so 5 becomes 2.
  level_ = std::clamp<int>(level, 0, levelNames_.size());
  levelIsTold_ = level_ == 0;  // The object is not ready for that until it has opened its pages.
}

void EditSession::SetLevel(int level) {
  if (!edited_ || level == level_ || level < 0 || level > std::ssize(levelNames_)) return;
  workspace_.EndPushedModes();
  level_ = level;
  TellLevel();
}

void EditSession::TellLevel() {
  levelIsTold_ = true;
  SubObjectModes modes;
  if (Modifier* modifier = EditedModifier()) {
    modifier->SetSubObjectLevel(level_, modes);
  } else {
    static_cast<Control&>(*edited_).ActivateSubSelection(level_ != 0, modes);
  }
  workspace_.SetLevelModes(level_ != 0 ? std::optional(modes) : std::nullopt);
  workspace_.RequestRedraw();
}

}  // namespace vantor::app
