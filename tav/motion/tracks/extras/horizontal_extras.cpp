/*
 * Evens out the body's speed by sliding keys along the route, and measures how sharply the route
 * bends. Both respacing functions measure on a copy of the path, so a key already moved does not
 * affect the next, and rebuild the path once after the last move.
 */
#include "tav/motion/tracks/extras/horizontal_extras.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tav/motion/tracks/horizontal_stages.h"
#include "tav/motion/tracks/key_times.h"

namespace vantor::tav {
namespace {

constexpr double kWalkAfterWalkShare = 0.55;
constexpr double kLiftAfterWalkShare = 0.85;

bool IsLiftAfterLanding(const HorizontalKey& before, const HorizontalKey& key) {
  return key.state == FootState::kLift &&
         (before.state == FootState::kTouch || before.state == kUnphasedState);
}

// Moves inner key `i` along the `route` that it had, `share` of the way to its even place.
void Respace(HorizontalPath& path, const HorizontalPath& route, int i, double share) {
  // The graph's U is the length along the route at each key. With lengths 0 and 100 at the
  // neighbours and frames 10, 20 and 40, a third of the time has passed: the key goes to 33.3, or
  // to 18.3 with a share of 0.55.
  const double start = route.graph.U(i - 1), end = route.graph.U(i + 1);
  const double elapsed = TimeFraction(route.Frame(i), route.Frame(i - 1), route.Frame(i + 1));
  const float length = static_cast<float>(start + (end - start) * elapsed * share);
  float u = 0;
  HorizontalParamAtLength(route, length, i - 1, u);
  HorizontalPathPosition(route, u, path.keys[i].position);
}

}  // namespace

void ComputeHorizontalTangents(HorizontalPath& path) { HorizontalTangentsFrom(path, 0); }

void ComputeHorizontalGraphHandles(HorizontalPath& path) {
  std::vector<GraphPoint>& points = path.graph.EditPoints();
  HorizontalHandlesFrom(path, points, 0);
  MarkHorizontalInnerLocks(path, points, 0);
}

void RespaceHorizontalLiftKeys(HorizontalPath& path) {
  const HorizontalPath route = path;
  for (int i = 1; i < path.Count() - 1; ++i) {
    if (IsLiftAfterLanding(path.keys[i - 1], path.keys[i])) Respace(path, route, i, 1);
  }
  RebuildHorizontalPath(path);
}

void RespaceHorizontalKeysInRange(HorizontalPath& path, int first, int last) {
  const HorizontalPath route = path;
  // The range is cut to the inner keys, as `Respace` needs a neighbour on both sides.
  for (int i = std::max(first, 1); i <= std::min(last, path.Count() - 2); ++i) {
    const HorizontalKey& before = path.keys[i - 1];
    const FootState state = path.keys[i].state;
    const bool walks =
        state == FootState::kWalk && std::ranges::all_of(before.legState, IsGrounded);
    const bool afterWalk = before.state == FootState::kWalk;
    // A key halfway in time between neighbours 100 apart goes to 50 with a full share, 27.5 as a
    // walk key after another, and 42.5 as a lift after a walk key. Other keys stay.
    if (walks) {
      Respace(path, route, i, afterWalk ? kWalkAfterWalkShare : 1);
    } else if (IsLiftAfterLanding(before, path.keys[i])) {
      Respace(path, route, i, 1);
    } else if (state == FootState::kLift && afterWalk) {
      Respace(path, route, i, kLiftAfterWalkShare);
    }
  }
  RebuildHorizontalPath(path);
}

float HorizontalCurvatureAt(const HorizontalPath& path, float u) {
  if (path.Count() < 2) return 0;
  u = u > 0 ? std::min(u, static_cast<float>(path.Count() - 1)) : 0;
  // At the last key `u` would name a segment past the end, so the last one is used with f = 1: of
  // four keys, u = 3 gives segment 2.
  const int segment = std::min(static_cast<int>(u), path.Count() - 2);
  const float f = u - static_cast<float>(segment);
  const HorizontalKey& from = path.keys[segment];
  const HorizontalKey& to = path.keys[segment + 1];

  // The derivatives of a Bezier curve are Bezier curves over the differences of its controls.
  const Vec4 middle = OnGround(to.inTangent - from.outTangent);
  const Vec4 early = Lerp(OnGround(from.outTangent - from.position), middle, f);
  const Vec4 late = Lerp(middle, OnGround(to.position - to.inTangent), f);
  const Vec4 velocity = 3 * Lerp(early, late, f);
  const Vec4 acceleration = 6 * (late - early);
  const double speed = Vec4Length(velocity);
  // The signed inverse of the radius, positive in a right turn: 0.02 on a circle of radius 50.
  // Where the speed is 0 there is no direction to turn from, and the result is 0.
  return speed > 0 ? static_cast<float>(-Cross(velocity, acceleration).y / std::pow(speed, 3)) : 0;
}

}  // namespace vantor::tav
