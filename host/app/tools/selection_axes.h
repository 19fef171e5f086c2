// What the transform tools would work on now, and on which axes.

#pragma once

#include <vector>

#include "host/scene/node.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

class Workspace;

/// A selected node, or a selected sub-object of a node's controller.
struct Subject {
  Pin<Node> node;
  int subObject = 0;
  Matrix3 axes;  ///< In the world; unit, square and right-handed.
};

/// None at a modifier's sub-object levels. A node is left out if `tool` will carry it along with a
/// selected ancestor anyway.
std::vector<Subject> SubjectsOf(Workspace& workspace, CommandId tool);

}  // namespace vantor::app
