// The mouse and the keyboard, sent to a widget as the window system would send them.
#pragma once

#include <QEvent>
#include <QPointF>
#include <QWidget>
#include <span>
#include <string_view>

#include "host/geom/pixels.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

enum class DragEnd {
  kRelease,
  kDrop,  ///< The right button is clicked before the left one is let go.
};

/// `button` is the one that goes down or up, and `held` those that are down afterwards.
void SendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held, ModifierKeys keys = {});

/// Presses at the first point, moves through the others and ends at the last; one point is a click.
/// The program handles what is pending after each event. It stops if the widget goes.
void DragMouse(QWidget& widget, std::span<const IPoint2> path, ModifierKeys keys = {},
               DragEnd end = DragEnd::kRelease);

/// Replaces all of a field's text by typing, and presses Enter if the field waits for that.
void TypeText(QWidget& field, std::string_view text, bool confirm = true);

}  // namespace vantor::app
