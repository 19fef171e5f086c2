/*
 * Shows the scene as a tree and sends the person's choices back to it. ShowState flattens the
 * scene into Row records, rebuilds the tree only when they differ from the last ones, and then
 * copies the nodes' selection onto the rows. SelectChosen and Rename work the other way: they
 * change the scene and ask for a refresh. The rows and the items run in parallel, so an index into
 * one serves for the other.
 */
#include "host/app/window/node_list.h"

#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/theme.h"
#include "host/app/window/scene_commands.h"
#include "host/app/window/workspace.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

constexpr int kNoRow = -1;

QIcon Swatch(Color color) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQt(color));
  painter.drawEllipse(2, 2, 16, 16);
  return pixmap;
}

}  // namespace

NodeList::NodeList(Workspace& workspace) : workspace_(workspace) {
  setHeaderLabel("Scene");
  header()->setStretchLastSection(true);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setFrameShape(NoFrame);
  setIndentation(7);  // A figure's fingers lie a dozen links deep.
  setIconSize({10, 10});
  setTextElideMode(Qt::ElideMiddle);
  setItemsExpandable(true);
  setExpandsOnDoubleClick(false);
  setUniformRowHeights(true);
  setSelectionMode(ExtendedSelection);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QTreeWidget::itemSelectionChanged, [this] { SelectChosen(); });
  connect(this, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item) { Rename(item); });
}

// Adds a parent before its children, so parentRow is always less than the row's own index. Rebuild
// relies on that to find the parent's item already made.
void NodeList::AddRows(const Node& node, int parentRow, std::vector<Row>& rows) {
  const int row = static_cast<int>(rows.size());
  rows.push_back({&node, parentRow, node.Name(), node.WireColor(), node.IsHidden()});
  for (const Node* child : node.Children()) AddRows(*child, row, rows);
}

void NodeList::ShowState() {
  std::vector<Row> rows;
  for (const Node* node : workspace_.GetScene().Nodes()) {
    if (!node->Parent()) AddRows(*node, kNoRow, rows);
  }
  // Otherwise the changes made below would come back through SelectChosen and Rename as if the
  // person had made them.
  const QSignalBlocker quiet(this);
  if (rows != rows_) {
    // Has to be found while rows_ and items_ still describe the tree on the screen.
    const Node* top = TopNodeThatStays(rows);
    rows_ = std::move(rows);
    Rebuild();
    ScrollToTop(top);
  }
  ShowSelection();
}

void NodeList::ShowSelection() {
  std::vector<const Node*> selected;
  QTreeWidgetItem* first = nullptr;
  bool oneInSight = false;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    QTreeWidgetItem* item = items_[i];
    const bool chosen = rows_[i].node->Selected();
    if (item->isSelected() != chosen) item->setSelected(chosen);
    if (!chosen) continue;
    selected.push_back(rows_[i].node);
    if (!first) first = item;
    oneInSight = oneInSight || viewport()->rect().intersects(visualItemRect(item));
  }
  const bool changed = selected != selected_;
  selected_ = std::move(selected);
  // A selection that has not changed is not scrolled to, so the person can scroll away from it.
  if (changed && first && !oneInSight) scrollToItem(first);
}

const Node* NodeList::TopNodeThatStays(const std::vector<Row>& rows) const {
  const auto parentOf = [](const std::vector<Row>& in, const Row& row) {
    return row.parentRow == kNoRow ? nullptr : in[row.parentRow].node;
  };
  const auto top = std::ranges::find(items_, itemAt(0, 0));
  // With B at the top and C below it, if B is deleted and C keeps its parent, C is returned. With
  // no item at the top of the view, the search gives the end and the loop does not run.
  for (auto row = rows_.begin() + (top - items_.begin()); row < rows_.end(); ++row) {
    const auto now = std::ranges::find(rows, row->node, &Row::node);
    if (now != rows.end() && parentOf(rows, *now) == parentOf(rows_, *row)) return row->node;
  }
  return nullptr;
}

void NodeList::ScrollToTop(const Node* node) {
  const auto found = std::ranges::find(rows_, node, &Row::node);
  if (node && found != rows_.end()) scrollToItem(items_[found - rows_.begin()], PositionAtTop);
}

void NodeList::Rebuild() {
  clear();
  items_.clear();
  for (const Row& row : rows_) {
    auto* item =
        new QTreeWidgetItem(row.parentRow == kNoRow ? invisibleRootItem() : items_[row.parentRow]);
    item->setText(0, ToQt(row.name));
    item->setIcon(0, Swatch(row.color));
    item->setForeground(0, row.dimmed ? theme::kDisabledText : theme::kText);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    items_.push_back(item);
  }
  expandAll();
}

Node* NodeList::NodeOf(const QTreeWidgetItem* item) const {
  const std::vector<Node*>& nodes = workspace_.GetScene().Nodes();
  // Looks the pointer up in the scene's own list instead of following it, since the row may have
  // outlived its node.
  const auto found =
      std::ranges::find(nodes, rows_[std::ranges::find(items_, item) - items_.begin()].node);
  return found == nodes.end() ? nullptr : *found;
}

void NodeList::SelectChosen() {
  std::vector<Node*> nodes;
  for (const QTreeWidgetItem* item : selectedItems()) {
    if (Node* node = NodeOf(item)) nodes.push_back(node);
  }
  // With the selection locked the scene keeps its selection, and the refresh puts the rows back to
  // match.
  if (!workspace_.SelectionLocked()) SelectNodes(workspace_, nodes);
  workspace_.RequestRefresh();
}

void NodeList::Rename(const QTreeWidgetItem* item) {
  Node* node = NodeOf(item);
  // An empty name is not taken; the refresh brings the old one back.
  if (node && !item->text(0).isEmpty()) {
    ScopedHold hold("Rename");
    node->SetName(item->text(0).toStdString());
  }
  for (Row& row : rows_) row.name.clear();  // Has the rows built again from what is true.
  workspace_.RequestRefresh();
}

}  // namespace vantor::app
