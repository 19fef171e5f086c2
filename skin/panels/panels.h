// The modifier's one door to its pages and dialogs. What concerns a page that is not shown does
// nothing.

#pragma once

#include "host/geom/flags.h"
#include "host/scene/animatable.h"
#include "host/ui/dialog.h"
#include "skin/modifier/skin_settings.h"

namespace vantor::carnelle {

class SkinMod;
struct LinkMatchState;

/// The pages that show the values of links.
enum class LinkPage { kLink = 1, kFalloff = 2, kMuscle = 4, kStatus = 8 };
inline constexpr Flags<LinkPage> kAllLinkPages{LinkPage::kLink, LinkPage::kFalloff,
                                               LinkPage::kMuscle, LinkPage::kStatus};

/// Shows the pages of a level, taking over those that the last modifier left.
void AddRollupPages(SkinMod& skin, SkinLevel level);
void RemoveRollupPages(ClosePages pages);

/// Shows the current link, and blanks what differs among the selected ones.
void UpdateRollupControls(const SkinMod& skin, Flags<LinkPage> pages = kAllLinkPages);

/// Enables what needs a tree, or disables it.
void ShowTreeState(const SkinMod& skin);
/// Sets the vertex page's buttons from `modeBits`.
void ShowModeBits(const SkinMod& skin);
void ShowPickButton(bool down);
void ShowEditorButtons(bool down);

/// Gives a link the muscle that the muscle page describes. Puts no undo record.
void MakeMuscleAsOnPage(SkinMod& skin, int link);

/// Lets the user choose as many links of the file as of the skin.
DialogResult RunLinkMatchDialog(LinkMatchState& match);

}  // namespace vantor::carnelle
