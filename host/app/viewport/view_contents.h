// All that a viewport shows: the grid, the nodes, what the edited modifier draws, and the axes of
// the transform tool.

#pragma once

namespace vantor::app {

class ViewportWidget;
class Workspace;

/// Draws into the frame that the viewport's graphics window has begun.
void DrawViewContents(Workspace& workspace, ViewportWidget& viewport);

}  // namespace vantor::app
