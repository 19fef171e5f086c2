/*
 * Walks the scene's nodes to draw, pick, bound or snap to them. PrepareObject evaluates a node's
 * object and sets the window's material, render limits and transform, so it must come before
 * anything drawn or tested in the object's space. A GeomObject then does the work itself, and any
 * other object goes through its render mesh. Bones and controllers add their own drawing and hits.
 */
#include "host/app/viewport/node_display.h"

#include <algorithm>
#include <optional>

#include "host/app/viewport/view_colors.h"
#include "host/app/viewport/viewport_widget.h"

namespace vantor::app {
namespace {

// The node that this viewport looks through is left out, or its object would be drawn around the
// eye.
bool ShowsObject(const Node& node, const ViewportWidget& viewport) {
  return node.GetDisplayMode() != DisplayMode::kBone && &node != viewport.CameraNode();
}

// Tests for hidden nodes itself, because DrawBones asks about children that the callers' loops
// have not filtered.
bool ShowsBones(const Node& node) {
  return !node.IsHidden() && node.GetDisplayMode() != DisplayMode::kObject;
}

/// Sets the window up for the node's object, which it returns.
Object& PrepareObject(Node& node, TimeValue t, ViewportWidget& viewport) {
  Object& object = node.EvalObject(t);
  SoftwareWindow& window = viewport.Graphics();
  window.SetMaterial({node.IsFrozen() ? kFrozenColor : node.WireColor(), node.Selected()});
  // Limits of 0 give wire, which an object that is not renderable keeps even in a shaded view.
  window.SetRenderLimits(viewport.IsShaded() && object.IsRenderable() ? kRenderShaded : 0);
  window.SetTransform(node.GetObjectTM(t));
  return object;
}

void DrawObject(Node& node, TimeValue t, ViewportWidget& viewport) {
  Object& object = PrepareObject(node, t, viewport);
  if (auto* own = dynamic_cast<GeomObject*>(&object)) return own->DisplayMesh(t, node, viewport);
  viewport.Graphics().DrawMesh(object.GetRenderMesh(t));
}

// Only a click on a renderable object switches to shaded limits. A rectangle keeps the limits that
// PrepareObject set, and so does an object that is not renderable.
bool HitsObject(Node& node, TimeValue t, ViewportWidget& viewport, const HitRegion& region) {
  Object& object = PrepareObject(node, t, viewport);
  SoftwareWindow& window = viewport.Graphics();
  // A wire mesh is picked by its faces too: nobody aims for an edge.
  if (object.IsRenderable() && region.type == HitType::kPoint)
    window.SetRenderLimits(kRenderShaded);
  if (auto* own = dynamic_cast<GeomObject*>(&object)) {
    return own->HitTestMesh(t, node, region, {}, viewport);
  }
  return HitTestMesh(window, object.GetRenderMesh(t), region);
}

void DrawBones(Node& node, TimeValue t, SoftwareWindow& window) {
  const Point3 joint = node.GetNodeTM(t).Translation();
  // The joints are world positions, so the object's transform must not apply to them.
  window.SetTransform({});
  window.SetLineStyle({.color = node.Selected() ? kSelectionColor : node.WireColor(), .width = 2});
  // A bone belongs to the parent: it runs from the parent's joint to the child's in the parent's
  // colour, and is left out if the child shows no bones.
  for (Node* child : node.Children()) {
    if (ShowsBones(*child)) window.Line(joint, child->GetNodeTM(t).Translation());
  }
  window.SetLineStyle({.color = node.Selected() ? kSelectionColor : node.WireColor(), .width = 1});
  window.Marker(joint, MarkerKind::kPlus);
}

/// The least distance at which the node's object, its bones or its controller's drawing is hit.
std::optional<float> HitDistance(Node& node, TimeValue t, ViewportWidget& viewport,
                                 const HitRegion& region) {
  SoftwareWindow& window = viewport.Graphics();
  std::vector<float> distances;
  if (ShowsObject(node, viewport) && HitsObject(node, t, viewport, region)) {
    // Read straight after the object's own test, before the bones are tested on the same window.
    distances.push_back(window.HitDistance());
  }
  if (ShowsBones(node) && PickScope(window, region).Hits([&] { DrawBones(node, t, window); })) {
    distances.push_back(window.HitDistance());
  }
  // The controller reports through the viewport's list of hits rather than the window, so the list
  // is taken straight afterwards.
  node.GetController().HitTestViewport(t, node, region, {}, viewport);
  for (const HitRecord& hit : viewport.TakeHits()) distances.push_back(hit.distance);
  if (distances.empty()) return {};
  return std::ranges::min(distances);
}

}  // namespace

void DrawNodes(Scene& scene, ViewportWidget& viewport) {
  const TimeValue t = scene.timeline.time;
  for (Node* node : scene.Nodes()) {
    if (node->IsHidden()) continue;
    if (ShowsObject(*node, viewport)) DrawObject(*node, t, viewport);
    if (ShowsBones(*node)) DrawBones(*node, t, viewport.Graphics());
    // Puts back the default style, so that a controller does not inherit the one DrawBones left.
    viewport.Graphics().SetLineStyle({});
    node->GetController().DisplayInViewport(t, *node, viewport);
  }
}

std::vector<HitRecord> HitNodes(Scene& scene, ViewportWidget& viewport, const HitRegion& region,
                                PickFlags flags) {
  std::vector<HitRecord> hits;
  // Drops hits left from earlier, which HitDistance would otherwise count for the first node
  // tested.
  viewport.TakeHits();
  for (Node* node : scene.Nodes()) {
    if (node->IsHidden() || node->IsFrozen() || !TakesPart(flags, node->Selected())) continue;
    const auto distance = HitDistance(*node, scene.timeline.time, viewport, region);
    if (!distance) continue;
    hits.push_back({.node = node, .distance = *distance});
    // Stops at the first node hit in scene order, which need not be the nearest.
    if (flags.Has(PickFlag::kFirstHit)) break;
  }
  // Only a click is sorted by distance; a rectangle's hits stay in scene order. The sort is
  // stable, so nodes at equal distances keep that order too.
  if (region.type == HitType::kPoint) std::ranges::stable_sort(hits, {}, &HitRecord::distance);
  return hits;
}

Box3 BoundsOf(std::span<Node* const> nodes, TimeValue t, Viewport& viewport) {
  Box3 box;
  for (Node* node : nodes) {
    box += node->GetController().ViewportBoundBox(t, *node, viewport);
    if (node->IsHidden()) continue;
    Object& object = node->EvalObject(t);
    auto* own = dynamic_cast<GeomObject*>(&object);
    // A GeomObject gives its box in the world. Any other is handed the object's transform to
    // measure with.
    box += own ? own->WorldBoundBox(t, *node) : object.GetDeformBBox(t, node->GetObjectTM(t));
  }
  return box;
}

SnapInfo SnapToNodes(Scene& scene, ViewportWidget& viewport, ViewPoint pixel) {
  const TimeValue t = scene.timeline.time;
  SnapInfo snap;
  for (Node* node : scene.Nodes()) {
    // Selected nodes are skipped, so a selection cannot snap to its own vertices. Frozen nodes
    // still take part.
    if (node->IsHidden() || node->Selected() || !ShowsObject(*node, viewport)) continue;
    Object& object = PrepareObject(*node, t, viewport);
    if (!object.IsRenderable()) continue;
    if (auto* own = dynamic_cast<GeomObject*>(&object)) {
      // The same `snap` goes from node to node, so that a later node competes with the best found
      // so far.
      own->SnapMesh(t, *node, snap, pixel, viewport);
    } else {
      viewport.SnapToMesh(object.GetRenderMesh(t), pixel, snap);
    }
  }
  return snap;
}

}  // namespace vantor::app
