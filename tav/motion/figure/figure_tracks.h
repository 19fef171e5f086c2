// Housekeeping over all the key tracks of a figure.

#pragma once

#include "tav/motion/figure/body_part.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Starts all eleven tracks afresh, also those of arms or a tail that the figure lacks.
void AniCreateTrackGraphs(FigureRecord& figure);

/// Removes every key. Footsteps, pivots and air periods stay.
void AniClearTracks(FigureRecord& figure);

/// Rounds the time of every key to a whole frame.
void AniSnapKeysToFrames(FigureRecord& figure);

/// Gives back the spare storage of one track; for `BodyPart::kFootsteps`, of the whole motion.
void AniCompactTrack(FigureRecord& figure, BodyPart part);

/// Flips quaternion keys so that every track turns the short way from key to key.
void AniFixAllQuatSigns(FigureRecord& figure);

}  // namespace vantor::tav
