// The footstep family: where and when each foot is put down, and for what size of figure.

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/family.h"
#include "tav/motion/files/time_records.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/footsteps/motion_fitting.h"

namespace vantor::tav {
namespace {

using enum MotionChunkId;

// A lower bound, since newer files add a placement matrix to each footstep. `ReadCount` uses it to
// refuse a count that the remaining data cannot hold, before anything is resized.
constexpr int kLeastStepValues = 5;

// Both a new STEPS and a new SCORE chunk empty these lists, so that nothing worked out from the
// former footsteps outlives them.
void ForgetDerived(FootstepSequence& steps) {
  steps.trans.clear();
  steps.feetKeys.clear();
  steps.stepRefs.clear();
}

/// Fresh footsteps, all keyed and none freeform unless a KEYFF chunk says otherwise.
void StartAnew(FootstepSequence& steps, int count) {
  FootResize(steps, 0);
  FootResize(steps, count);
  steps.keyed.SetAll();
  ForgetDerived(steps);
}

void StepsLayout(FieldIo auto io, FootstepSequence& steps) {
  if constexpr (io.kReading) {
    StartAnew(steps, io.stream.ReadCount(kLeastStepValues));
  } else {
    io(steps.Count());
  }
  for (Footstep& step : steps.footsteps) {
    io(step.loc, step.dir);
    if (io.Since(kVersionWithPlacements)) {
      io(step.placement);
      io.stream.Require(IsFootprintRotation(step.placement));
    }
  }
}

void ScoresLayout(FieldIo auto io, FootstepSequence& steps) {
  if (io.kReading) ForgetDerived(steps);
  for (const int side : kSides) {
    io.Label(side == kRight ? "RLEG" : "LLEG");
    io.Record(ReadLegScore, WriteLegScore, steps.score[side]);
  }
}

void ScaleLayout(FieldIo auto io, FootstepSequence& steps) {
  // An older file has no such value here, and reading one would shift all that follow, so
  // `refHeight` then stays as it was.
  if (io.Since(kVersionWithStepHeight)) io(steps.refHeight);
  io(steps.refLegLength, steps.refHipHalfWidth, steps.gravity);
}

// The chunk holds no count but relies on STEPS having set the number of footsteps. The bits pass
// through local bools, so writing sets each back to the value it had.
void BitsLayout(FieldIo auto io, FootstepSequence& steps) {
  int reserved = 0;
  io(reserved);
  for (int step = 0; step < steps.Count(); ++step) {
    bool keyed = steps.keyed[step], freeform = steps.freeform[step];
    io(keyed, freeform);
    steps.keyed.Set(step, keyed);
    steps.freeform.Set(step, freeform);
  }
}

void Rebuild(FigureRecord& figure) {
  FootstepSequence& steps = figure.steps;
  FootRebuildStepIndex(steps);  // First: the rest find a footstep's contact through it.
  FootUpdateFreeformSpans(steps);
  FootSnapToFrames(steps);
  FootWrapHeadings(steps);
  FootComputeGait(steps);
  steps.footprintSize = AniFootprintSize(figure);
  steps.startSelected.ClearAll();
  steps.endSelected.ClearAll();
  FootSetEndFrame(steps, figure);
}

void Layout(FieldIo auto io, FigureRecord& figure, MotionChunkId id) {
  switch (id) {
    case STEPS:
      return StepsLayout(io, figure.steps);
    case SCORE:
      return ScoresLayout(io, figure.steps);
    case SCALE:
      return ScaleLayout(io, figure.steps);
    case KEYFF:
      return BitsLayout(io, figure.steps);
    default:
      // END carries no values. `Require` is also false after an earlier failure, so `Rebuild` does
      // not run on a half-read load, even if its scores happen to agree.
      if (io.kReading && io.stream.Require(FootScoresConsistent(figure.steps))) Rebuild(figure);
  }
}

// KEYFF must follow STEPS, which resets its bits and sets how many there are. END comes last, as
// it rebuilds from the rest.
constexpr MotionChunkId kIds[] = {STEPS, SCORE, SCALE, KEYFF, END};
constexpr ChunkFamily kFamily{kIds, Layout, Layout};

}  // namespace

ChunkReadResult ReadFootstepChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id) {
  return kFamily.Read(stream, figure, id);
}

// The figure is not const because one layout serves both directions.
void WriteFootstepChunks(MotionStream& stream, FigureRecord& figure) {
  kFamily.Write(stream, figure);
}

}  // namespace vantor::tav
