// The pose family: the stored pose, over which every motion is laid.

#include <span>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/body_records.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/family.h"
#include "tav/motion/files/figure_pose.h"
#include "tav/motion/files/limb_records.h"
#include "tav/motion/limbs/chain_io.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

using enum MotionChunkId;

// The value count handed along is the one that the structure family reads in `LengthsLayout`, so a
// figure's structure has to be in place before its pose is read.
void ChainLayout(FieldIo auto io, ChainRecord& chain) {
  io.Record(ReadChainValues, WriteChainValues, chain.storedValues, chain.valueCount);
}

void LimbsLayout(FieldIo auto io, std::span<LimbRecord> limbs) {
  for (LimbRecord& limb : limbs)
    io.Record(ReadLimbKey, WriteLimbKey, limb.storedPose, limb.ikLinks);
}

// One description serves both directions: `io` reads or writes, and the order of the calls in a
// case is the order of the fields in the chunk. Changing that order changes the format.
// MF_POSE_END has no fields and falls to the default.
void Layout(FieldIo auto io, FigureRecord& figure, MotionChunkId id) {
  switch (id) {
    case MF_POSE_HEAD:
      return io.Record(HeadPathReadKey, HeadPathWriteKey, figure.headKeyStored,
                       figure.neck.valueCount);
    case MF_POSE_NECK:
      ChainLayout(io, figure.neck);
      return io(figure.bodyMatrix);
    case MF_POSE_BODY:
      io(figure.bodyOffset, figure.horizKeyStored.position);
      return io.Rotation(figure.rotKeyStored.quat);
    case MF_POSE_PELVIS:
      return io(figure.pelvisAngleStored);
    case MF_POSE_SPINE:
      return ChainLayout(io, figure.spine);
    case MF_POSE_TAIL:
      return ChainLayout(io, figure.tail);
    case MF_POSE_LEGS:
      return LimbsLayout(io, figure.Legs());
    case MF_POSE_ARMS:
      return LimbsLayout(io, figure.Arms());
    default:
      return;
  }
}

void ReadAndDerive(FieldReader io, FigureRecord& figure, MotionChunkId id) {
  Layout(io, figure, id);
  // After a failed read the fields may be half filled, so nothing is derived from them.
  if (!io.stream.CanRead()) return;
  switch (id) {
    case MF_POSE_NECK:  // All that a file without MF_POSE_BODY says of the body.
      figure.horizKeyStored.position = figure.bodyMatrix.Origin();
      return Mat4ToQuat(figure.bodyMatrix, figure.rotKeyStored.quat);
    case MF_POSE_TAIL:
      return AttachChain(figure, figure.tail);
    case MF_POSE_LEGS:
      // Whatever state the legs had before, they leave this chunk in `kTrans`.
      for (LimbRecord& leg : figure.Legs()) leg.storedPose.state = FootState::kTrans;
      return;
    case MF_POSE_ARMS:
      return AniUpdateClavicles(figure);
    // The end marker is the first point at which all parts of the pose have been read, so the
    // figure takes on the pose here and not chunk by chunk.
    case MF_POSE_END:
      return ApplyFigurePose(figure);
    default:
      return;
  }
}

// MF_POSE_NECK must stay ahead of MF_POSE_BODY. Reading the neck derives the body's position and
// rotation from its matrix, and the body chunk, where there is one, then replaces both with the
// stored values.
constexpr MotionChunkId kIds[] = {MF_POSE_HEAD,   MF_POSE_NECK,  MF_POSE_BODY,
                                  MF_POSE_PELVIS, MF_POSE_SPINE, MF_POSE_TAIL,
                                  MF_POSE_LEGS,   MF_POSE_ARMS,  MF_POSE_END};
constexpr ChunkFamily kFamily{kIds, ReadAndDerive, Layout};

}  // namespace

ChunkReadResult ReadPoseChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id) {
  return kFamily.Read(stream, figure, id);
}

// In figure mode the posture is stored first, so that the chunks hold what the figure shows now.
// Outside it the stored fields are written as they are. `bodyMoved` is there because the call
// needs it; its result plays no part in writing.
void WritePoseChunks(MotionStream& stream, FigureRecord& figure) {
  if (figure.mode) {
    bool bodyMoved = false;
    StoreFigurePose(figure, bodyMoved);
    ApplyFigurePose(figure);  // Storing zeroes the chains, but in figure mode they are the posture.
  }
  kFamily.Write(stream, figure);
}

}  // namespace vantor::tav
