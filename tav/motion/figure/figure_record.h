// The whole state of one two-legged figure: structure, current posture, key tracks and footsteps.
//
// A figure works in its own axes: y up, facing +x, with +z to its right. The point (x, y, z) is the
// host's (x, -z, y). Lengths are figure units, angles radians, times host ticks.
//
// Most values come in pairs. The current one is written by evaluation and editing; the stored one
// is the pose of figure mode. A record cannot be copied whole, because every kind of copy leaves
// something out: see `AniCopyFigure` and `AniCopyTracks`.

#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>

#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "tav/motion/figure/body_part.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/limbs/chain_record.h"
#include "tav/motion/limbs/limb_record.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/synthesis/air_periods.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/float_path.h"
#include "tav/motion/tracks/head_path.h"
#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/leg_dist_path.h"
#include "tav/motion/tracks/range_set.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// Masks of `FigureRecord::flags`.
enum FigureFlag : int {
  FIGF_DISPLAY1 = 1,  // The two display options of the body-part nodes.
  FIGF_DISPLAY2 = 2,
  FIGF_FINGERS = 16,  // Which nodes are shown.
  FIGF_TOES = 32,
  FIGF_FOOTSTEPS = 64,
  FIGF_NEW = 128,  // Set on every newly built figure.
};

/// Indices into `FigureRecord::headSize`; values 1 to 3 are the head's box.
inline constexpr int kHeadLift = 0;  ///< Gap above the spine when there is no neck.
inline constexpr int kHeadHeight =
    3;  ///< The side of the box that counts into the figure's height.

/// Index into `FigureRecord::pelvisSize`: each hip's distance from the centre line.
inline constexpr int kHipHalfWidth = 2;

struct FigureRecord {
  /// An empty record without limbs.
  FigureRecord() = default;

  /// An empty record to copy a figure into; `withLimbs` gives it two arms and two legs.
  explicit FigureRecord(bool withLimbs);

  /// A figure of `height`, standing on the host point (`x`, `y`, `z`) and turned by `heading` about
  /// the vertical. Legs have three links when `legLinks` is 3 and four otherwise.
  FigureRecord(float x, float y, float z, float height, float heading, int neckLinks,
               int spineLinks, int tailLinks, bool arms, int legLinks, int fingers, int toes,
               bool withReference);

  // Structure. Counts are held to what a record has room for, and an unknown side is ignored.

  /// Nodes of a part; for fingers and toes, of one digit. 0 for an absent part or a marker.
  int NumLinks(BodyPart part) const;
  int NumFingers(int side) const;
  int NumToes(int side) const;
  /// Digits of the hand or foot that a limb part ends in; 0 for other parts.
  int NumDigits(BodyPart part) const;
  float MinLegLength() const;

  /// Changes both arms (0 removes them), one leg, the spine, the tail (0 removes it) or the neck.
  void SetNumLinks(BodyPart part, int count);
  /// Every digit has three links, whatever `links` says.
  void SetNumFingers(int side, int count, int links);
  void SetNumToes(int side, int count, int links);
  void StructureNoop(int, int, int) {}

  /// The limbs that the figure has: both or none.
  std::span<LimbRecord> Legs() { return std::span(leg).first(numLegs); }
  std::span<LimbRecord> Arms() { return std::span(arm).first(numArms); }
  std::span<const LimbRecord> Legs() const { return std::span(leg).first(numLegs); }
  std::span<const LimbRecord> Arms() const { return std::span(arm).first(numArms); }

  // Transforms.

  /// Recomputes every frame and geometry matrix from the current posture.
  void UpdateTransforms();
  /// The geometry matrix of one link as last updated, in host axes. Digits count 3 links each.
  /// A link that the part cannot have leaves `tm` untouched; past a chain's fifth it is the
  /// identity.
  void PartTM(BodyPart part, int link, Matrix3& tm) const;

  // Tracks and keys.

  /// The limb that holds a part's keys; null for a part that is no limb.
  LimbRecord* TrackLimb(BodyPart track);
  const LimbRecord* TrackLimb(BodyPart track) const;
  /// The times of a part's keys; null for the footsteps and the markers.
  TimingGraph* TrackGraph(BodyPart track);
  const TimingGraph* TrackGraph(BodyPart track) const;
  /// Keys the current posture at `frame`, or removes an unlocked key there, and re-derives the
  /// motion that depends on it.
  void SetKey(BodyPart track, TimeValue frame, bool remove);

  // Motion from footsteps. Steps are indices into `steps`; -1 stands for all of them.

  /// Regenerates the reference copy from the footsteps.
  void UpdateReference();
  /// Records how far each body key lies from the reference motion.
  void StoreBodyKeyOffsets();
  /// Re-derives the body keys from those offsets after the footsteps changed.
  void ApplyBodyKeyOffsets();
  /// Refits the keys to footsteps `first..last`. Does nothing while a footstep has no keys.
  void RegenerateSteps(int first, int last, bool wholePivots);
  /// Re-times or replaces the motion of edited footsteps, then refits it.
  void UpdateEditedSteps(int first, int last);
  /// Discards every key and generates the whole motion anew.
  void RebuildFromFootsteps();

  // Files. `fit` scales loaded footsteps to this figure's proportions.

  [[nodiscard]] bool SaveFigureFile(const std::filesystem::path& file);
  [[nodiscard]] bool SaveFootstepFile(const std::filesystem::path& file);
  [[nodiscard]] bool SaveMotionFile(const std::filesystem::path& file);
  [[nodiscard]] bool SaveMotionTextFile(const std::filesystem::path& file);
  [[nodiscard]] bool LoadFigureFile(const std::filesystem::path& file, bool fit);
  [[nodiscard]] bool LoadFootstepFile(const std::filesystem::path& file, bool fit);
  [[nodiscard]] bool LoadMotionFile(const std::filesystem::path& file, bool fit);
  [[nodiscard]] bool LoadMotionTextFile(const std::filesystem::path& file, bool fit);
  [[nodiscard]] bool LoadMotionStub(const std::filesystem::path& file, bool fit);

  // Settings.
  bool mode = false;         ///< Figure mode: the structure and the stored pose are being edited.
  int flags = 0;             ///< `FigureFlag` masks.
  bool autoLegKeys = false;  ///< A rebuild ends by re-deriving every leg key from the legs' IK.
  float figureScale = 0;     ///< Balance: how far the hips give way to a leaning spine.
  float gravity = 0;

  // Structure and dimensions.
  int numLegs = 0;
  int numArms = 0;
  bool hasTail = false;
  std::array<LimbRecord, kSideCount> leg;
  std::array<LimbRecord, kSideCount> arm;  ///< Kept while the figure has no arms.
  ChainRecord spine;
  ChainRecord tail;
  ChainRecord neck;
  LimbLink head;  ///< `frame` in figure space; `world` the geometry matrix.
  std::array<float, 4> headSize{};
  std::array<float, 3> pelvisSize{};

  // The body: the root of all parts.
  Mat4 bodyMatrix;
  Vec4 pelvisOffset;    ///< From the body to its centre of mass, which the body path carries.
  Vec4 bodyOffset;      ///< The part of that offset that is set in figure mode.
  Vec4 bodyVelocity;    ///< Along the ground, at the evaluated frame.
  Vec4 headBaseOffset;  ///< From the spine's top to the head, when there is no neck.

  // Tracks, each with its current and its stored value. Limbs and chains hold their own.
  HorizontalPath path;
  HorizontalKey horizKey;
  HorizontalKey horizKeyStored;
  float pathU = 0;  ///< Key parameter of `path` at the evaluated frame.
  BodyRotPath rotPath;
  BodyRotKey rotKey;
  BodyRotKey rotKeyStored;
  float rotPathU = 0;
  LegDistPath legdistPath;
  LegDistKey legdistKey;
  FloatPath pelvisPath;
  float pelvisAngle = 0;
  float pelvisAngleStored = 0;
  HeadPath headPath;
  HeadPathKey headKey;
  HeadPathKey headKeyStored;

  // Footsteps and what is derived from them.
  FootstepSequence steps;
  TimeValue startFrame = 0;  ///< Of the first footstep.
  TimeValue endFrame = 0;    ///< Just past the motion.
  AirPeriodList airPeriods;
  AirPhase airPhase{};
  std::array<float, 3>
      bodyKeyLengths{};  ///< Width over which the body path is smoothed, and half of it.
  RangeSet spliceRange;  ///< Where generated motion replaces the figure's own.
  RangeSet spareRange;

  /// The same figure moved by its footsteps alone. Body keys are kept as offsets from its motion,
  /// which is how they survive an edit of the footsteps. It has no reference of its own.
  std::unique_ptr<FigureRecord> reference;
  bool referenceStale = false;

  // Geometry matrices in host axes.
  Mat4 hostMatrix;  ///< The centre of mass, scaled with the hips.
  Mat4 pelvisMatrix;
  Mat4 footstepsMatrix;
};

/// Gives the figure an empty reference copy, unless it has one.
void AniEnsureReference(FigureRecord& figure);

/// Two arms and two legs.
void AniSetDefaultLimbCounts(FigureRecord& figure);

void AniSetFigureFlag(FigureRecord& figure, int bits, bool on);

/// Whether any of `bits` is set.
bool AniTestFigureFlag(const FigureRecord& figure, int bits);

/// Whether the figure flies freely at `time`, between footsteps that do not decide its height.
bool AniInFreeformSpan(const FigureRecord& figure, TimeValue time);

}  // namespace vantor::tav
