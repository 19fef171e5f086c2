// A copied stretch of a body part's track.
//
// The clip names the stretch and the part; the keys stay in `TrackClipFigure`, which holds the
// whole figure as it was copied. So only the latest copy can be pasted.
#pragma once

#include "host/scene/track.h"
#include "tav/motion/figure/body_part.h"

namespace vantor::tav {

class TrackClip final : public TrackClipBase {
 public:
  TrackClip(Interval copied, Class_ID classId, SuperClassId superClassId, BodyPart part)
      : TrackClipBase(copied), classId_(classId), superClassId_(superClassId), part_(part) {}

  SuperClassId SuperClassID() const override { return superClassId_; }
  Class_ID ClassID() const override { return classId_; }
  BodyPart Part() const { return part_; }

 private:
  Class_ID classId_;
  SuperClassId superClassId_;
  BodyPart part_;
};

/// Ticks in an interval, both ends counted.
constexpr TimeValue SpanLength(Interval span) { return span.end - span.start + 1; }

/// The keys of a part fit where those of the same side's arm or leg were copied, or its own.
bool CanTakeKeysOf(BodyPart target, BodyPart source);

/// What a paste covers: the target, each end left out unless its flag says otherwise. Empty when
/// nothing is left.
Interval PasteTarget(Interval span, Flags<PasteFlag> flags);

}  // namespace vantor::tav
