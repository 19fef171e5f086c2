/*
 * Defines the shared figure records and empties them by assigning a fresh record to each, so their
 * addresses stay valid.
 */
#include "tav/motion/figure/scratch_figures.h"

namespace vantor::tav {

FigureRecord WorkFigure;
FigureRecord SpliceFigure;
FigureRecord RecomputeBackupFigure;
FigureRecord TrackClipFigure;
FigureRecord StepClipFigure;
FigureRecord StepTailFigure;
FigureRecord StepPasteFigure;
FigureRecord SwapFigure;
FigureRecord PostureClipFigure;

void ResetScratchFigures() {
  // A figure added above must join this list, or it keeps its contents through a reset.
  for (FigureRecord* figure :
       {&WorkFigure, &SpliceFigure, &RecomputeBackupFigure, &TrackClipFigure, &StepClipFigure,
        &StepTailFigure, &StepPasteFigure, &SwapFigure, &PostureClipFigure}) {
    *figure = FigureRecord();
  }
}

}  // namespace vantor::tav
