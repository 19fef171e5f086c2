// A figure's footsteps: where each foot is put down, and when.
//
// The same footsteps are held in two views that point at each other. The sequence lists the
// footprints in the order in which they were laid; each leg's score lists its ground contacts in
// time order. Within one leg the two orders agree, which lets every query at a tick be a binary
// search. Between the legs the sequence order is free.

#pragma once

#include <array>
#include <vector>

#include "host/geom/bit_array.h"
#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "tav/motion/footsteps/leg_score.h"
#include "tav/motion/footsteps/support_phase.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

struct FigureRecord;

/// One footprint.
struct Footstep {
  Vec4 loc;               ///< Figure axes, y up.
  float dir = 0;          ///< Heading about the vertical, radians; 0 faces +x.
  float bodyHeading = 0;  ///< The body's heading while this footstep carries it. Derived.
  int leg = 0;            ///< 0 right, 1 left.
  int contact = 0;        ///< Index in its leg's score.

  /// The freeform span that followed this footstep when the spans were last updated.
  TimeValue spanStart = 0;
  TimeValue spanEnd = 0;

  /// The footprint in host axes. Its turn and translation repeat `dir` and `loc`; its tilt is kept
  /// nowhere else.
  Matrix3 placement;
};

/// A footstep as it was at the last snapshot, from which bending and scaling start.
struct StepRef {
  Vec4 position;
  float heading = 0;
  Vec4 bodyPoint;      ///< Where the body's path passes nearest to the footprint.
  Vec4 workBodyPoint;  ///< `bodyPoint` as the edit in progress has moved it.
};

/// As both ends of a range of footsteps given to the figure record: the whole sequence.
inline constexpr int kAllSteps = -1;

struct FootstepSequence {
  float footprintSize = 0;  ///< Length of a drawn footprint.

  /// The figure for which the footsteps were made or last fitted.
  float refHeight = 0;
  float refLegLength = 0;
  float refHipHalfWidth = 0;
  float gravity = 2.3f;

  std::vector<Footstep> footsteps;  ///< In sequence order. Sized by `FootResize`, with the bits.
  std::array<LegScore, 2> score;    ///< Right, left.

  /// One bit a footstep.
  BitArray startSelected;  ///< Its touch-down is selected.
  BitArray endSelected;    ///< Its lift-off is selected.
  BitArray keyed;          ///< Its motion has been generated.
  BitArray freeform;       ///< The flight after it is the animator's, not computed.

  /// Derived from the scores by `FootComputeGait`.
  std::vector<Transition> trans;
  std::vector<FootKey> feetKeys;
  std::vector<Transition> savedTrans;  ///< `trans` before an edit.

  /// One a footstep after `AniSnapshotSteps`; emptied when footsteps come or go.
  std::vector<StepRef> stepRefs;

  int Count() const { return static_cast<int>(footsteps.size()); }
  bool Empty() const { return footsteps.empty(); }

  Footstep& operator[](int step) { return footsteps[step]; }
  const Footstep& operator[](int step) const { return footsteps[step]; }

  /// The ground contact of a footstep.
  FootstepInterval& Contact(int step) {
    return score[footsteps[step].leg][footsteps[step].contact];
  }
  const FootstepInterval& Contact(int step) const {
    return score[footsteps[step].leg][footsteps[step].contact];
  }

  /// Whether either end of a footstep is selected.
  bool Selected(int step) const { return startSelected[step] || endSelected[step]; }
};

/// Sets the number of footsteps; new ones are at the origin with all bits clear. The scores are the
/// caller's to match.
void FootResize(FootstepSequence& seq, int count);

/// Gives back all spare storage: of the footsteps, the scores, the transitions and the foot keys.
void FootShrink(FootstepSequence& seq);

/// Copies everything but the foot keys, which stay `dst`'s until its gait is next computed, and the
/// snapshot, which is dropped.
void FootCopy(FootstepSequence& dst, const FootstepSequence& src);

/// Whether footsteps read from outside can be used: each has exactly one contact and a finite
/// place and heading, each score is in order, and no time is so large that sums could overflow.
[[nodiscard]] bool FootScoresConsistent(const FootstepSequence& seq);

/// Sets each footstep's `leg` and `contact` from the scores. A contact that names no footstep is
/// passed over.
void FootRebuildStepIndex(FootstepSequence& seq);

/// Rounds every contact's time and duration to whole frames, halves upward.
void FootSnapToFrames(FootstepSequence& seq);

/// Brings the first heading into [-pi, pi] and every later one within pi of the one before it.
void FootWrapHeadings(FootstepSequence& seq);

/// The earliest touch-down; 0 without contacts.
TimeValue FootStartFrame(const FootstepSequence& seq);

/// The latest lift-off; 0 without contacts.
TimeValue FootEndFrame(const FootstepSequence& seq);

/// Stores `FootEndFrame` as the figure's end frame, and returns it.
TimeValue FootSetEndFrame(const FootstepSequence& seq, FigureRecord& figure);

/// From the touch-down of footstep 0, which need not be the earliest, to the latest lift-off. False
/// and both 0 without footsteps.
bool FootTimeRange(const FootstepSequence& seq, TimeValue& first, TimeValue& end);

/// Whether some footstep still waits for its motion.
bool FootAnyUnkeyed(const FootstepSequence& seq);

/// The first and the last footstep without motion. False and both -1 when there is none.
bool FootUnkeyedRange(const FootstepSequence& seq, int& first, int& last);

/// The first run of consecutive selected footsteps. False and both the count when there is none.
bool FootFirstSelectedRun(const FootstepSequence& seq, int& first, int& last);

/// Whether both scores pass `LegScoreValid`.
bool FootCheckScores(const FootstepSequence& seq);

}  // namespace vantor::tav
