// How nodes are drawn, bounded and picked.
//
// A plug-in's object does these itself; any other is drawn from its mesh, in wire if it is only an
// aid. A node may show bones as well or instead, and its controller may draw too.

#pragma once

#include <span>
#include <vector>

#include "host/scene/scene.h"
#include "host/ui/hit_region.h"
#include "host/ui/viewport.h"

namespace vantor::app {

class ViewportWidget;

void DrawNodes(Scene& scene, ViewportWidget& viewport);

/// One record for each node in the region that is neither hidden nor frozen, the nearest first.
std::vector<HitRecord> HitNodes(Scene& scene, ViewportWidget& viewport, const HitRegion& region,
                                PickFlags flags = {});

/// In the world, around all that those of the nodes which are not hidden draw, and around what
/// their controllers draw, hidden or not. That is where a controller marks out the scene's motion
/// (a figure's footprints), which a skin shown alone still walks over.
Box3 BoundsOf(std::span<Node* const> nodes, TimeValue t, Viewport& viewport);

/// The vertex of an unselected node that is nearest to the pixel, if one is within reach.
SnapInfo SnapToNodes(Scene& scene, ViewportWidget& viewport, ViewPoint pixel);

}  // namespace vantor::app
