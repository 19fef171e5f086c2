/*
 * Keeps track of the open roll-up pages and passes their events to the page procedures, together
 * with the modifier that owns the page. The owner is the page's user data: taking a page over
 * replaces it, and clearing it leaves the page open but idle. Everything that updates a page first
 * finds it in the shared map, and skips it if it is not there.
 */
#include "skin/panels/panels.h"

#include <map>
#include <variant>

#include "host/ui/toolkit.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

struct PageRecipe {
  SkinLevel level;
  Page page;
  StringId title;
  bool (*proc)(Dialog&, SkinMod&, const DialogEvent&);
};

// Pages are added in this order. The status page is listed for two levels, with the same
// procedure.
constexpr PageRecipe kPages[] = {
    {SkinLevel::kObject, Page::kMain, StringId::kProductName, MainPageProc},
    {SkinLevel::kObject, Page::kDisplay, StringId::kDisplayPageTitle, DisplayPageProc},
    {SkinLevel::kLinks, Page::kStatus, StringId::kStatusPageTitle, StatusPageProc},
    {SkinLevel::kLinks, Page::kLink, StringId::kLinkPageTitle, LinkPageProc},
    {SkinLevel::kLinks, Page::kFalloff, StringId::kFalloffPageTitle, FalloffPageProc},
    {SkinLevel::kLinks, Page::kMuscle, StringId::kMusclePageTitle, MusclePageProc},
    {SkinLevel::kPoints, Page::kStatus, StringId::kStatusPageTitle, StatusPageProc},
    {SkinLevel::kPoints, Page::kVertex, StringId::kVertexPageTitle, VertexPageProc},
};

// Holds only pages that are open, added and erased by the procedure in AddPage. It does not own
// the dialogs.
std::map<Page, Dialog*> openPages;

void AddPage(const PageRecipe& recipe, SkinMod& skin) {
  if (Dialog* left = FindPage(recipe.page)) {
    // The new owner must be set before `Opened` is sent, since the procedure looks it up to handle
    // the event.
    left->SetUserData(&skin);
    left->Send(Opened{});
    return;
  }
  // Captures the recipe by reference, so it must be an entry of `kPages`, which lasts as long as
  // the program.
  const auto proc = [&recipe](Dialog& page, const DialogEvent& event) {
    // Registered before the page's own procedure runs, because several of those find their page
    // through the map on `Opened`. A page without an owner is still erased when it closes.
    if (std::holds_alternative<Opened>(event)) openPages[recipe.page] = &page;
    if (std::holds_alternative<Closed>(event)) openPages.erase(recipe.page);
    auto* owner = page.UserData<SkinMod>();
    return owner && recipe.proc(page, *owner, event);
  };
  GetToolkit()->AddRollupPage({*Resources(), static_cast<int>(recipe.page), proc, &skin},
                              LoadResString(recipe.title));
}

}  // namespace

Dialog* FindPage(Page page) {
  const auto found = openPages.find(page);
  return found == openPages.end() ? nullptr : found->second;
}

Dialog* FindPage(Page page, const SkinMod& skin) {
  Dialog* dialog = FindPage(page);
  return dialog && dialog->UserData<SkinMod>() == &skin ? dialog : nullptr;
}

void AddRollupPages(SkinMod& skin, SkinLevel level) {
  for (const PageRecipe& recipe : kPages) {
    if (recipe.level == level) AddPage(recipe, skin);
  }
  ShowEditorButtons(skin.Editor() != nullptr);
}

void RemoveRollupPages(ClosePages pages) {
  // Walks a copy, as closing a page can erase its entry from `openPages` during the loop.
  for (const auto& [page, dialog] : std::map(openPages)) {
    pages == ClosePages::kDelete ? dialog->Close() : dialog->SetUserData(nullptr);
  }
}

void UpdateRollupControls(const SkinMod& skin, Flags<LinkPage> pages) {
  const auto update = [&](LinkPage which, Page page, auto show) {
    Dialog* dialog = FindPage(page, skin);
    // `show` reads the tree, so a page is left as it is while there is none.
    if (dialog && skin.linkTree && pages.Has(which)) show(*dialog, skin);
  };
  update(LinkPage::kStatus, Page::kStatus, ShowStatus);
  update(LinkPage::kLink, Page::kLink, ShowLinkValues);
  update(LinkPage::kFalloff, Page::kFalloff, ShowFalloffValues);
  update(LinkPage::kMuscle, Page::kMuscle, ShowMuscleValues);
}

void ShowTreeState(const SkinMod& skin) {
  for (const Page page : {Page::kMain, Page::kDisplay}) {
    if (Dialog* dialog = FindPage(page, skin)) dialog->Send(Refresh{});
  }
}

void ShowEditorButtons(bool down) {
  for (const Page page : {Page::kMain, Page::kLink, Page::kMuscle}) {
    if (Dialog* dialog = FindPage(page)) dialog->Button(kEditorButton).SetChecked(down);
  }
}

void ToggleEditor(SkinMod& skin, bool open) {
  open ? skin.OpenEditorWindow(true) : skin.CloseEditorWindow();
}

}  // namespace vantor::carnelle
