// The plain values of `host/ui` as Qt's, and back.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string_view>

#include "host/geom/color.h"
#include "host/geom/pixels.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

// The length is passed because a `string_view` need not end in a zero byte.
inline QString ToQt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }
inline QPoint ToQt(IPoint2 point) { return {point.x, point.y}; }
// Built from the size and not from the far corner, since `QRect::right()` is left + width - 1:
// left 10 and width 5 give a `right()` of 14.
inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
inline QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }

inline IPoint2 FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Rect FromQt(const QRect& rect) {
  return Rect::Sized(rect.x(), rect.y(), rect.width(), rect.height());
}

inline ModifierKeys KeysOf(Qt::KeyboardModifiers held) {
  return {.shift = held.testFlag(Qt::ShiftModifier),
          .ctrl = held.testFlag(Qt::ControlModifier),
          .alt = held.testFlag(Qt::AltModifier)};
}

}  // namespace vantor::app
