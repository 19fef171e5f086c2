// The chunks that figure, footstep and motion files are made of (see docs/file-formats.md).
//
// Chunks come in families, each closed by an empty end chunk. The numbers are in users' files and
// never change.
#pragma once

#include <cstdint>

namespace vantor::tav {

enum class MotionChunkId : std::uint16_t {
  kNone = 0,  ///< What a failed read, or a word that is no id, gives.

  MF_VERSION = 400,

  // Structure: which parts the figure has, and how long they are.
  MF_STRUCT_COUNTS = 10,
  MF_STRUCT_SPINE = 11,
  MF_STRUCT_BODY = 12,
  MF_STRUCT_NECK = 13,
  MF_STRUCT_TAIL = 14,
  MF_STRUCT_LEGS = 15,
  MF_STRUCT_ARMS = 16,
  MF_STRUCT_SCALE = 18,
  MF_STRUCT_END = 17,

  // Dimensions: how thick the parts are.
  MF_DIM_NECK = 501,
  MF_DIM_SPINE = 503,
  MF_DIM_TAIL = 504,
  MF_DIM_ARMS = 506,
  MF_DIM_LEGS = 505,
  MF_DIM_BODY = 500,
  MF_DIM_END = 507,

  // The figure-mode pose.
  MF_POSE_HEAD = 100,
  MF_POSE_NECK = 101,
  MF_POSE_BODY = 108,
  MF_POSE_PELVIS = 102,
  MF_POSE_SPINE = 103,
  MF_POSE_TAIL = 104,
  MF_POSE_LEGS = 105,
  MF_POSE_ARMS = 106,
  MF_POSE_END = 107,

  // Footsteps. Text files spell these five as words.
  STEPS = 200,
  SCORE = 201,
  SCALE = 202,
  KEYFF = 204,
  END = 203,

  // Key tracks: each list of keys is followed by its timing graph.
  MF_HORIZ_KEYS = 300,
  MF_HORIZ_GRAPH = 301,
  MF_BODYROT_KEYS = 302,
  MF_BODYROT_GRAPH = 303,
  MF_LEGDIST_KEYS = 304,
  MF_LEGDIST_GRAPH = 305,
  MF_PELVIS_KEYS = 306,
  MF_PELVIS_GRAPH = 307,
  MF_ARM0_KEYS = 308,
  MF_ARM0_GRAPH = 309,
  MF_ARM1_KEYS = 310,
  MF_ARM1_GRAPH = 311,
  MF_LEG0_KEYS = 312,
  MF_LEG0_GRAPH = 313,
  MF_LEG1_KEYS = 314,
  MF_LEG1_GRAPH = 315,
  MF_SPINE_KEYS = 316,
  MF_SPINE_GRAPH = 317,
  MF_TAIL_KEYS = 322,
  MF_TAIL_GRAPH = 323,
  MF_HEAD_KEYS = 318,
  MF_HEAD_GRAPH = 319,
  MF_PIVOTS = 320,
  MF_STEP_EXTRA = 324,
  MF_MOTION_END = 321,
};

}  // namespace vantor::tav
