// Whether the pieces of a motion, which a file holds in separate chunks, belong together.
#pragma once

namespace vantor::tav {

struct FigureRecord;

/// Every key has its time, every footstep its contact, and what is derived from them is in step:
/// the figure is safe to evaluate and edit.
[[nodiscard]] bool MotionIsConsistent(const FigureRecord& figure);

/// Whether each track has as many times as keys.
[[nodiscard]] bool TracksAreTimed(const FigureRecord& figure);

/// Whether footsteps and contacts point at each other, and a keyed sequence has its gait.
[[nodiscard]] bool FootstepsAreReady(const FigureRecord& figure);

/// Removes all keys and footsteps, and with them whatever a failed load left half read.
void DiscardMotion(FigureRecord& figure);

}  // namespace vantor::tav
