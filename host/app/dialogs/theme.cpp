/*
 * Gives the application a dark, flat look laid over Qt's Fusion style. A proxy style paints
 * buttons, check and radio indicators and framed line edits itself and leaves the other primitives
 * to Fusion, while the palette built here supplies the general colours. The drawing functions may
 * change the painter freely, because the style saves it before them and restores it after them.
 * The chevron stands outside the style and has no such cover.
 */
#include "host/app/dialogs/theme.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <array>

namespace vantor::app {
namespace {

constexpr int kFontPixels = 12;
constexpr qreal kCornerRadius = 3;

// A share of 0 gives `from` and 1 gives `to`. At 0.35 from the field's red, 32, to the accent's,
// 63, red becomes 32 + 31 * 0.35, about 43. Alpha is not mixed: the result is opaque.
QColor Blend(const QColor& from, const QColor& to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

bool Is(const QStyleOption& option, QStyle::StateFlag state) { return option.state & state; }

/// The middle of the outermost pixels, where a one-pixel outline is sharp.
QRectF Outline(const QStyleOption& option) {
  // A rectangle from 0 to 20 gives an outline from 0.5 to 19.5, so a pen one pixel wide covers 0
  // to 20 and stays inside.
  return QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

void DrawButton(const QStyleOption& option, QPainter& painter) {
  const bool enabled = Is(option, QStyle::State_Enabled);
  QColor face = theme::kRaised;
  QColor edge = theme::kEdge;
  if (Is(option, QStyle::State_On)) {
    // Naming the active group keeps a checked button's colour the same in an inactive window.
    // Reading it from the option lets a widget's own palette tint the button.
    edge = option.palette.color(QPalette::Active, QPalette::Highlight);
    face = Blend(theme::kField, edge, 0.35f);
  }
  // This and the next line can both apply: a pressed button under the pointer ends at 1.18 / 1.25,
  // about 0.94 of its brightness, and so still looks pressed.
  if (Is(option, QStyle::State_Sunken)) face = face.darker(125);
  if (enabled && Is(option, QStyle::State_MouseOver)) face = face.lighter(118);
  if (!enabled) painter.setOpacity(0.45);
  painter.setPen(edge);
  painter.setBrush(face);
  painter.drawRoundedRect(Outline(option), kCornerRadius, kCornerRadius);
}

void DrawField(const QStyleOption& option, QPainter& painter) {
  if (!Is(option, QStyle::State_Enabled)) painter.setOpacity(0.45);
  painter.setPen(Is(option, QStyle::State_HasFocus) ? theme::kAccent : theme::kEdge);
  painter.setBrush(theme::kField);
  painter.drawRoundedRect(Outline(option), kCornerRadius, kCornerRadius);
}

void DrawIndicator(const QStyleOption& option, QPainter& painter, bool round) {
  const bool on = Is(option, QStyle::State_On);
  const QRectF box = Outline(option);
  const qreal radius = round ? box.width() / 2 : kCornerRadius;
  if (!Is(option, QStyle::State_Enabled)) painter.setOpacity(0.4);
  painter.setPen(on ? theme::kAccent : theme::kDisabledText);
  painter.setBrush(on ? theme::kAccent : theme::kField);
  painter.drawRoundedRect(box, radius, radius);
  if (!on) return;

  painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  // The dot and the tick below are offsets from the middle of the box, with y downwards.
  painter.translate(box.center());
  if (round) {
    painter.drawEllipse(QPointF(), 1.8, 1.8);
  } else {
    constexpr std::array<QPointF, 3> kTick{{{-3.2, 0.2}, {-1, 2.5}, {3.2, -2.5}}};
    painter.drawPolyline(kTick.data(), kTick.size());
  }
}

/// Fusion, with flat faces and indicators that can be seen on a dark ground.
class FlatStyle final : public QProxyStyle {
 public:
  FlatStyle() : QProxyStyle("Fusion") {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool drawn = DrawFlat(element, *option, *painter);
    painter->restore();
    // The painter is restored by now, so Fusion does not inherit the antialiasing. DrawFlat must
    // therefore return false only when it has painted nothing.
    if (!drawn) QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* extra) const override {
    if (hint == SH_EtchDisabledText || hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, extra);
  }

 private:
  static bool DrawFlat(PrimitiveElement element, const QStyleOption& option, QPainter& painter) {
    switch (element) {
      case PE_PanelButtonCommand:
      case PE_PanelButtonTool:
        DrawButton(option, painter);
        return true;
      case PE_IndicatorCheckBox:
      case PE_IndicatorRadioButton:
        DrawIndicator(option, painter, element == PE_IndicatorRadioButton);
        return true;
      case PE_PanelLineEdit: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
        // A line edit without a frame has line width 0; drawing the field there would give it an
        // outline.
        if (frame == nullptr || frame->lineWidth == 0) return false;
        DrawField(option, painter);
        return true;
      }
      default:
        return false;
    }
  }
};

QPalette DarkPalette() {
  // This constructor derives the other roles from the button and window colours; the lines below
  // replace some of them.
  QPalette palette(theme::kRaised, theme::kWindow);
  palette.setColor(QPalette::Base, theme::kField);
  palette.setColor(QPalette::AlternateBase, theme::kWindow);
  palette.setColor(QPalette::Highlight, theme::kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::PlaceholderText, theme::kDisabledText);
  palette.setColor(QPalette::Link, theme::kAccent.lighter());
  palette.setColor(QPalette::ToolTipBase, theme::kField);
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    palette.setColor(role, theme::kText);
    // Without a group, setColor fills every group, so the disabled colour has to be set second or
    // it would be overwritten.
    palette.setColor(QPalette::Disabled, role, theme::kDisabledText);
  }
  return palette;
}

}  // namespace

void DrawChevron(QPainter& painter, QPointF center, bool open) {
  // The tip is at (2, 0), to the right. As y runs downwards, turning by 90 degrees is clockwise
  // and takes the tip to (0, 2), below.
  constexpr std::array<QPointF, 3> kChevron{{{-2, -4}, {2, 0}, {-2, 4}}};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(theme::kQuietText, 1.5));
  painter.translate(center);
  painter.rotate(open ? 90 : 0);
  painter.drawPolyline(kChevron.data(), kChevron.size());
}

void ApplyTheme() {
  QApplication::setStyle(new FlatStyle);
  QApplication::setPalette(DarkPalette());
  QToolTip::setPalette(DarkPalette());
  QFont font = QApplication::font();
  font.setPixelSize(kFontPixels);
  QApplication::setFont(font);
}

}  // namespace vantor::app
