// The scene's nodes as a tree. Choosing rows selects nodes, and a double click renames one.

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
  /// Null if it has left the scene.
  Node* NodeOf(const QTreeWidgetItem* item) const;
  void SelectChosen();
  void Rename(const QTreeWidgetItem* item);

  Workspace& workspace_;
  std::vector<Row> rows_;
  std::vector<QTreeWidgetItem*> items_;  // As `rows_`.
};

}  // namespace vantor::app
