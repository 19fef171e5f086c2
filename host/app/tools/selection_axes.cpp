/*
 * Lists what a transform would change, each with world axes free of scale. SubjectsOf() gathers
 * nodes or a controller's sub-objects and, unless the centre is the pivot, moves them all to one
 * shared centre.
 */
#include "host/app/tools/selection_axes.h"

#include "host/app/window/workspace.h"
#include "host/geom/affine_parts.h"

namespace vantor::app {
namespace {

Matrix3 RigidPart(const Matrix3& transform) {
  return decomp_affine(transform).rotation.MakeMatrix() *
         TranslationMatrix(transform.Translation());
}

// Looks all the way up: below a selected grandparent a node counts even if its parent is not
// selected.
bool HasSelectedAncestor(const Node& node) {
  return node.Parent() && (node.Parent()->Selected() || HasSelectedAncestor(*node.Parent()));
}

std::vector<Subject> SelectedNodes(Scene& scene, bool skipCarried) {
  std::vector<Subject> subjects;
  for (Node* node : scene.Selection()) {
    if (skipCarried && HasSelectedAncestor(*node)) continue;
    subjects.push_back({Pin(node), 0, RigidPart(node->GetNodeTM(scene.timeline.time))});
  }
  return subjects;
}

std::vector<Subject> SelectedSubObjects(Node& node, bool ownAxes) {
  SubObjectAxes found;
  if (!ownAxes) node.GetController().SubObjectCenters(found);
  // A controller that gives no centres is asked for its full axes instead.
  if (found.axes.empty()) node.GetController().SubObjectTMs(found);
  std::vector<Subject> subjects;
  subjects.reserve(found.axes.size());
  for (const auto& [transform, index] : found.axes) {
    subjects.push_back({Pin(&node), index, RigidPart(transform)});
  }
  return subjects;
}

// World directions at the mean position: subjects at x = 0 and x = 10 both get 5. The division is
// inside the loop, so an empty list never reaches it.
void ShareWorldAxes(std::vector<Subject>& subjects) {
  Point3 sum;
  for (const Subject& subject : subjects) sum += subject.axes.Translation();
  for (Subject& subject : subjects) subject.axes = TranslationMatrix(sum / subjects.size());
}

}  // namespace

std::vector<Subject> SubjectsOf(Workspace& workspace, CommandId tool) {
  const bool ownAxes = workspace.GetTransformCenter() == TransformCenter::kPivot;
  std::vector<Subject> subjects;
  // About a shared centre, a child turned along with its selected parent would turn twice, so it
  // is skipped there as in a move.
  if (workspace.GetSubObjectLevel() == 0) {
    // Turning each link of a chain on its own pivot curls the chain, which is what is meant.
    subjects = SelectedNodes(workspace.GetScene(), tool == CommandId::kMove || !ownAxes);
  } else if (Node* node = workspace.Edit().ControlledNode()) {
    subjects = SelectedSubObjects(*node, ownAxes);
  }
  if (!ownAxes) ShareWorldAxes(subjects);
  return subjects;
}

}  // namespace vantor::app
