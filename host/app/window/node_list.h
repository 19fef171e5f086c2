// The scene's nodes as a tree. Choosing rows selects nodes, and a double click renames one.
//
// A name too long for its row loses its middle, where a figure's names repeat one another, and
// keeps the part name at its end. The list stays where the person scrolled it: it is built again
// as the scene changes, and moves only to show a node that has just been selected elsewhere.

#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

#include "host/geom/color.h"

namespace vantor {
class Node;
}

namespace vantor::app {

class Workspace;

class NodeList final : public QTreeWidget {
 public:
  explicit NodeList(Workspace& workspace);

  void ShowState();

 private:
  /// What a row was built from. The node may be gone by now, so it is only compared.
  struct Row {
    const Node* node;
    int parentRow;
    std::string name;
    Color color;
    bool dimmed;

    bool operator==(const Row&) const = default;
  };

  static void AddRows(const Node& node, int parentRow, std::vector<Row>& rows);
  void Rebuild();
  /// Brings the rows' selection up to date, and a new selection into sight if none of it is.
  void ShowSelection();
  /// The node of the topmost row in sight that `rows` keep under the same parent, or of the first
  /// such row below it: a node that has left the scene or been linked elsewhere, such as a skin to
  /// its figure, does not take the list with it. Null for none.
  const Node* TopNodeThatStays(const std::vector<Row>& rows) const;
  void ScrollToTop(const Node* node);
  /// Null if it has left the scene.
  Node* NodeOf(const QTreeWidgetItem* item) const;
  void SelectChosen();
  void Rename(const QTreeWidgetItem* item);

  Workspace& workspace_;
  std::vector<Row> rows_;
  std::vector<QTreeWidgetItem*> items_;  // As `rows_`.
  std::vector<const Node*> selected_;    // As shown last; only compared.
};

}  // namespace vantor::app
