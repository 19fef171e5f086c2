// A point of a muscle's ring, attached both to the muscle's own link and to a second one.
//
// At rest the two attachments give the same point. As the links move apart, the way from the first
// to the second is measured as a bend, a twist and a stretch about the own link's curve.

#pragma once

#include <array>

#include "skin/deform/attach/vertex_attachment.h"

namespace vantor::carnelle {

class LinkTable;

struct MuscleTarget {
  std::array<VertexAttachment, 2> attach;  ///< On the own link, and on the second.
  int driver = 0;                          ///< The attachment that defines the point.

  float bend = 0.0f;     ///< Degrees towards the link's end.
  float twist = 0.0f;    ///< Degrees about the link.
  float stretch = 1.0f;  ///< Ratio of distances from the curve.

  float bendGain = 1.0f;
  float twistGain = 1.0f;
  float stretchGain = 1.0f;

  bool SpansTwoLinks() const { return attach[0].linkIndex != attach[1].linkIndex; }

  /// Measures the present pose. Neutral on a single link, and for a point on the curve itself.
  void Measure(const LinkTable& table);

  /// Derives the other attachment from the driver. Needs the rest pose.
  void Resync(const LinkTable& table);
};

}  // namespace vantor::carnelle
