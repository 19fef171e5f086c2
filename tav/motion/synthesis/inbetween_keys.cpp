#include "tav/motion/synthesis/inbetween_keys.h"

#include <utility>
#include <vector>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constexpr int kApproachFrames = 3;   ///< A walking foot is keyed this long before it lands,
constexpr int kLongSwingFrames = 6;  ///< if the second half of its swing lasts this long.

/// How long a foot takes to come down flat, and how long it must then stay for that to be keyed.
constexpr int kWalkRollFrames = 3;
constexpr int kRunRollFrames = 2;
constexpr int kFlatFrames = 2;

/// Keys in time order that wait to join a path. Each depends on its own stride alone, so a pass can
/// make them all first and merge once, which keeps it linear in the length of the motion.
using NewKeys = std::vector<std::pair<TimeValue, LimbKey>>;

void Merge(const NewKeys& additions, LimbPath& path) {
  if (additions.empty()) return;
  const LimbPath old = path;
  path.Clear();
  auto addition = additions.begin();
  for (int i = 0; i < old.Count(); ++i) {
    for (; addition != additions.end() && addition->first < old.Frame(i); ++addition) {
      InsertLimbKey(path, addition->second, path.Count(), addition->first);
    }
    CopyGraphPoint(path.graph, old.graph, path.Count(), i);
    path.keys.push_back(old.keys[i]);
  }
  RenumberGraph(path.graph);
}

/// The current posture as a key that is interpolated by its joints alone, with straight toes.
const LimbKey& PlainKey(LimbRecord& leg) {
  LimbResetDigitPoses(leg);
  leg.curpos.weight = 0;
  leg.curpos.endLock = EndLock::kBody;
  return leg.curpos;
}

/// The leg at `fraction` of the swing that lands at key `touch`.
const LimbKey& SwingKey(LimbRecord& leg, int touch, float fraction) {
  const int lift = touch - 1;
  LimbBlendKeys(leg, lift, touch, fraction);
  LimbPoseBlend(leg.path, fraction, lift, touch, leg.curpos);
  leg.curpos.gaitState =
      GaitStateBetween(leg.path.keys[lift].gaitState, leg.path.keys[touch].gaitState);
  leg.curpos.state = FootState::kTrans;
  return PlainKey(leg);
}

NewKeys SwingKeys(const FigureRecord& figure, LimbRecord& leg, TimeValue a, TimeValue b) {
  const TimeValue frame = TicksPerFrame();
  const LimbPath& path = leg.path;
  NewKeys keys;
  for (int k = 1; k < path.Count(); ++k) {
    if (path.keys[k - 1].state != FootState::kLift || path.keys[k].state != FootState::kTouch) {
      continue;
    }
    const TimeValue lift = path.Frame(k - 1);
    const TimeValue touch = path.Frame(k);
    const TimeValue middle = (lift + touch) / 2;
    const TimeValue approach = touch - kApproachFrames * frame;
    if (middle < a || middle > b || AniInFreeformSpan(figure, approach)) continue;

    keys.emplace_back(middle, SwingKey(leg, k, TickFraction(middle - lift, touch - lift)));
    if (leg.curpos.gaitState == GaitState::kOrdinary &&
        touch - middle >= kLongSwingFrames * frame) {
      // The leg is early: it has the posture of one frame before the touch.
      keys.emplace_back(approach, SwingKey(leg, k, 1 - TickFraction(frame, touch - lift)));
    }
  }
  return keys;
}

bool LandsOnHeel(const LimbPath& path, int k) {
  if (path.keys[k].state != FootState::kTouch) return false;
  if (path.keys[k].gaitState == GaitState::kFlight) {
    return path.keys[k - 1].state == FootState::kTrans;
  }
  const FootState next = path.keys[k + 1].state;
  return next == FootState::kLift || next == FootState::kPlant;
}

NewKeys FlatFootKeys(FigureRecord& figure, LimbRecord& leg, TimeValue a, TimeValue b) {
  const TimeValue frame = TicksPerFrame();
  const LimbPath& path = leg.path;
  NewKeys keys;
  for (int k = 1; k < path.Count() - 2; ++k) {
    if (!LandsOnHeel(path, k)) continue;
    const bool running = path.keys[k].gaitState == GaitState::kFlight;
    const TimeValue flat = path.Frame(k) + (running ? kRunRollFrames : kWalkRollFrames) * frame;
    const TimeValue next = path.Frame(k + 1);
    if (next < a || next > b || next < flat + kFlatFrames * frame) continue;
    if (!HorizontalForwardAtFrame(figure.path, next)) continue;

    AniEvaluateLegsAndBody(figure, flat, Placement::kGroundContact);
    leg.curpos.pose.endAngles[kEndPitch] = 0;
    leg.curpos.pose.endAngles[kEndRoll] = 0;
    LimbUpdateEndOrientation(leg, figure.bodyMatrix);
    keys.emplace_back(flat, PlainKey(leg));
  }
  return keys;
}

}  // namespace

void AutoInsertTransKeys(FigureRecord& figure, TimeValue a, TimeValue b) {
  for (LimbRecord& leg : figure.Legs()) Merge(SwingKeys(figure, leg, a, b), leg.path);
}

void AutoInsertFlatFootKeys(FigureRecord& figure, TimeValue a, TimeValue b) {
  for (LimbRecord& leg : figure.Legs()) Merge(FlatFootKeys(figure, leg, a, b), leg.path);
}

}  // namespace vantor::tav
