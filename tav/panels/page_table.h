// The roll-up pages of a figure: which there are, which are shown, and whose they are.
//
// The command panel shows one set of pages at a time. Each knows its master through its user data;
// a page that stays in the panel between two figures has none, and hears no events meanwhile.
#pragma once

#include <span>

#include "host/ui/dialog.h"
#include "tav/master/editing_state.h"

namespace vantor::tav {

class FigureMaster;

/// In the order in which they stand in the panel.
enum class PageId {
  kStructure,  ///< While a figure is being created, and then alone.
  kDisplay,
  kMotion,
  kSelection,
  kFootstepCreation,
  kFootstepOperations,
  kKeyframing,
  kFigureStructure,
};

/// Gets the events of a page, `Opened` included, while the page has a master.
using PageProc = bool(FigureMaster& master, Dialog& page, const DialogEvent& event);

/// The pages that stay while the kind of selection changes.
std::span<const PageId> SharedPages();
/// The pages that only this kind of selection has.
std::span<const PageId> PagesOf(PageKind kind);

/// Null while the page is not in the panel.
Dialog* FindPage(PageId id);
/// Null, too, while it shows another figure.
Dialog* FindPage(PageId id, const FigureMaster& master);

/// Points the page at `master`. If it has to be added, it comes rolled up or out as it was left,
/// and brings its shortcuts.
void ShowPage(PageId id, FigureMaster& master);
/// Leaves the page in the panel for the next figure.
void DetachPage(PageId id);
void RemovePage(PageId id);

/// For a button of a page that may be absent, which counts as unchecked.
void EnableButton(PageId page, int button, bool enable);
void CheckButton(PageId page, int button, bool check);
bool IsButtonChecked(PageId page, int button);

}  // namespace vantor::tav
