// The user's commands on the scene. Each is one undo step; one that cannot be done throws UserError
// and changes nothing.

#pragma once

#include <span>

#include "host/scene/plugin.h"
#include "host/scene/track.h"

namespace vantor {
class Node;
}

namespace vantor::app {

class Workspace;

void SelectNodes(Workspace& workspace, std::span<Node* const> nodes);
/// All that are neither hidden nor frozen.
void SelectAll(Workspace& workspace);
/// At a sub-object level it deletes sub-objects, if their owner has a way to.
void DeleteSelection(Workspace& workspace);
/// Selects the copies.
void CloneSelection(Workspace& workspace);
void LinkSelection(Workspace& workspace, Node& parent);
void UnlinkSelection(Workspace& workspace);

/// Puts one new modifier on all the selected nodes, and edits it.
void ApplyModifier(Workspace& workspace, ClassDesc& descriptor);
/// Takes the modifier that is being edited off the selected nodes.
void RemoveEditedModifier(Workspace& workspace);

/// Keys the selected nodes as they are now.
void KeySelection(Workspace& workspace);
/// Moves the time to the neighbouring key of the node that was selected first.
void GoToKey(Workspace& workspace, KeyDirection direction);
void GoToTime(Workspace& workspace, TimeValue t);
/// By whole frames, going round from one end of the animation range to the other.
void StepTime(Workspace& workspace, int frames);

void ZoomToScene(Workspace& workspace);
void ZoomToSelection(Workspace& workspace);
/// Has the perspective viewport look through the node.
void LookThrough(Workspace& workspace, Node& camera);

}  // namespace vantor::app
