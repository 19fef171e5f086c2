// The pens and brushes of the editor's views, by what they draw.

#pragma once

#include "host/ui/canvas.h"

namespace vantor::carnelle::palette {

// Defines compile-time colours, then builds the brushes and pens on them, so that painting code
// names what it draws and not an RGB value. Several entries share one colour, so a change to it
// shows in more than one place: a new kDarkGrey alters kDarkShade, kDarkEdge and kCentreLine
// together. kWhite and kBlack are used here but not defined here.
inline constexpr Color kLightGrey{0xC0, 0xC0, 0xC0};
inline constexpr Color kDarkGrey{0x80, 0x80, 0x80};
inline constexpr Color kGrey{0xA0, 0xA0, 0xA4};
inline constexpr Color kCream{0xFF, 0xFB, 0xF0};
inline constexpr Color kRed{0xFF, 0, 0};
inline constexpr Color kDarkRed{0x80, 0, 0};
inline constexpr Color kDarkGreen{0, 0x80, 0};
inline constexpr Color kDarkMagenta{0x80, 0, 0x80};
inline constexpr Color kYellow{0xFF, 0xFF, 0};
inline constexpr Color kBlue{0, 0, 0xFF};
inline constexpr Color kCyan{0, 0xFF, 0xFF};

inline constexpr Brush kBackground{kLightGrey};
// Has the colour of kBackground, so an area filled with the one and outlined with the other shows
// no border.
inline constexpr Pen kBackgroundEdge{kLightGrey, 1};
inline constexpr Brush kDarkShade{kDarkGrey};
inline constexpr Brush kLightShade{kGrey};
inline constexpr Brush kMarkerFill{kWhite};
inline constexpr Pen kDarkEdge{kDarkGrey, 1};
inline constexpr Pen kThinGrid{kGrey, 0};
inline constexpr Pen kGrid{kGrey, 2};
inline constexpr Pen kCentreLine{kDarkGrey, 2};
inline constexpr Pen kOverlayClear{kWhite, 1};
inline constexpr Pen kLightEdge{kCream, 1};
inline constexpr Pen kCurrent{kRed, 1};
inline constexpr Pen kViewAngleLine{kYellow, 2};
inline constexpr Pen kDiameterLine{kBlue, 1};
inline constexpr Pen kLinkRadius{kDarkGreen, 1};
inline constexpr Pen kProfilePlane{kDarkGreen, 3};
inline constexpr Pen kRubberBand{kCyan, 1, Pen::Style::kDotted};
inline constexpr Pen kShownSection{kDarkRed, 1};
inline constexpr Pen kBlackEdge{kBlack, 1};
inline constexpr Pen kPointCross{kBlack, 2};
// Shares kRed with kCurrent and differs from it only in the second number, 2 against 1.
inline constexpr Pen kCurrentMarker{kRed, 2};
inline constexpr Pen kMuscleSection{kDarkMagenta, 1};
inline constexpr Pen kCurrentMuscleMarker{kDarkMagenta, 2};

}  // namespace vantor::carnelle::palette
