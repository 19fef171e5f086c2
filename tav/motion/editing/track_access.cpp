/*
 * Finds the limb record or timing graph behind a body part in const members, which the non-const
 * overloads reuse through a cast. The cast is valid because those overloads start from a non-const
 * figure.
 */
#include "tav/motion/editing/track_access.h"

#include <utility>

namespace vantor::tav {

const LimbRecord* FigureRecord::TrackLimb(BodyPart track) const {
  if (!IsLimbPart(track)) return nullptr;
  return &(IsArmPart(track) ? arm : leg)[PartSide(track)];
}

LimbRecord* FigureRecord::TrackLimb(BodyPart track) {
  return const_cast<LimbRecord*>(std::as_const(*this).TrackLimb(track));
}

const TimingGraph* FigureRecord::TrackGraph(BodyPart track) const {
  const TimingGraph* graph = nullptr;
  // The visitor is not called for a part without a track, and the result is then null.
  VisitTrack(*this, track, [&](const auto& list, const auto&) { graph = &list.graph; });
  return graph;
}

TimingGraph* FigureRecord::TrackGraph(BodyPart track) {
  return const_cast<TimingGraph*>(std::as_const(*this).TrackGraph(track));
}

}  // namespace vantor::tav
