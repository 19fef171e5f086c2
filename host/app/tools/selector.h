// Selecting with the mouse: nodes at the object level, and otherwise the sub-objects of the
// controller or modifier that is being edited.

#pragma once

#include <vector>

#include "host/scene/picking.h"
#include "host/ui/hit_region.h"

namespace vantor::app {

class ViewportWidget;
class Workspace;

enum class SelectAction { kReplace, kAdd, kRemove };

/// What lies in the region at the current level, the nearest first.
std::vector<HitRecord> FindHits(Workspace& workspace, ViewportWidget& viewport,
                                const HitRegion& region, PickFlags flags = {});

/// Changes the selection at the current level, as one undo step.
void SelectHits(Workspace& workspace, const std::vector<HitRecord>& hits, SelectAction action);

}  // namespace vantor::app
