// What the drawing and picking of links and points exchange with the modifier and the editor.

#pragma once

#include <forward_list>
#include <functional>
#include <span>

#include "host/geom/point3.h"
#include "host/scene/picking.h"
#include "host/ui/graphics_window.h"
#include "skin/deform/attach/vertex_attachment.h"

namespace vantor::carnelle {

/// Draws open lines into a viewport.
class LinkDrawCallback {
 public:
  explicit LinkDrawCallback(GraphicsWindow& window) : window_(window) {}

  void PolyLine(std::span<const Point3> points) { window_.Polyline(points); }

  void SetLineColor(Color color) { window_.SetLineColor(color); }

 private:
  GraphicsWindow& window_;
};

/// The editor's radius at an angle and u, for the base distance in the query.
using RadiusRule = std::function<float(const VertexAttachment& query)>;

/// The joints that `Link::DrawProfile` ties its line to.
enum class ProfileEnd { kFromStart = 1, kToEnd = 2 };

/// A link (by table index) or a point that was hit, and its distance as the window reports it.
struct SkinHit {
  float distance = 0.0f;
  int index = 0;
};

/// The latest hit comes first.
using SkinHitList = std::forward_list<SkinHit>;

/// Tests what `draw(index)` draws for each index below `count` that takes part in the pick, and
/// records the hits. True when there was one.
bool HitTestEach(GraphicsWindow& window, int count, SkinHitList& hits, PickFlags flags,
                 const auto& isSelected, const auto& draw) {
  bool anyHit = false;
  for (int index = 0; index < count; ++index) {
    if (!TakesPart(flags, isSelected(index))) continue;
    window.ClearHitCode();
    draw(index);
    if (!window.CheckHitCode()) continue;
    hits.push_front({window.HitDistance(), index});
    anyHit = true;
    if (flags.Has(PickFlag::kFirstHit)) break;
  }
  return anyHit;
}

}  // namespace vantor::carnelle
