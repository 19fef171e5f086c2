// A point of a muscle's ring, attached both to the muscle's own link and to a second one.
//
// The way from the first attachment's point to the second's is measured as a bend, a twist and a
// stretch about the own link's curve, and taken from the same measure at rest. Where the second
// link holds the point the two agree at rest; a point off its ends it can only hold at its nearer
// end, and then the two differ by what was measured at rest.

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

  /// The measures of the rest pose, from which `Measure` measures. Not stored: they are taken again
  /// whenever the targets are resynchronised or loaded.
  float restBend = 0.0f;
  float restTwist = 0.0f;
  float restStretch = 1.0f;

  bool SpansTwoLinks() const { return attach[0].linkIndex != attach[1].linkIndex; }

  /// Measures the present pose against the rest pose. Neutral on a single link, for a point on the
  /// curve itself, and at rest.
  void Measure(const LinkTable& table);

  /// Takes the present pose, which has to be the rest pose, as the one measured from.
  void MeasureRest(const LinkTable& table);

  /// Derives the other attachment from the driver, then measures the rest. Needs the rest pose.
  void Resync(const LinkTable& table);
};

}  // namespace vantor::carnelle
