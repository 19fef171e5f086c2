// The figures that all editing shares: clipboards, and work copies that outlive one call.
// Each user copies into them what it needs.

#pragma once

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

extern FigureRecord WorkFigure;             ///< Span operations, footstep creation, file reading.
extern FigureRecord SpliceFigure;           ///< Fresh motion on its way into a figure.
extern FigureRecord RecomputeBackupFigure;  ///< The figure as it was before motion was generated.
extern FigureRecord TrackClipFigure;        ///< The copied track.
extern FigureRecord StepClipFigure;         ///< The copied footsteps with their motion.
extern FigureRecord StepTailFigure;         ///< The footsteps after the point of a paste.
extern FigureRecord StepPasteFigure;        ///< The copied footsteps while they are being placed.
extern FigureRecord SwapFigure;             ///< The figure's own motion while the clip is shown.
extern FigureRecord PostureClipFigure;      ///< The copied posture.

/// Makes all nine empty records again.
void ResetScratchFigures();

}  // namespace vantor::tav
