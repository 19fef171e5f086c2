/*
 * Works out how high the body stands on its legs, and carries heights and leg extensions between
 * the evaluated figure and its keys. `AutoBodyHeight` is the core: it finds the height that either
 * leg alone would give, lets the foot states choose between the two, and writes the result into
 * the body matrix. `AutoHeightRatio` and `AutoHeightPass` convert between such a height and a
 * fraction of it. Other passes evaluate the figure at a key's tick and store what they find there.
 * The figure record is the shared workspace, so a measurement is good only right after the
 * evaluation it belongs to.
 */
#include "tav/motion/synthesis/body_height.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/limb_evaluation.h"
#include "tav/motion/figure/pivot_building.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/limbs/foot_contact.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/key_times.h"

namespace vantor::tav {
namespace {

constexpr float kFourLinkReach = 0.95f;

/// The share of a stretched leg's height at which it carries the body: by its state, from touch to
/// lift. A walking leg touches and lifts fully stretched.
constexpr std::array<float, 3> kCarryingShare = {0.97f, 0.99f, 0.98f};

/// The share of its length that the trailing leg of a double support keeps.
constexpr float kTrailingPlantExtension = 0.98f;
constexpr float kTrailingLiftExtension = 0.93f;

/// The height factor on the way into a flight.
constexpr float kGatheringFactor = 0.95f;

using States = std::array<FootState, kSideCount>;

/// What one leg, or the two together, make of the body's height.
struct Stance {
  float height = 0;
  float ground = 0;

  /// Measured from the ground, so that a knee bends alike on a roof and in a cellar.
  Stance Lowered(FootState state) const {
    // The table has entries for touch, plant and lift alone, so a state outside these must not
    // come here. With the ground at 10 and a height of 90, a share of 0.97 gives 10 + 0.97 * 80 =
    // 87.6.
    return {mth_lerp_float(ground, height, kCarryingShare[static_cast<int>(state)]), ground};
  }
};

/// The body's height with this leg stretched from its footstep; 0 when it cannot reach that far.
Stance StretchedLeg(FigureRecord& figure, int side, TimeValue t) {
  LimbRecord& leg = figure.leg[side];
  // This works on the figure's own leg, not on a copy, so the leg's present foot position is
  // replaced. The leg is attached before its hip is read from `base`.
  FootStepPositionAt(figure.steps, leg.curpos.figureEnd, side, t);
  Vec4 reference;
  Pivot pivot;
  FootGroundContact(leg, leg.contactOffset, reference, pivot, t);
  AttachLeg(figure, leg);

  const float ground = leg.curpos.figureEnd.y;
  const Vec4 ankle = leg.curpos.figureEnd + leg.contactOffset;
  const double reach = LegReach(leg);
  // The hip's present height must not count, being what is sought, so only the distance over the
  // ground enters. A reach of 10 and a distance of 6 put the hip 8 above the ankle.
  const double away = Vec4Length(OnGround(leg.base.Origin() - ankle));
  // Returning here also keeps the square root below from a negative argument.
  if (away >= reach) return {0, ground};

  const Mat4& body = figure.bodyMatrix;
  const Vec4& hip = leg.restBase.Origin();
  // The body's lean decides how far its origin lies below the hip. The terms enter by size alone,
  // so a lean to one side and the same lean to the other give the same result.
  const float hipAboveBody = std::abs(hip.y * body[1].y) + std::abs(hip.z * body[2].y) +
                             std::abs(figure.pelvisSize[kHipHalfWidth] * body[0].y);
  const auto hipAboveAnkle = static_cast<float>(std::sqrt(reach * reach - away * away));
  return {ankle.y + hipAboveAnkle - hipAboveBody, ground};
}

/// The stance of two feet that are not in different phases of one double support.
Stance SettledStance(const FigureRecord& figure, const std::array<Stance, kSideCount>& legs,
                     const States& states, GaitState gait) {
  const auto& [right, left] = legs;
  // At equal heights both names fall on the right leg, and its ground is the one that counts. That
  // is so whenever the caller has levelled the two legs of a double support.
  const Stance& lower = right.height <= left.height ? right : left;
  const Stance& higher = right.height >= left.height ? right : left;
  if (states[kRight] == states[kLeft]) {
    const FootState both = states[kRight];
    if (both == FootState::kTrans) {
      return {figure.leg[kRight].limbLength + lower.height, lower.height};
    }
    // Two planted feet carry the body at the higher stance; two touching or two lifting feet hold
    // it to the lower.
    return (both == FootState::kPlant ? higher : lower).Lowered(both);
  }
  // The states differ here and the caller admits stride states only, so at least one foot is down:
  // if not the right, then the left.
  const int carrier = IsGrounded(states[kRight]) ? kRight : kLeft;
  const bool stretched = gait == GaitState::kOrdinary && IsContactEdge(states[carrier]);
  return stretched ? legs[carrier] : legs[carrier].Lowered(states[carrier]);
}

/// The ground under a freeform flight: a ramp from footstep to footstep.
std::optional<float> FreeformGround(const FootstepSequence& seq, TimeValue t) {
  TimeValue start = 0, end = 0;
  int from = 0, to = 0;
  if (!FootFreeformSpanAt(seq, t, start, end, from, to)) return std::nullopt;
  // From a footstep at height 0 to one at height 40, the ground halfway through the flight is 20.
  return mth_lerp_float(seq[from].loc.y, seq[to].loc.y, TickFraction(t - start, end - start));
}

bool IsStrideState(FootState state) {
  return state >= FootState::kTouch && state <= FootState::kTrans;
}

/// The automatic height for a key's states, and the ground that it is measured from.
Stance AutomaticStance(FigureRecord& figure, const States& states, GaitState gait, TimeValue t) {
  // The body itself is moved to the automatic height and left there, so a caller that still needs
  // the old height must save it first.
  int side = kNoTrailingLeg;
  float scale = 1;
  float ground = 0;
  AutoBodyHeight(figure, states[kRight], states[kLeft], gait, side, scale, t, /*aggregate=*/true,
                 ground);
  return {figure.bodyMatrix.Origin().y, ground};
}

States LegStates(const FigureRecord& figure) {
  return {figure.leg[kRight].curpos.state, figure.leg[kLeft].curpos.state};
}

/// Stores in `key` how far each leg that is down by `states` is now extended.
void MeasureExtensions(const FigureRecord& figure, const States& states, LegDistKey& key) {
  for (const int side : kSides) {
    // A leg that is not down keeps the extension that the key already had.
    if (IsGrounded(states[side])) key.extension[side] = Vec4Length(figure.leg[side].curpos.pos);
  }
}

void SetKeyHeight(const FigureRecord& figure, float height, LegDistKey& key) {
  key.bodyHeight = height;
  // The flights take their speeds from the pelvis height, so it must change together with the body
  // height.
  key.pelvisHeight = height + figure.pelvisOffset.y;
}

bool EntersFlight(const LegDistKey& from, const LegDistKey& to) {
  return std::ranges::any_of(kSides, [&](int side) {
    return from.gaitState[side] == GaitState::kOrdinary && to.gaitState[side] == GaitState::kFlight;
  });
}

Placement PlacementFor(bool ik) {
  return ik ? Placement::kStoredPivots : Placement::kGroundContact;
}

}  // namespace

float LegReach(const LimbRecord& leg) {
  return LimbIsFourLink(leg) ? kFourLinkReach * leg.limbLength : leg.limbLength;
}

void AutoBodyHeight(FigureRecord& figure, FootState right, FootState left, GaitState gait,
                    int& side, float& scale, TimeValue t, bool aggregate, float& reference) {
  side = kNoTrailingLeg;
  scale = 1;
  AniEvaluatePelvis(figure, t);
  std::array legs = {StretchedLeg(figure, kRight, t), StretchedLeg(figure, kLeft, t)};
  const bool doubleSupport = IsGrounded(right) && IsGrounded(left);
  if (aggregate && doubleSupport) {
    // Neither leg may then be overstretched. If one cannot reach its footstep, its 0 becomes the
    // height of both.
    legs[kRight].height = legs[kLeft].height = std::min(legs[kRight].height, legs[kLeft].height);
  }

  // `reference` is read as well as written: for states outside the stride the body keeps its
  // height and the caller's ground stands.
  Stance stance{figure.bodyMatrix.Origin().y, reference};
  if (IsStrideState(right) && IsStrideState(left)) {
    if (doubleSupport && right != left) {
      // The foot that is later in its contact trails. Going forward, the other one sets the height.
      const int trailing = right > left ? kRight : kLeft;
      const bool lifts = std::max(right, left) == FootState::kLift;
      // With the right foot lifting and the left touching, the right one trails: going forward the
      // left leg sets the height, otherwise the right. Unlike a settled stance, this one is not
      // lowered.
      stance = legs[HorizontalForwardAtFrame(figure.path, t) ? OtherSide(trailing) : trailing];
      scale = lifts ? kTrailingLiftExtension : kTrailingPlantExtension;
      // A trailing plant is not reported under `aggregate`, though `scale` has already left 1.
      // Callers must therefore look at `side` before they use `scale`.
      if (lifts || !aggregate) side = trailing;
    } else {
      stance = SettledStance(figure, legs, {right, left}, gait);
    }
  }

  // In and before a freeform flight the keys count from a leg's length above the ground.
  const std::optional<float> freeformGround = FreeformGround(figure.steps, t);
  const bool beforeFreeform = FootInFreeformStep(figure.steps, t);
  reference = freeformGround.value_or(stance.ground);
  // The flight's ramp, if there is one, has replaced the footstep's ground by now, so height and
  // reference stay one leg's length apart.
  if (freeformGround || beforeFreeform) stance.height = figure.leg[kRight].limbLength + reference;
  if (beforeFreeform) side = kNoTrailingLeg;
  figure.bodyMatrix[3].y = stance.height;
}

float AutoHeightRatio(FigureRecord& figure, TimeValue t) {
  // Finding the automatic stance moves the body, so the height is saved here and put back before
  // the return.
  const float height = figure.bodyMatrix.Origin().y;
  const LegDistKey& key = figure.legdistKey;
  const Stance automatic = AutomaticStance(figure, key.state, key.gaitState[kRight], t);
  figure.bodyMatrix[3].y = height;
  const float span = automatic.height - automatic.ground;
  // At a height of 85 over ground at 5, with an automatic height of 105, the ratio is 80 / 100 =
  // 0.8.
  return span > 0 ? (height - automatic.ground) / span : 1;
}

void AutoHeightPass(FigureRecord& figure, TimeValue a, TimeValue b) {
  AutoOrientSupportFeet(figure, a, b);
  LegDistPath& path = figure.legdistPath;
  for (const int k : KeysWithin(path.graph, a, b)) {
    LegDistKey& key = path.keys[k];
    AniEvaluateLegsAndBody(figure, path.Frame(k), Placement::kGroundContact);
    // The states come from the legs just evaluated, not from the key.
    const Stance stance =
        AutomaticStance(figure, LegStates(figure), key.gaitState[kRight], path.Frame(k));
    // The inverse of `AutoHeightRatio`: ground 5, automatic height 105 and factor 0.8 give 85
    // again.
    SetKeyHeight(figure, mth_lerp_float(stance.ground, stance.height, key.heightFactor), key);
  }
}

void AutoSmoothHeightFactors(FigureRecord& figure) {
  LegDistPath& path = figure.legdistPath;
  for (int k = 1; k + 1 < path.Count(); ++k) {
    LegDistKey& before = path.keys[k - 1];
    LegDistKey& key = path.keys[k];
    // A dip to 0.8 after a key at exactly 1 turns that key into 0.9. The eased key already lies
    // behind the loop, so within one run the easing goes no further back.
    if (key.heightFactor < 1 && before.heightFactor == 1) {
      before.heightFactor = (key.heightFactor + 1) / 2;
    }
    // Both the last ordinary key and the first flight key get the factor, whatever they held
    // before. This follows the easing test, so the lowered factor does not ease the key before it
    // in this run.
    if (EntersFlight(key, path.keys[k + 1]) || EntersFlight(before, key)) {
      key.heightFactor = kGatheringFactor;
    }
  }
}

void AutoStoreHeightKey(FigureRecord& figure, TimeValue t) {
  LegDistPath& path = figure.legdistPath;
  if (!GraphHasFrame(path.graph, t)) return;
  LegDistKey& key = path.keys[GraphKeyIndexAtFrame(path.graph, t)];
  LegDistKey& current = figure.legdistKey;

  SetKeyHeight(figure, figure.bodyMatrix.Origin().y, key);
  key.ballisticTension = current.ballisticTension;
  key.dynamicsBlend = current.dynamicsBlend;
  MeasureExtensions(figure, current.state, current);
  // The present states, not the key's own, decide which legs are measured, so the current key and
  // the stored one get the same extensions.
  MeasureExtensions(figure, current.state, key);
  // The new pelvis height and tension can alter the flights next to this key, whose speeds are
  // stored and would otherwise be out of date.
  AniBuildAirPeriods(figure);
}

void AutoMeasureHeightKeys(FigureRecord& figure, TimeValue a, TimeValue b) {
  LegDistPath& path = figure.legdistPath;
  for (const int k : KeysWithin(path.graph, a, b)) {
    AniEvaluateLegsAndBody(figure, path.Frame(k), Placement::kStoredPivots);
    path.keys[k].bodyHeight = figure.bodyMatrix.Origin().y;
    MeasureExtensions(figure, figure.legdistKey.state, path.keys[k]);
  }
}

void AutoRemeasureLegDistKeys(FigureRecord& figure, TimeValue a, TimeValue b, bool ik) {
  LegDistPath& path = figure.legdistPath;
  for (const int k : KeysWithin(path.graph, a, b)) {
    LegDistKey& key = path.keys[k];
    // With no foot down there is no extension to measure.
    if (std::ranges::none_of(key.state, IsGrounded)) continue;
    const TimeValue t = path.Frame(k);
    EvalLegDistPath(figure, path, figure.legdistKey, t);
    AniPlaceFeetFromKeys(figure, t, PlacementFor(ik));
    // The key's height must be in place before the pelvis and the legs are evaluated, since the
    // legs then have to span what lies between that height and the placed feet.
    figure.bodyMatrix[3].y = key.bodyHeight;
    AniEvaluatePelvis(figure, t);
    AniEvaluateLegs(figure, t, PlacementFor(ik));
    MeasureExtensions(figure, key.state, key);
  }
  // This waits until the extensions of the whole range are stored.
  AutoRestoreSupportKeys(figure, a, b, ik);
}

void AutoRestoreSupportKeys(FigureRecord& figure, TimeValue a, TimeValue b, bool ik) {
  for (LimbRecord& leg : figure.Legs()) {
    // The legs have timing graphs of their own, so the figure is evaluated anew for either leg,
    // even at a tick where both have a key.
    for (const int k : KeysWithin(leg.path.graph, a, b)) {
      if (!IsGrounded(leg.path.keys[k].state)) continue;
      AniEvaluateLegsAndBody(figure, leg.path.Frame(k), PlacementFor(ik));
      CopyLimbKey(leg.path.keys[k], leg.curpos);
    }
  }
}

void AutoCopyLegStates(FigureRecord& figure) {
  LegDistPath& path = figure.legdistPath;
  for (int k = 0; k < path.Count(); ++k) {
    AniEvaluateFigure(figure, path.Frame(k), Placement::kStoredPivots);
    // `AniBuildAirPeriods` finds the flights in these states, so a list built earlier may no
    // longer match them.
    path.keys[k].state = LegStates(figure);
  }
}

}  // namespace vantor::tav
