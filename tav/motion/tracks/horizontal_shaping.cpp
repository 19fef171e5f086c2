/*
 * Measures how sharply a route bends at its keys, and uses that to round corners and to place
 * points between keys. HorizontalKeyTurn feeds both SmoothHorizontalPath and
 * InterpHorizontalSegment, so a change to its measures reaches both. PruneHorizontalKeys stands
 * apart: it goes by foot states and the global motion options, and edits the turning track along
 * with the route.
 */
#include "tav/motion/tracks/horizontal_shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/motion_options.h"

namespace vantor::tav {
namespace {

// Under half a segment, so that two neighbours smoothed toward each other cannot cross.
constexpr double kMaxSmoothingShare = 0.48;

// How far a full turn draws an interpolated point toward the corner.
constexpr double kCornerPull = 0.3;

float GroundDistance(const Vec4& a, const Vec4& b) { return Vec4Length(OnGround(a - b)); }

// The unit direction from inner key `i` to the middle of its neighbours; zero if it lies there.
Vec4 InwardDirection(const HorizontalPath& path, int i) {
  const Vec4 middle = (path.keys[i - 1].position + path.keys[i + 1].position) / 2;
  return Normalized(OnGround(middle - path.keys[i].position));
}

}  // namespace

float TurnFraction(const Vec4& a, const Vec4& b, const Vec4& c) {
  const double cosine = Dot3(Normalized(OnGround(b - a)), Normalized(OnGround(c - b)));
  // The lower bound makes every turn past a right angle count as 1; the upper one keeps a cosine
  // rounded above 1 from making acos return NaN. A 60 degree turn has cosine 0.5 and gives 60 /
  // 90, about 0.67.
  return static_cast<float>(std::acos(std::clamp(cosine, 0.0, 1.0)) / (std::numbers::pi / 2));
}

void HorizontalKeyTurn(const HorizontalPath& path, int i, float& turn, float& back, float& ahead) {
  turn = back = ahead = 0;
  if (i <= 0 || i >= path.Count()) return;
  const Vec4& before = path.keys[i - 1].position;
  const Vec4& here = path.keys[i].position;
  back = GroundDistance(here, before);
  if (i == path.Count() - 1) return;
  const Vec4& after = path.keys[i + 1].position;
  ahead = GroundDistance(after, here);
  turn = TurnFraction(before, here, after);
}

bool HorizontalKeyIsKink(const HorizontalPath& path, int i) {
  // The test reads keys i - 2 to i + 2, so a path needs at least five keys to have a kink.
  if (i < 2 || i > path.Count() - 3) return false;
  const Vec4 inward = InwardDirection(path, i);
  return Dot3(inward, InwardDirection(path, i - 1)) < 0 &&
         Dot3(inward, InwardDirection(path, i + 1)) < 0;
}

void SmoothHorizontalPath(HorizontalPath& path, float stepLimit, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, path.Count() - 2);
  std::vector<Vec4> moves;  // All measured before any key moves.
  for (int i = first; i <= last; ++i) {
    float turn = 0, back = 0, ahead = 0;
    HorizontalKeyTurn(path, i, turn, back, ahead);
    // With a limit of 10, segments of 5 and 20 and a turn of 1, the key moves 0.48 * 5 = 2.4.
    const double step = std::min<double>(stepLimit, kMaxSmoothingShare * std::min(back, ahead));
    moves.push_back(InwardDirection(path, i) * (turn * step));
  }
  for (int i = first; i <= last; ++i) path.keys[i].position += moves[i - first];
}

void PruneHorizontalKeys(HorizontalPath& path, BodyRotPath& turning, int first, int last,
                         const FootstepSequence& steps) {
  last = std::min(last, path.Count() - 2);
  // Indices are only collected in the loop, because deleting at once would shift the keys under
  // it; they come out in rising order, as DeleteKeys requires. With `first` 1 and `last` 3,
  // pruning key 1 but not 2 or 3 lets the loop reach key 3 (3 - 1 < 3) and stop at 4.
  std::vector<int> pruned, prunedTurning;
  // `last` counts the keys that remain, so each deletion brings one more within reach.
  for (int i = std::max(first, 0); i < path.Count() && i - std::ssize(pruned) < last; ++i) {
    if (path.keys[i].state != FootState::kPlant) continue;
    const TimeValue frame = path.Frame(i);
    if (!theMotionOptions.KeepHorizontalKeys && !FootInFreeformStep(steps, frame)) {
      pruned.push_back(i);
    }
    if (!theMotionOptions.KeepTurningKeys && GraphHasFrame(turning.graph, frame)) {
      prunedTurning.push_back(GraphKeyIndexAtFrame(turning.graph, frame));
    }
  }
  DeleteKeys(path, pruned);
  DeleteKeys(turning, prunedTurning);
}

void InterpHorizontalSegment(const HorizontalPath& path, int key, TimeValue time, FootState side,
                             float limit, Vec4& out) {
  if (path.Empty()) return;
  key = std::clamp(key, 0, path.Count() - 1);
  float turn = 0, back = 0, ahead = 0;
  HorizontalKeyTurn(path, key, turn, back, ahead);
  const bool after = side == FootState::kLift;
  const int neighbour = std::clamp(after ? key + 1 : key - 1, 0, path.Count() - 1);
  const double chord = after ? ahead : back;

  // Both sides are measured from the key outward.
  const TimeValue here = path.Frame(key), there = path.Frame(neighbour);
  const double elapsed =
      after ? TimeFraction(time, here, there) : 1 - TimeFraction(time, there, here);
  // Halfway in time at a right angle, 0.5 * 0.7 gives a share of 0.35, or 3.5 along a chord of 10;
  // a limit of 2 cuts the share to 0.2.
  double share = elapsed * (1 - kCornerPull * turn);
  if (chord > 0 && share * chord > limit) share = limit / chord;
  out.SetXyz(OnGround(Lerp(path.keys[key].position, path.keys[neighbour].position, share)));
}

}  // namespace vantor::tav
