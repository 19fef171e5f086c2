/*
 * Creates, finds, hands over and removes the rollup pages of the panel. A table indexed by PageId
 * says how each is built, and RunPage stands between the toolkit and each page's own procedure,
 * registering the page while it exists. The page's user data names the master it serves, so one
 * page can pass from figure to figure, or serve none. Code elsewhere reaches a page's controls
 * through these functions, which tolerate a page that is not shown.
 */
#include "tav/panels/page_table.h"

#include <array>
#include <cstddef>
#include <variant>

#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/panels/display_page.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/keyframing_page.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/panels.h"
#include "tav/panels/selection_page.h"
#include "tav/panels/structure_pages.h"
#include "tav/playback/figure_playback.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

// The pages' forms and their keyboard shortcut tables in the resources.
constexpr int kNewFigureForm = 203;
constexpr int kDisplayForm = 126;
constexpr int kMotionForm = 149;
constexpr int kSelectionForm = 137;
constexpr int kFootstepCreationForm = 150;
constexpr int kFootstepOperationsForm = 148;
constexpr int kKeyframingForm = 138;
constexpr int kFigureStructureForm = 214;
constexpr int kNoShortcuts = 0;
constexpr int kMotionShortcuts = 165;
constexpr int kFootstepCreationShortcuts = 170;

// What AddPage needs to build one page: its form, title, event procedure and optional shortcut
// table.
struct PageRecipe {
  int form;
  StringId title;
  PageProc* proc;
  int shortcuts = kNoShortcuts;
};

/// By `PageId`.
constexpr auto kRecipes = std::to_array<PageRecipe>({
    {.form = kNewFigureForm, .title = StringId::kStructurePageTitle, .proc = StructureRollupProc},
    {.form = kDisplayForm, .title = StringId::kDisplayPageTitle, .proc = DisplayToolbarProc},
    {.form = kMotionForm,
     .title = StringId::kMotionPageTitle,
     .proc = MotionRollupProc,
     .shortcuts = kMotionShortcuts},
    {.form = kSelectionForm, .title = StringId::kSelectionPageTitle, .proc = SelectionRollupProc},
    {.form = kFootstepCreationForm,
     .title = StringId::kFootstepCreationPageTitle,
     .proc = FootstepCreationRollupProc,
     .shortcuts = kFootstepCreationShortcuts},
    {.form = kFootstepOperationsForm,
     .title = StringId::kFootstepOperationsPageTitle,
     .proc = FootstepOperationsRollupProc},
    {.form = kKeyframingForm,
     .title = StringId::kKeyframingPageTitle,
     .proc = KeyframingRollupProc},
    {.form = kFigureStructureForm,
     .title = StringId::kFigureStructurePageTitle,
     .proc = FigureStructureRollupProc},
});

// Serves kRecipes, shownPages and PageOpenState alike, so the recipes must stay in the order of
// the enum.
constexpr std::size_t Index(PageId id) { return static_cast<std::size_t>(id); }

// Null for a page that is not shown; RunPage alone writes the entries.
std::array<Dialog*, kRecipes.size()> shownPages{};

/// Whether each page was rolled out when it was last removed.
std::array<bool, kRecipes.size()> PageOpenState = [] {
  // Before any removal, every page starts rolled out except the figure structure page.
  std::array<bool, kRecipes.size()> open;
  open.fill(true);
  open[Index(PageId::kFigureStructure)] = false;
  return open;
}();

bool RunPage(PageId id, Dialog& page, const DialogEvent& event) {
  // Registered before the page's procedure runs, so the page can already be found while it handles
  // Opened. For the same reason the entry is cleared after Closed has been handled.
  if (std::holds_alternative<Opened>(event)) shownPages[Index(id)] = &page;
  FigureMaster* master = page.UserData<FigureMaster>();
  // A detached page has no master, so its events go unhandled, but it is still registered and
  // cleared.
  const bool handled = master && kRecipes[Index(id)].proc(*master, page, event);
  if (std::holds_alternative<Closed>(event)) shownPages[Index(id)] = nullptr;
  return handled;
}

void AddPage(PageId id, FigureMaster& master) {
  const PageRecipe& recipe = kRecipes[Index(id)];
  // Without its form in the resources the page is left out, and FindPage goes on returning null
  // for it.
  if (!Resources()->Has(ResourceKind::kForm, recipe.form)) return;
  // The id is captured by value, because the procedure is called long after this function has
  // returned.
  const auto proc = [id](Dialog& page, const DialogEvent& event) {
    return RunPage(id, page, event);
  };
  // The last argument asks whether to start rolled up, the reverse of what PageOpenState holds.
  Dialog* page =
      GetToolkit()->AddRollupPage({*Resources(), recipe.form, proc, &master},
                                  LoadResString(recipe.title), !PageOpenState[Index(id)]);
  if (page && Resources()->Has(ResourceKind::kShortcuts, recipe.shortcuts))
    page->AddShortcuts(recipe.shortcuts);
}

}  // namespace

std::span<const PageId> SharedPages() {
  // Static, since the returned span points into the array and must outlive the call.
  static constexpr std::array kPages = {PageId::kDisplay, PageId::kMotion, PageId::kSelection};
  return kPages;
}

std::span<const PageId> PagesOf(PageKind kind) {
  static constexpr std::array kForParts = {PageId::kKeyframing, PageId::kFigureStructure};
  static constexpr std::array kForSteps = {PageId::kFootstepCreation, PageId::kFootstepOperations};
  if (kind == PageKind::kNone) return {};
  return kind == PageKind::kBodyParts ? kForParts : kForSteps;
}

Dialog* FindPage(PageId id) { return shownPages[Index(id)]; }

Dialog* FindPage(PageId id, const FigureMaster& master) {
  Dialog* page = FindPage(id);
  // A page that is shown for another master, or for none, counts as absent.
  return page && page->UserData<FigureMaster>() == &master ? page : nullptr;
}

void ShowPage(PageId id, FigureMaster& master) {
  if (Dialog* page = FindPage(id)) {
    // An existing page is handed over without being rebuilt. Its controls still show the former
    // figure until the page is filled again.
    page->SetUserData(&master);
  } else {
    AddPage(id, master);
  }
}

void DetachPage(PageId id) {
  // The page stays on screen, but RunPage no longer passes its events on.
  if (Dialog* page = FindPage(id)) page->SetUserData(nullptr);
}

void RemovePage(PageId id) {
  Dialog* page = FindPage(id);
  if (!page) return;
  // Read before Close, while the page still exists. The creation page is left out, so it is rolled
  // out each time it appears.
  if (id != PageId::kStructure) PageOpenState[Index(id)] = !page->IsRolledUp();
  page->Close();
}

void EnableButton(PageId page, int button, bool enable) {
  // Acts on the page whichever master it serves, unlike the lookup that takes a master.
  if (Dialog* shown = FindPage(page)) shown->Button(button).Enable(enable);
}

void CheckButton(PageId page, int button, bool check) {
  if (Dialog* shown = FindPage(page)) shown->Button(button).SetChecked(check);
}

bool IsButtonChecked(PageId page, int button) {
  Dialog* shown = FindPage(page);
  // A page that is not shown counts as unchecked.
  return shown && shown->Button(button).IsChecked();
}

// The master is taken from a page that is up in the current panel: the creation page if that is
// shown, otherwise the selection page. Null if that page is missing or detached.
FigureMaster* EditedMaster() {
  const Dialog* page =
      CreationPageShown() ? FindPage(PageId::kStructure) : FindPage(PageId::kSelection);
  return page ? page->UserData<FigureMaster>() : nullptr;
}

// Clears the pointers to this master held by the swap state, the playback and the pages. The pages
// themselves stay, detached, until they are given another master or removed.
void ForgetMaster(const FigureMaster& master) {
  if (theFootstepEditState.MotionSwapped == &master) theFootstepEditState.MotionSwapped = nullptr;
  ThePlayback().ForgetMaster(master);
  for (Dialog* page : shownPages) {
    if (page && page->UserData<FigureMaster>() == &master) page->SetUserData(nullptr);
  }
}

}  // namespace vantor::tav
