// Between the posture shown in figure mode and the stored pose that motion is laid over.
//
// In figure mode a chain's current values are its posture; outside it they are offsets from the
// stored ones. The body's position is that of the centre of mass, so a spine that leans shifts it:
// the stored pose keeps only what is left of the pelvis offset, in the body's own axes.
#pragma once

namespace vantor::tav {

struct ChainRecord;
struct FigureRecord;

/// On leaving figure mode: the posture becomes the stored pose, and the offsets zero. `bodyMoved`
/// says whether that changed the body offset.
void StoreFigurePose(FigureRecord& figure, bool& bodyMoved);

/// On entering figure mode: the stored pose becomes the posture.
void ApplyFigurePose(FigureRecord& figure);

/// Zeroes the current values in use.
void ClearChainOffsets(ChainRecord& chain);

}  // namespace vantor::tav
