// From a body part's code to the key list that animates it.
#pragma once

#include "tav/motion/figure/body_part.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Calls `visit(list, current)` with the track's key list and the figure's current value for it.
/// Nothing is called for the footsteps or a marker. `Figure` is FigureRecord, const or not.
template <class Figure, class Visitor>
void VisitTrack(Figure& figure, BodyPart track, Visitor visit) {
  if (auto* limb = figure.TrackLimb(track)) return visit(limb->path, limb->curpos);
  switch (track) {
    case BodyPart::kSpine:
      return visit(figure.spine.path, figure.spine.values);
    case BodyPart::kTail:
      return visit(figure.tail.path, figure.tail.values);
    case BodyPart::kHead:
    case BodyPart::kNeck:
      return visit(figure.headPath, figure.headKey);
    case BodyPart::kPelvis:
      return visit(figure.pelvisPath, figure.pelvisAngle);
    case BodyPart::kVertical:
      return visit(figure.legdistPath, figure.legdistKey);
    case BodyPart::kHorizontal:
      return visit(figure.path, figure.horizKey);
    case BodyPart::kTurning:
      return visit(figure.rotPath, figure.rotKey);
    default:
      return;
  }
}

}  // namespace vantor::tav
