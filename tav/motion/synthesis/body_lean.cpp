/*
 * Measures a lean for each body turning key in the range from an upright pose, then reworks those
 * leans as a sequence. AutoLeanBodyKeys evaluates the figure at a key's tick, and StandUpright and
 * LeanOverSupport work on that shared posture, so their order matters. Holding comes before
 * smoothing, and the quaternions are rebuilt last from the final angles.
 */
#include "tav/motion/synthesis/body_lean.h"

#include <algorithm>
#include <array>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

constexpr float kMostLean = 0.5235988f;  ///< 30 degrees; to the other side there is no bound.

/// The lean is full at a speed of one leg length in this many frames.
constexpr float kFramesPerLegAtFullSpeed = 10;

// Clears tilt but keeps the heading in rot.y, so the measured lean does not depend on the old one.
// The legs are attached again because the body matrix has changed under them.
void StandUpright(FigureRecord& figure) {
  figure.rotKey.rot.x = figure.rotKey.rot.z = 0;
  BodyRotKeyRotToQuat(figure.rotKey);
  QuatToMat4(figure.rotKey.quat, figure.bodyMatrix);
  for (LimbRecord& leg : figure.Legs()) AttachLeg(figure, leg);
}

/// The lean of the evaluated posture; 0 in flight.
float LeanOverSupport(const FigureRecord& figure) {
  const auto& [right, left] = figure.leg;
  const Mat4& body = figure.bodyMatrix;
  const bool rightDown = IsGrounded(right.curpos.state);
  const bool leftDown = IsGrounded(left.curpos.state);
  if (!rightDown && !leftDown) return 0;

  const LimbRecord& carrier = rightDown ? right : left;
  const Vec4 betweenFeet = OnGround(Lerp(right.curpos.figureEnd, left.curpos.figureEnd, 0.5));
  const Vec4 support = rightDown && leftDown ? body.Origin() - betweenFeet
                                             : carrier.base.Origin() - carrier.curpos.figureEnd;
  // Zero when the support line runs along the body's own up axis; the sign tells to which side it
  // tips.
  const float angle = mth_atan2(Dot3(support, body[2]), Dot3(support, body[1]));
  const float speed = Vec4Length(OnGround(figure.bodyVelocity));
  // With a leg of 40 and a speed of 2 a frame, the factor is 2 * 10 / 40, half the lean; a
  // standing body gets none.
  return std::min(angle, kMostLean) *
         std::min(1.f, speed * kFramesPerLegAtFullSpeed / right.limbLength);
}

std::array<int, 2> ContactsAt(const FootstepSequence& seq, TimeValue t) {
  std::array<int, 2> contacts{}, footsteps{};
  SupportCode code{};
  FootKeyAt(seq, t, contacts, footsteps, code);
  return contacts;
}

/// From a landing on, and into a take-off, the body keeps the lean that it has.
void HoldLeanThroughContacts(const FootstepSequence& seq, BodyRotPath& path, int first, int last) {
  for (int j = std::max(first, 1); j <= last; ++j) {
    const BodyRotKey& before = path.keys[j - 1];
    if (before.state != FootState::kTouch && path.keys[j].state != FootState::kLift) continue;
    // Going forward lets a held lean pass on through several keys, but a change of contacts ends
    // it.
    if (ContactsAt(seq, path.Frame(j - 1)) == ContactsAt(seq, path.Frame(j))) {
      path.keys[j].rot.x = before.rot.x;
    }
  }
}

/// Weights 1, 2, 1. The first key and the last two keep their lean.
void SmoothLean(BodyRotPath& path, int first, int last) {
  // Holds the unsmoothed lean of the previous key, so that results do not feed into each other: 0,
  // 0.4, 0 gives 0.2 in the middle.
  float before = path.Clamped(first - 1).rot.x;
  for (int j = std::max(first, 1); j <= last && j + 2 < path.Count(); ++j) {
    const float own = path.keys[j].rot.x;
    path.keys[j].rot.x = (2 * own + before + path.keys[j + 1].rot.x) / 4;
    before = own;
  }
}

}  // namespace

void AutoLeanBodyKeys(FigureRecord& figure, TimeValue a, TimeValue b) {
  BodyRotPath& path = figure.rotPath;
  if (path.Empty()) return;
  int first = 0, last = 0;
  GraphKeyRange(path.graph, a, b, first, last);

  for (int j = first; j <= last; ++j) {
    AniEvaluateLegsAndBody(figure, path.Frame(j), Placement::kGroundContact);
    StandUpright(figure);
    // At a height of exactly 0 the key keeps the lean it had.
    if (figure.bodyMatrix.Origin().y != 0) path.keys[j].rot.x = LeanOverSupport(figure);
  }
  HoldLeanThroughContacts(figure.steps, path, first, last);
  SmoothLean(path, first, last);

  for (int j = first; j <= last; ++j) BodyRotKeyRotToQuat(path.keys[j]);
  FixBodyRotQuatSigns(path);
}

}  // namespace vantor::tav
