// Drawing the links and points in the viewports, and finding those under the mouse.

#include "host/ui/viewport.h"
#include "skin/deform/math/strip_scale.h"
#include "skin/modifier/editor_observer.h"
#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {

// Factors apply from left to right. With translations only, a root that has moved 3 along x since
// `rootTM` and an object that has moved 5 since its `objectTM` give -3 + 5, a shift of 2. Scale is
// stripped from the root's present pose before it is inverted. The call also stores the object's
// present transform in `context`, although the method is const.
Matrix3 SkinMod::DisplayTM(TimeValue t, ModContext& context, Node& node) const {
  context.transform = node.GetObjectTM(t);
  const AttachmentSet* set = SetOf(context);
  const Matrix3 objectMotion = set ? Inverse(set->objectTM) * *context.transform : Matrix3{};
  Node* root = linkTree ? linkTree->root->node : nullptr;
  if (!root) return objectMotion;
  return Inverse(StripScale(root->GetNodeTM(t))) * linkTree->rootTM * objectMotion;
}

void SkinMod::ViewportDisplay(TimeValue t, Node& node, Viewport& viewport, ModContext& context) {
  if (!linkTree) return;
  GraphicsWindow& window = viewport.Graphics();
  window.SetTransform(DisplayTM(t, context, node));
  if (displayFlags.Has(DisplayFlag::kLinks)) {
    linkTree->display(window, hitLevel == SkinLevel::kLinks || subObjectLevel == SkinLevel::kLinks);
  }
  // The links above are drawn even for an object that is not attached yet; what follows needs a
  // set that matches the tree.
  if (!IsAttached(context)) return;
  if (vertexLevelOpen && node.Selected()) {
    window.SetTransform(node.GetObjectTM(t));
    SetOf(context)->Display(window);
  } else if (EditorObserver* editor = Editor()) {
    // The overlay is drawn under the link transform set above, which only the point branch
    // replaces.
    LinkDrawCallback drawer(window);
    editor->DrawViewportOverlay(window, drawer);
  }
}

Box3 SkinMod::WorldBounds(TimeValue t, Node& node, ModContext& context) {
  if (!linkTree) return {};
  Box3 box = linkTree->box * DisplayTM(t, context, node);
  // The points' box is in object space, unlike the links' box, so each is brought to the world by
  // its own transform before they are joined.
  if (vertexLevelOpen && SetOf(context)) box += SetOf(context)->pointBox * node.GetObjectTM(t);
  return box;
}

bool SkinMod::ViewportHitTest(TimeValue t, Node& node, const HitRegion& region, PickFlags flags,
                              Viewport& viewport, ModContext& context) {
  // The tree and the set are used below without null checks of their own, on the strength of
  // `IsAttached`.
  if (hitLevel == SkinLevel::kObject || !IsAttached(context)) return false;
  GraphicsWindow& window = viewport.Graphics();
  const PickScope picking(window, region);
  SkinHitList hits;
  if (hitLevel == SkinLevel::kLinks) {
    // Both branches use the transforms of `ViewportDisplay`, so that a hit falls on what is drawn.
    window.SetTransform(DisplayTM(t, context, node));
    linkTree->hit_test(window, hits, flags);
  } else {
    window.SetTransform(node.GetObjectTM(t));
    SetOf(context)->HitTest(window, hits, flags);
  }
  // The logged index is a link or a point according to `hitLevel`, and `SelectSubObjects` reads it
  // back in the same way.
  for (const SkinHit& hit : hits) viewport.LogHit(node, &context, hit.index, hit.distance);
  return !hits.empty();
}

}  // namespace vantor::carnelle
