/*
 * Reads and writes times so that memory holds ticks even where an older file counts frames. The
 * layouts are shared by both directions and check times in the file's own unit; the readers
 * convert afterwards. `MotionFileVersion` decides the unit and the fields present, so it must be
 * right before any call here.
 */
#include "tav/motion/files/time_records.h"

#include <string>

#include "tav/motion/files/fields.h"
#include "tav/motion/files/file_version.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

// The frame, `u`, four handle coordinates and the lock. The step fraction is not counted, because
// older files lack it.
constexpr int kLeastPointValues = 7;
constexpr int kContactValues = 3;

int TicksPerStoredUnit() {
  return MotionFileVersion >= kVersionWithTicks ? 1 : kNominalTicksPerFrame;
}

void TimeField(FieldIo auto io, auto& time) {
  // The limit shrinks with the unit, so that a time which passes still fits after conversion. At
  // 160 ticks to a frame, for example, the limit would be 1677721 frames, or 268435360 ticks, just
  // under 1 << 28.
  const int latest = kLatestStoredTime / TicksPerStoredUnit();
  io.Within(time, -latest, latest);
}

void PointLayout(FieldIo auto io, auto&& point) {
  TimeField(io, point.frame);
  io(point.u, point.prv.x, point.prv.y, point.nxt.x, point.nxt.y, point.locked);
  if (io.Since(kVersionWithStepSnapshot)) io(point.stepFraction);
}

void ContactLayout(FieldIo auto io, auto& contact, int index) {
  io.Label("step" + std::to_string(index));
  TimeField(io, contact.time);
  TimeField(io, contact.dur);
  io(contact.locindex);
}

}  // namespace

void ReadTimingGraph(TimingGraph& graph, MotionStream& stream) {
  const FieldReader io{stream};
  InitTimingGraph(graph);
  io.Count(graph.EditPoints(), kLeastPointValues);
  for (GraphPoint& point : graph.EditPoints()) PointLayout(io, point);
  if (io.Since(kVersionWithTicks)) {
    ComputeGraphHandles(graph);
  } else {
    GraphFramesToTicks(graph);
  }
}

void WriteTimingGraph(const TimingGraph& graph, MotionStream& stream) {
  stream.WriteInt(graph.Count());
  for (int i = 0; i < graph.Count(); ++i) PointLayout(FieldWriter{stream}, graph.Point(i));
}

void GraphFramesToTicks(TimingGraph& graph) {
  for (GraphPoint& point : graph.EditPoints()) point.frame *= kNominalTicksPerFrame;
  // Handles are computed after the loop, when all frames are in ticks.
  ComputeGraphHandles(graph);
}

TimeValue ReadFootstepInterval(FootstepInterval& contact, MotionStream& stream) {
  ContactLayout(FieldReader{stream}, contact, 0);
  // In a file that already holds ticks the factor is 1, so both lines change nothing.
  contact.time *= TicksPerStoredUnit();
  contact.dur *= TicksPerStoredUnit();
  return contact.End();
}

void ReadLegScore(LegScore& score, MotionStream& stream) {
  FieldReader{stream}.Count(score, kContactValues);
  for (FootstepInterval& contact : score) ReadFootstepInterval(contact, stream);
}

void WriteLegScore(const LegScore& score, MotionStream& stream) {
  const FieldWriter io{stream};
  io.Count(score, kContactValues);
  for (int index = 0; const FootstepInterval& contact : score) ContactLayout(io, contact, index++);
}

}  // namespace vantor::tav
