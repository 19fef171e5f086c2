// The program's look: calm dark greys with one blue accent.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace vantor::app {

namespace theme {
inline constexpr QColor kWindow{0x2E, 0x31, 0x36};
inline constexpr QColor kField{0x20, 0x22, 0x26};   ///< Behind text that can be edited or chosen.
inline constexpr QColor kRaised{0x3E, 0x42, 0x49};  ///< Buttons and headings.
inline constexpr QColor kEdge{0x19, 0x1B, 0x1E};
inline constexpr QColor kText{0xDC, 0xDF, 0xE4};
inline constexpr QColor kQuietText{0x9A, 0xA0, 0xA9};
inline constexpr QColor kDisabledText{0x6A, 0x6F, 0x77};
inline constexpr QColor kAccent{0x3F, 0x7C, 0xB8};
}  // namespace theme

/// Sets the application's style, palette and font. Call it before the first widget is made.
void ApplyTheme();

/// The arrow of something that folds: down when open, else to the right. It changes the painter.
void DrawChevron(QPainter& painter, QPointF center, bool open);

}  // namespace vantor::app
