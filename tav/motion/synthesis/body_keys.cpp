/*
 * Lays the body's route and turning over the footsteps. `AniBodyKeysFromFootsteps` does so for the
 * whole motion and `AniBodyKeysInRange` for a span, where the motion options can spare the
 * existing keys of either track. Both first place keys where a foot key gives the body a definite
 * support, then smooth the route, add take-offs and landings, prune, and respace what is left. The
 * figure's `horizKey`, `rotKey` and `pelvisAngle` are working storage: one helper fills them and a
 * later one inserts them, so the order of the calls matters.
 */
#include "tav/motion/synthesis/body_keys.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/synthesis/leg_keys.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/horizontal_shaping.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/motion_options.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

/// Indices into `FigureRecord::bodyKeyLengths`.
constexpr int kSupportRadius = 0;   ///< How far the body may stray from the feet that carry it.
constexpr int kSmoothingLimit = 1;  ///< How far a key may be drawn into its corner.

/// The share of an even pace at which a key is reached that follows one of unbroken support: the
/// first step gathers speed, and a take-off hardly lags.
constexpr float kFirstStepPace = 0.5f;
constexpr float kTakeoffPace = 0.95f;

void PrepareBodyKeys(FootstepSequence& seq, FigureRecord& figure) {
  FootComputeBodyHeadings(seq);
  // Half the mean leg length: two legs of 40 give a radius of 20 and a smoothing limit of 10.
  const float radius = (figure.leg[kRight].limbLength + figure.leg[kLeft].limbLength) / 4;
  figure.bodyKeyLengths[kSupportRadius] = radius;
  figure.bodyKeyLengths[kSmoothingLimit] = radius / 2;
}

void KeyBodyAtFootKey(const FootstepSequence& seq, FigureRecord& figure, int k, bool append) {
  std::array<int, 2> current{}, next{};
  std::array<Vec4, 2> nextLoc;
  // The contacts come first because the yaw is taken from the footsteps in `current`. The yaw
  // comes before the insertion, which places the body and keys the turn with it.
  FootKeyContacts(seq, figure, k, current, next, nextLoc);
  FootKeyBodyYaw(seq, figure, k, current);

  const FootKey& key = seq.feetKeys[k];
  AutoInsertBodyKeys(figure, k, key.gaitState, key.states, append,
                     static_cast<int>(seq.feetKeys.size()), key.frame);
}

/// The mean body heading of a footstep and its two neighbours in the sequence.
float HeadingAround(const FootstepSequence& seq, int step) {
  // At either end of the sequence the step stands in for its missing neighbour: headings of 0 and
  // 30 give the first step (0 + 0 + 30) / 3 = 10. As a plain mean, this needs headings that do not
  // jump by a full turn between neighbours.
  const int previous = std::max(step - 1, 0);
  const int next = std::min(step + 1, seq.Count() - 1);
  return (seq[step].bodyHeading + seq[previous].bodyHeading + seq[next].bodyHeading) / 3;
}

/// Stands the body upright at the yaw of the current turning key, and puts that rotation in the
/// key.
void TurnBodyToYaw(FigureRecord& figure) {
  // The whole matrix is rebuilt, so callers take the body's position out of it beforehand.
  Mat4FromAnglesYZX(figure.rotKey.rot.y, 0, 0, figure.bodyMatrix);
  figure.rotKey.quat = QuatOf(figure.bodyMatrix);
}

/// The key from which a take-off leaves, or toward which a landing heads.
int KeyOnTheGround(const TimingGraph& graph, TimeValue t, FootState edge) {
  if (edge == FootState::kLift) return GraphKeyIndexAtFrame(graph, t);
  // The limit keeps the index on the last key when none follows `t`.
  return std::min(GraphIndexAfterFrame(graph, t), graph.Count() - 1);
}

/// Keys the take-off (`edge` is kLift) or the landing (kTouch) at `t`.
void KeyFlightEdge(const FootstepSequence& seq, FigureRecord& figure, TimeValue t, FootState edge) {
  Vec4 position;
  InterpHorizontalSegment(figure.path, KeyOnTheGround(figure.path.graph, t, edge), t, edge,
                          figure.bodyKeyLengths[kSupportRadius], position);
  figure.bodyMatrix = Translation(position);
  figure.horizKey.position = position;
  figure.horizKey.state = figure.rotKey.state = edge;
  figure.rotKey.rot = {};
  // The turning track has its own graph, so its key on the ground is looked up separately from
  // that of the route.
  InterpBodyRotYaw(figure.rotPath, KeyOnTheGround(figure.rotPath.graph, t, edge), t, edge,
                   figure.rotKey.rot.y);
  // The position has been worked out even if the option keeps it from being inserted, because the
  // turning key below may still be wanted.
  if (!theMotionOptions.KeepHorizontalKeys) InsertKeyInOrder(figure.path, figure.horizKey, t);

  // A freeform flight gets keys at both ends, which shield the ground from what is done inside.
  const bool endsFreeform = FootInFreeformSpan(seq, t - TicksPerFrame());
  const bool startsFreeform = FootInFreeformSpan(seq, t + TicksPerFrame());
  // A take-off gets a turning key in any case, a landing only after a freeform flight. Kept
  // turning keys also rule out the pelvis key below.
  if (theMotionOptions.KeepTurningKeys || (edge == FootState::kTouch && !endsFreeform)) return;
  TurnBodyToYaw(figure);
  InsertKeyInOrder(figure.rotPath, figure.rotKey, t);
  if (endsFreeform || startsFreeform) {
    figure.pelvisAngle = 0;
    InsertKeyInOrder(figure.pelvisPath, figure.pelvisAngle, t);
  }
}

bool NeedsRespacing(const HorizontalPath& path, int k) {
  // Key `k` must have a predecessor. Take-offs qualify, and so does a walking key that follows one
  // with both feet down; a landing stays where it was put.
  const FootState state = path.keys[k].state;
  return state == FootState::kLift ||
         (state == FootState::kWalk && std::ranges::all_of(path.keys[k - 1].legState, IsGrounded));
}

/// The distance along the path at which key `k` would lie at an even pace between its neighbours.
float EvenPaceLength(const FigureRecord& figure, int k) {
  const HorizontalPath& path = figure.path;
  float before = 0, after = 0;
  HorizontalLengthAtParam(path, static_cast<float>(k - 1), before);
  HorizontalLengthAtParam(path, static_cast<float>(k + 1), after);
  // A key in the step before a freeform flight does not advance: it stays at the length of the key
  // before it.
  if (FootInFreeformStep(figure.steps, path.Frame(k))) return before;

  // With neighbours at ticks 0 and 100 and lengths 0 and 50, a key at tick 40 has a share of 0.4
  // and would lie at 20. After a walking key, a first step comes to 10 instead and a take-off to
  // 19.
  float share =
      TickFraction(path.Frame(k) - path.Frame(k - 1), path.Frame(k + 1) - path.Frame(k - 1));
  if (path.keys[k - 1].state == FootState::kWalk) {
    share *= path.keys[k].state == FootState::kLift ? kTakeoffPace : kFirstStepPace;
  }
  return before + share * (after - before);
}

Vec4 PointAtLength(const HorizontalPath& path, float length, int fromKey, Vec4 point) {
  float u = 0;
  HorizontalParamAtLength(path, length, fromKey, u);
  HorizontalPathPosition(path, u, point);
  return point;
}

}  // namespace

void AniBodyKeysFromFootsteps(FootstepSequence& seq, FigureRecord& figure) {
  PrepareBodyKeys(seq, figure);
  if (seq.Empty()) return;
  for (int k = 0; k < std::ssize(seq.feetKeys); ++k) KeyBodyAtFootKey(seq, figure, k, true);

  HorizontalPath& path = figure.path;
  // With ten keys this covers 1 to 7, leaving out the first key and the last two. It precedes the
  // take-offs and landings because these are interpolated from the route as it then stands.
  SmoothHorizontalPath(path, figure.bodyKeyLengths[kSmoothingLimit], 1, path.Count() - 3);
  AutoTakeoffLandingKeys(seq, figure, 0, figure.endFrame);
  // The count is read again here and below, since the stage before may have added keys and this
  // one may remove some.
  PruneHorizontalKeys(path, figure.rotPath, 1, path.Count() - 3, seq);
  MarkHorizontalLocks(path, /*all=*/true);
  // An even pace depends on a key's neighbours, so it can be found only when the set of keys is
  // final.
  AutoRespaceHorizontalKeys(figure, figure.bodyKeyLengths[kSupportRadius], 1, path.Count() - 2);
  // Respacing has moved keys, so the lengths measured at its start no longer fit the route.
  RebuildHorizontalPath(path);

  // A quaternion and its negative are the same rotation, but between neighbours of opposite sign
  // an interpolation would take the long way round.
  FixBodyRotQuatSigns(figure.rotPath);
  MarkHorizontalKeysForward(path, figure.rotPath);
  ComputeBodyRotLean(path, figure.rotPath, figure.leg[kRight].limbLength);
}

void AniBodyKeysInRange(FootstepSequence& seq, FigureRecord& figure, TimeValue a, TimeValue b) {
  const bool newRoute = !theMotionOptions.KeepHorizontalKeys;
  const bool newTurning = !theMotionOptions.KeepTurningKeys;
  HorizontalPath& path = figure.path;
  PrepareBodyKeys(seq, figure);
  if (seq.Empty()) return;

  // Only a track that is to be built anew loses its keys. The pelvis keys stay, and the loop below
  // adds none.
  if (newRoute) DeleteHorizontalKeysInRange(path, a, b);
  if (newTurning) DeleteBodyRotKeysInRange(figure.rotPath, a, b);
  for (int k = 0; k < std::ssize(seq.feetKeys); ++k) {
    if (FootKeyInRange(seq, k, a, b)) KeyBodyAtFootKey(seq, figure, k, false);
  }

  int first = 0, last = 0;  // Taken anew after each stage that adds or removes keys.
  GraphKeyRange(path.graph, a, b, first, last);
  // The indices must be fresh: deleting and inserting above has shifted them. A kept route is not
  // smoothed.
  if (newRoute) SmoothHorizontalPath(path, figure.bodyKeyLengths[kSmoothingLimit], first, last);
  AutoTakeoffLandingKeys(seq, figure, a, b);
  GraphKeyRange(path.graph, a, b, first, last);
  PruneHorizontalKeys(path, figure.rotPath, first, last, seq);
  MarkHorizontalLocks(path, /*all=*/true);
  if (newRoute) {
    GraphKeyRange(path.graph, a, b, first, last);
    AutoRespaceHorizontalKeys(figure, figure.bodyKeyLengths[kSupportRadius], first, last);
    RebuildHorizontalPath(path);
  }

  FixBodyRotQuatSigns(figure.rotPath);
  if (newRoute || newTurning) MarkHorizontalKeysForward(path, figure.rotPath);
}

void FootKeyBodyYaw(const FootstepSequence& seq, FigureRecord& figure, int k,
                    const std::array<int, 2>& current) {
  const bool rightDown = IsGrounded(seq.feetKeys[k].states[kRight]);
  const bool leftDown = IsGrounded(seq.feetKeys[k].states[kLeft]);
  // With neither foot down the yaw stays 0.
  figure.rotKey.rot = {};
  if (rightDown && leftDown) {
    // On two feet the right footstep speaks for both; on one foot the neighbouring steps have a
    // say, which evens out the turn.
    figure.rotKey.rot.y = seq[current[kRight]].bodyHeading;
  } else if (rightDown || leftDown) {
    figure.rotKey.rot.y = HeadingAround(seq, current[rightDown ? kRight : kLeft]);
  }
  // The quaternion and the body matrix must both follow the new yaw, as the body is next placed
  // from this state.
  BodyRotKeyRotToQuat(figure.rotKey);
  QuatToMat4(figure.rotKey.quat, figure.bodyMatrix);
}

void AutoInsertBodyKeys(FigureRecord& figure, int k, GaitState gait,
                        const std::array<FootState, 2>& states, bool append, int count,
                        TimeValue t) {
  figure.pelvisAngle = 0;
  const FootKey key{.states = states};
  const bool gathersForFlight = gait == GaitState::kFlight && key.Both(FootState::kPlant);
  // The first and the last foot key always pass. Between them it takes a single support, or two
  // planted feet ahead of a flight; other double supports and the air get no key here.
  if (k != 0 && k != count - 1 && !key.OnOneFoot() && !gathersForFlight) return;

  // This has to run before the lines below, which read the position from the body matrix and the
  // state from `horizKey`.
  AniPlaceBodyForSupport(figure, gait, states);
  figure.horizKey.legState = states;
  figure.horizKey.position = figure.bodyMatrix.Origin();
  figure.rotKey.state = figure.horizKey.state;
  TurnBodyToYaw(figure);

  const MotionOptions& options = theMotionOptions;
  if (append || !options.KeepHorizontalKeys) InsertKeyInOrder(figure.path, figure.horizKey, t);
  if (append || !options.KeepTurningKeys) InsertKeyInOrder(figure.rotPath, figure.rotKey, t);
  // Appending overrides the options above and is the only case that keys the pelvis, here at angle
  // 0.
  if (append) InsertKeyInOrder(figure.pelvisPath, figure.pelvisAngle, t);
}

void AutoTakeoffLandingKeys(const FootstepSequence& seq, FigureRecord& figure, TimeValue a,
                            TimeValue b) {
  // Edges are interpolated between existing keys, so both tracks need some.
  if (figure.path.Empty() || figure.rotPath.Empty()) return;
  const std::vector<FootKey>& keys = seq.feetKeys;
  for (int k = 1; k + 1 < std::ssize(keys); ++k) {
    // The test looks at the route alone: a tick that already has a key there gets no turning key
    // either. The loop leaves out both end keys because it looks one key ahead and one back.
    if (!FootKeyInRange(seq, k, a, b) || GraphHasFrame(figure.path.graph, keys[k].frame)) continue;
    if (keys[k].Either(FootState::kLift) && keys[k + 1].Both(FootState::kTrans)) {
      KeyFlightEdge(seq, figure, keys[k].frame, FootState::kLift);
    } else if (keys[k].Either(FootState::kTouch) && keys[k - 1].Both(FootState::kTrans)) {
      KeyFlightEdge(seq, figure, keys[k].frame, FootState::kTouch);
    }
  }
}

int AutoRespaceHorizontalKeys(FigureRecord& figure, float limit, int first, int last) {
  HorizontalPath& path = figure.path;
  // The key after `last` is needed for the pace, so the final key never moves. The clamped index
  // is also what the caller gets back.
  last = std::min(last, path.Count() - 2);
  RebuildHorizontalPath(path);  // These lengths serve the whole pass, though its keys move.

  for (int k = std::max(first, 1); k <= last; ++k) {
    if (!NeedsRespacing(path, k)) continue;
    Vec4& position = path.keys[k].position;
    const float length = EvenPaceLength(figure, k);
    const Vec4 even = PointAtLength(path, length, k - 1, position);
    Vec4 offset;
    const float excess = FootSupportOffset(figure.steps, even, path.Frame(k), offset) - limit;
    // With a limit of 20, a point 26 from its support has an excess of 6, and a key meant for
    // length 40 goes to 34. That may lie before the previous key, so the search starts from key 0.
    position = excess > 0 ? PointAtLength(path, length - excess, 0, position) : even;
  }
  return last;
}

void AutoRegenFrameSpan(const FigureRecord& figure, TimeValue a, TimeValue b, TimeValue& start,
                        TimeValue& end) {
  // This fills `start` and `end` before the loop widens them. Spans of 10 to 50, 5 to 40 and 12 to
  // 60 join into 5 to 60.
  GraphFrameSpan1(figure.legdistPath.graph, a, b, start, end);
  for (const TimingGraph* graph : {&figure.path.graph, &figure.rotPath.graph}) {
    TimeValue from = 0, to = 0;
    GraphFrameSpan2(*graph, a, b, from, to);
    start = std::min(start, from);
    end = std::max(end, to);
  }
}

}  // namespace vantor::tav
