/*
 * Draws a viewport's contents through its graphics window in a fixed order: grid, nodes, the
 * edited modifier's display, then the tool's axes. The modifier and the axes set their own line
 * style first, since the window keeps the last one it was given.
 */
#include "host/app/viewport/view_contents.h"

#include "host/app/tools/constraint_axes.h"
#include "host/app/viewport/grid.h"
#include "host/app/viewport/node_display.h"
#include "host/app/viewport/view_colors.h"
#include "host/app/window/workspace.h"

namespace vantor::app {
namespace {

constexpr float kAxisPixels = 46;

void DrawEditedModifier(Workspace& workspace, ViewportWidget& viewport) {
  for (const auto& [context, node] : workspace.ModifiedNodes()) {
    if (node->IsHidden()) continue;
    // Set anew for each node, as drawing the one before may have changed the colour.
    viewport.Graphics().SetLineStyle({.hiddenOpacity = 0.75f});
    workspace.Edit().EditedModifier()->ViewportDisplay(workspace.GetTime(), *node, viewport,
                                                       *context);
  }
}

/// The axes that a drag would use are lit.
void DrawToolAxes(Workspace& workspace, ViewportWidget& viewport) {
  const CommandId tool = workspace.GetCommandMode().ModeID();
  // Commands from kSelect on get no axes, so this relies on the order of CommandId.
  if (tool >= CommandId::kSelect) return;
  const std::vector<Subject> subjects = SubjectsOf(workspace, tool);
  if (subjects.empty()) return;

  const Matrix3& axes = subjects.front().axes;
  // Measured at the depth of the axes' origin, so zooming does not change their size on the
  // screen.
  const float length = kAxisPixels * viewport.Camera().PixelSizeAt(axes.Translation());
  const auto constraint = workspace.Settings().UsableConstraint(tool);
  SoftwareWindow& window = viewport.Graphics();
  window.SetTransform(axes);
  for (int axis = 0; axis < 3; ++axis) {
    // Uniform scale lights all three axes whatever the constraint frees, but without a usable
    // constraint none is lit.
    const bool lit = constraint && (Frees(*constraint, axis) || tool == CommandId::kUniformScale);
    window.SetLineStyle(
        {.color = lit ? kActiveAxisColor : kAxisColors[axis], .hiddenOpacity = 1, .width = 2});
    const Point3 tip = Matrix3{}[axis] * length;
    window.Line({}, tip);
    window.Text(tip, std::string_view("xyz").substr(axis, 1));
  }
}

}  // namespace

void DrawViewContents(Workspace& workspace, ViewportWidget& viewport) {
  DrawGrid(viewport.Graphics(), viewport.Camera(), viewport.ConstructionPlane());
  DrawNodes(workspace.GetScene(), viewport);
  DrawEditedModifier(workspace, viewport);
  DrawToolAxes(workspace, viewport);
}

}  // namespace vantor::app
