// The key-track family: every track's keys and times, the feet's pivots and the step snapshot.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/files/body_records.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/consistency.h"
#include "tav/motion/files/family.h"
#include "tav/motion/files/limb_records.h"
#include "tav/motion/files/time_records.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/motion/footsteps/path_shaping.h"
#include "tav/motion/limbs/chain_io.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/motion/synthesis/trans_keys.h"
#include "tav/motion/tracks/body_heading.h"

namespace vantor::tav {
namespace {

using enum MotionChunkId;

constexpr int kStepRefValues = 9;

/// Clips move pivots in time, so their times are bounded as those of keys are.
bool IsInTime(const Pivot& pivot) { return std::abs(pivot.frame) <= kLatestStoredTime; }

void GraphLayout(FieldIo auto io, TimingGraph& graph) {
  io.Record(ReadTimingGraph, WriteTimingGraph, graph);
  // A key parameter is used as an index, so the file's is not trusted. The horizontal path, whose
  // parameters are lengths, measures them again at the end.
  if (io.kReading) RenumberGraph(graph);
}

void LimbLayout(FieldIo auto io, LimbRecord& limb) {
  io.Record(ReadLimbPath, WriteLimbPath, limb.path, limb.ikLinks);
}

void SnapshotLayout(FieldIo auto io, FigureRecord& figure) {
  std::vector<StepRef>& refs = figure.steps.stepRefs;
  if (!io.kReading) AniSnapshotSteps(figure);
  io.Count(refs, kStepRefValues);
  for (StepRef& ref : refs) io(ref.bodyPoint, ref.position, ref.heading);
  if (!io.stream.Require(std::ssize(refs) == figure.steps.Count())) refs.clear();
}

// clang-format off
void Layout(FieldIo auto io, FigureRecord& figure, MotionChunkId id) {
  switch (id) {
    case MF_HORIZ_KEYS:   return io.Record(ReadHorizontalPath, WriteHorizontalPath, figure.path);
    case MF_BODYROT_KEYS: return io.Record(ReadBodyRotPath, WriteBodyRotPath, figure.rotPath);
    case MF_PELVIS_KEYS:  return io.Record(ReadFloatPath, WriteFloatPath, figure.pelvisPath);
    case MF_SPINE_KEYS:   return io.Record(ReadChainPath, WriteChainPath, figure.spine);
    case MF_TAIL_KEYS:    return io.Record(ReadChainPath, WriteChainPath, figure.tail);
    case MF_ARM0_KEYS:    return LimbLayout(io, figure.arm[kRight]);
    case MF_ARM1_KEYS:    return LimbLayout(io, figure.arm[kLeft]);
    case MF_LEG0_KEYS:    return LimbLayout(io, figure.leg[kRight]);
    case MF_LEG1_KEYS:    return LimbLayout(io, figure.leg[kLeft]);
    case MF_HEAD_KEYS:
      return io.Record(ReadHeadPath, WriteHeadPath, figure.headPath, figure.neck.valueCount);
    case MF_LEGDIST_KEYS:
      for (int leg : kSides) io.Record(ReadLegDistPath, WriteLegDistPath, figure.legdistPath, leg);
      return;

    case MF_HORIZ_GRAPH:   return GraphLayout(io, figure.path.graph);
    case MF_BODYROT_GRAPH: return GraphLayout(io, figure.rotPath.graph);
    case MF_PELVIS_GRAPH:  return GraphLayout(io, figure.pelvisPath.graph);
    case MF_SPINE_GRAPH:   return GraphLayout(io, figure.spine.path.graph);
    case MF_TAIL_GRAPH:    return GraphLayout(io, figure.tail.path.graph);
    case MF_ARM0_GRAPH:    return GraphLayout(io, figure.arm[kRight].path.graph);
    case MF_ARM1_GRAPH:    return GraphLayout(io, figure.arm[kLeft].path.graph);
    case MF_LEG0_GRAPH:    return GraphLayout(io, figure.leg[kRight].path.graph);
    case MF_LEG1_GRAPH:    return GraphLayout(io, figure.leg[kLeft].path.graph);
    case MF_HEAD_GRAPH:    return GraphLayout(io, figure.headPath.graph);
    case MF_LEGDIST_GRAPH: return GraphLayout(io, figure.legdistPath.graph);

    case MF_PIVOTS:
      for (LimbRecord& leg : figure.leg) {
        io.Record(ReadPivotPath, WritePivotPath, leg.end.pivots);
        io.stream.Require(std::ranges::all_of(leg.end.pivots, IsInTime));
      }
      return;
    case MF_STEP_EXTRA: return SnapshotLayout(io, figure);
    default:            return;
  }
}
// clang-format on

void ReadTrack(FieldReader io, FigureRecord& figure, MotionChunkId id) {
  // The first chunk of a motion: if the file brings no tail keys, the tail is to have none.
  if (id == MF_HORIZ_KEYS && figure.hasTail) figure.tail.path.Clear();
  if (id == MF_LEGDIST_KEYS) figure.airPeriods = {};  // They point into those keys.
  if (FigureHasChunk(figure, id)) return Layout(io, figure, id);
  FigureRecord dropped;  // Chunks have no length: the only way past one is through it.
  Layout(io, dropped, id);
}

/// A swing's shape is kept in leg lengths, so it is measured with the legs that it was made for.
void MeasureSwings(FigureRecord& figure, float legLength) {
  const std::array own{figure.leg[kRight].limbLength, figure.leg[kLeft].limbLength};
  for (const int side : kSides) {
    const bool known = legLength > 0 && IsUsableReference(legLength, own[side]);
    figure.leg[side].limbLength = known ? legLength : own[side];
  }
  AutoSetTransKeys(figure);
  for (const int side : kSides) figure.leg[side].limbLength = own[side];
}

void Rebuild(FigureRecord& figure, float legLength) {
  AniSnapKeysToFrames(figure);
  RebuildHorizontalPath(figure.path);
  AniBuildAirPeriods(figure);
  AniFixAllQuatSigns(figure);
  MarkHorizontalKeysForward(figure.path, figure.rotPath);
  MeasureSwings(figure, legLength);
  for (const int side : kSides) {
    LimbRecomputeKeyPositions(figure.arm[side]);
    LimbRecomputeKeyPositions(figure.leg[side]);
  }
  AutoStoreSwivelAngles(figure);
}

constexpr MotionChunkId kIds[] = {
    MF_HORIZ_KEYS,    MF_HORIZ_GRAPH, MF_BODYROT_KEYS, MF_BODYROT_GRAPH, MF_LEGDIST_KEYS,
    MF_LEGDIST_GRAPH, MF_PELVIS_KEYS, MF_PELVIS_GRAPH, MF_ARM0_KEYS,     MF_ARM0_GRAPH,
    MF_ARM1_KEYS,     MF_ARM1_GRAPH,  MF_LEG0_KEYS,    MF_LEG0_GRAPH,    MF_LEG1_KEYS,
    MF_LEG1_GRAPH,    MF_SPINE_KEYS,  MF_SPINE_GRAPH,  MF_TAIL_KEYS,     MF_TAIL_GRAPH,
    MF_HEAD_KEYS,     MF_HEAD_GRAPH,  MF_PIVOTS,       MF_STEP_EXTRA,    MF_MOTION_END};
constexpr ChunkFamily kFamily{kIds, ReadTrack, Layout};

}  // namespace

ChunkReadResult ReadMotionChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id,
                                float legLength) {
  if (id == MF_MOTION_END && stream.Require(TracksAreTimed(figure) && FootstepsAreReady(figure))) {
    Rebuild(figure, legLength);
  }
  return kFamily.Read(stream, figure, id);
}

void WriteMotionChunks(MotionStream& stream, FigureRecord& figure) {
  kFamily.Write(stream, figure);
}

}  // namespace vantor::tav
