// The modifier in the command panel: its levels, their tools, and the cross-section editor.

#include <memory>

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "skin/modifier/command_modes.h"
#include "skin/modifier/editor_observer.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

// Reads the time from EditInterface, so it may be called only while that is set.
void Announce(SkinMod& skin, RefMessage message) {
  skin.NotifyDependents({Instant(EditInterface->GetTime()), kPartAll, message});
}

}  // namespace

void SkinMod::OpenEditPanels(Interface& host, OpenReason, Animatable*) {
  EditInterface = &host;
  // Without resources the modifier never counts as being edited by this call, and no modes or
  // pages are made. EditInterface stays set until CloseEditPanels clears it.
  if (!Resources()) {
    return GetToolkit()->ShowMessage(MessageIcon::kError, "Carnelle Load Error",
                                     "Unable to find the Carnelle Resource DLL: CARNELRC.STR");
  }
  // Built before the flag is set, because the Push methods use `modes_` as soon as IsBeingEdited
  // holds.
  modes_ = std::make_unique<SkinModes>(*this);
  objectFlags.Set(ObjectFlag::kBeingEdited);
  // Links and points exist only with a tree, so without one the object level is the only choice.
  if (!linkTree) subObjectLevel = hitLevel = SkinLevel::kObject;
  host.RegisterSubObjectLevels(
      {LoadResString(StringId::kLinkLevel), LoadResString(StringId::kPointLevel)},
      static_cast<int>(subObjectLevel));
  host.AllowSubObjectSelection(linkTree != nullptr);
  vertexLevelOpen = subObjectLevel == SkinLevel::kPoints;
  AddRollupPages(*this, subObjectLevel);
  Announce(*this, RefMessage::kEditBegins);
  Announce(*this, RefMessage::kModifierShown);
}

void SkinMod::CloseEditPanels(Interface& host, ClosePages pages, Animatable*) {
  if (IsBeingEdited()) {
    vertexLevelOpen = false;
    // Has to run while the modifier still counts as being edited, or Editor() would return null
    // and the window would stay.
    CloseEditorWindow();
    RemoveRollupPages(pages);
    const CommandId mode = host.GetCommandMode().ModeID();
    if (mode == kNodePickMode || mode == kLinkToolMode || mode == kTransformToolMode) {
      host.SetStockMode(CommandId::kMove);
    }
    // Lets those who get the two messages tell that editing is ending, though the modifier still
    // counts as being edited.
    objectFlags.Set(ObjectFlag::kClosingEdit);
    Announce(*this, RefMessage::kEditEnds);
    Announce(*this, RefMessage::kModifierHidden);
    objectFlags.Clear(ObjectFlag::kClosingEdit);
    objectFlags.Clear(ObjectFlag::kBeingEdited);
    // The host's stack refers to these modes, so they are taken out before they are destroyed.
    // This needs EditInterface, which is therefore cleared last.
    modes_->Remove();
    modes_.reset();
  }
  EditInterface = nullptr;
}

void SkinMod::SetSubObjectLevel(int number, SubObjectModes& slots) {
  if (!IsBeingEdited()) return;
  const auto level = static_cast<SkinLevel>(number);
  // Only leaving the point level drops the selection; choosing it again keeps it.
  if (subObjectLevel == SkinLevel::kPoints && level != SkinLevel::kPoints) {
    ForEachObject(PendingOp::kClearPointSelection);
    ClearLinkSelection();
  }
  RemoveRollupPages(ClosePages::kDelete);
  // Before the pages come, so that the vertex page's own tool lies on top.
  if (level != SkinLevel::kObject) {
    slots = {.select = &modes_->select};
    EditInterface->PushCommandMode(modes_->select);
  }
  subObjectLevel = hitLevel = level;
  // Each change of level starts with no tool and no point kind set; the new pages are added after
  // this.
  modeBits = {};
  vertexLevelOpen = level == SkinLevel::kPoints;
  if (vertexLevelOpen) ShowPointsOfSelectedObjects();
  AddRollupPages(*this, level);
  NotifyChanged(kPartSelection);
}

void SkinMod::ShowPointsOfSelectedObjects() {
  // Hides the points of all objects first, so that those deselected since the last call do not
  // keep theirs.
  ForEachObject(PendingOp::kHidePoints);
  for (const auto& [context, node] : Objects()) {
    if (node->Selected() && DataOf(*context)) DataOf(*context)->pointsShown = true;
  }
}

void SkinMod::ShowNewTree() {
  if (!IsBeingEdited()) return;
  refreshPending = true;
  RechooseEditorLink();
  ShowTreeState(*this);
  // The callback may run after the panel has closed, so it asks again whether the modifier is
  // being edited and looks at the tree as it is then. The captured pin holds on to the modifier
  // until that time.
  theHold.WhenRestored([self = Pin(this)] {
    if (!self->IsBeingEdited()) return;
    if (!self->linkTree) EditInterface->SetSubObjectLevel(0);
    EditInterface->AllowSubObjectSelection(self->linkTree != nullptr);
  });
}

void SkinMod::PushPointMode() {
  if (IsBeingEdited()) EditInterface->PushCommandMode(modes_->points);
}

void SkinMod::PushLinkMode() {
  if (IsBeingEdited()) EditInterface->PushCommandMode(modes_->links);
}

void SkinMod::PushTransformMode() {
  if (IsBeingEdited()) EditInterface->PushCommandMode(modes_->transform);
}

Flags<ModeBit> SkinMod::PointFilter() const {
  Flags<ModeBit> filter;
  for (const ModeBit kind : kPointKinds) filter.Set(kind, modeBits.Has(kind));
  return filter;
}

void SkinMod::SetPointFilter(ModeBit kind, bool on) {
  // The transform tool works on one kind of points: turning a second kind on replaces the first,
  // leaving the tool's bit and the new kind. Turning a kind off clears just that bit.
  if (on && modeBits.Has(ModeBit::kTransformMode)) modeBits = ModeBit::kTransformMode;
  modeBits.Set(kind, on);
  ShowModeBits(*this);
}

// ActiveEditor is shared by all skin modifiers, so one that is not being edited gets null even if
// a window is open.
EditorObserver* SkinMod::Editor() const { return IsBeingEdited() ? ActiveEditor : nullptr; }

void SkinMod::OpenEditorWindow(bool redraw) {
  if (!IsBeingEdited() || ActiveEditor) return;
  CreateEditorWindow(*this);
  // Asks ActiveEditor again, so that the buttons show an open editor only if the window came
  // about.
  ShowEditorButtons(ActiveEditor != nullptr);
  if (!redraw) return;
  NotifyChanged(kPartSelection);
  EditInterface->RedrawViews();
}

void SkinMod::CloseEditorWindow() {
  if (!Editor()) return;
  ShowEditorButtons(false);
  Editor()->CloseWindow();
  EditInterface->RedrawViews();
}

void SkinMod::RechooseEditorLink() {
  if (Editor()) Editor()->RechooseLink();
}

}  // namespace vantor::carnelle
