/*
 * Draws the title bar that rolls a page up and stacks the pages in a scrolling column.
 */
#include "host/app/dialogs/rollup_panel.h"

#include <QPainter>
#include <QScrollBar>

#include "host/app/dialogs/theme.h"

namespace vantor::app {
namespace {

constexpr int kHeaderHeight = 22;
constexpr int kTitleIndent = 22;

}  // namespace

RollupHeader::RollupHeader() {
  setCheckable(true);
  setFixedHeight(kHeaderHeight);
  setFocusPolicy(Qt::NoFocus);
  // Has Qt repaint on entering and leaving, which the lighter colour under the mouse depends on.
  setAttribute(Qt::WA_Hover);
}

void RollupHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), underMouse() ? theme::kRaised.lighter(115) : theme::kRaised);
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(theme::kText);
  painter.drawText(rect().adjusted(kTitleIndent, 0, 0, 0), Qt::AlignVCenter, text());
  DrawChevron(painter, {kTitleIndent / 2.0, height() / 2.0}, isChecked());
}

RollupPanel::RollupPanel(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(NoFrame);
  setWidgetResizable(true);
  // Leaves room for the scroll bar, so that a page keeps its full width when the bar appears.
  setMinimumWidth(kPageWidth + verticalScrollBar()->sizeHint().width());
  setWidget(new QWidget);
  column_ = new QVBoxLayout(widget());
  column_->setContentsMargins({});
  column_->setSpacing(1);
  column_->addStretch(1);
}

// The last item is the stretch, which must stay below the pages to keep them packed at the top.
void RollupPanel::Add(QWidget& page) { column_->insertWidget(column_->count() - 1, &page); }

}  // namespace vantor::app
