// The modifier's roll-up pages, as they know one another.
//
// A page exists at most once. Its procedure is only called while the page has a modifier, and gets
// `Opened` again when another takes the page over.

#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_event.h"

namespace vantor::carnelle {

class SkinMod;

/// The numbers of the forms.
enum class Page {
  kMain = 102,
  kDisplay = 183,
  kStatus = 208,
  kLink = 103,
  kFalloff = 164,
  kMuscle = 206,
  kVertex = 203,
};

/// On the main, link and muscle pages.
inline constexpr int kEditorButton = 1008;

/// Null unless it is shown; the second, unless it is shown for this modifier.
Dialog* FindPage(Page page);
Dialog* FindPage(Page page, const SkinMod& skin);

bool MainPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);
bool DisplayPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);
bool StatusPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);
bool LinkPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);
bool FalloffPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);
bool MusclePageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);
bool VertexPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event);

// These show the selected links of a modifier that has a tree.
void ShowStatus(Dialog& page, const SkinMod& skin);
void ShowLinkValues(Dialog& page, const SkinMod& skin);
void ShowFalloffValues(Dialog& page, const SkinMod& skin);
void ShowMuscleValues(Dialog& page, const SkinMod& skin);

/// Opens or closes the cross-section editor, as its button now says.
void ToggleEditor(SkinMod& skin, bool open);

/// Lets the user edit `attachOptions`; cancelling leaves them as they were.
DialogResult RunAttachOptions(SkinMod& skin);

}  // namespace vantor::carnelle
