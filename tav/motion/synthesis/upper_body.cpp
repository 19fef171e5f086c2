#include "tav/motion/synthesis/upper_body.h"

#include <cmath>
#include <numbers>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

/// Whether a track has room for a key at `t`. One at an end of the motion may crowd its neighbour.
bool HasRoomForKey(const TimingGraph& graph, TimeValue t, bool endOfMotion) {
  constexpr TimeValue kLeastGap = 5;
  if (GraphHasFrame(graph, t)) return false;
  return endOfMotion || graph.Empty() || t - GraphLastFrame(graph) > kLeastGap;
}

/// A move of an arm: a turn of the upper arm, as an angle triple, and an opening of the elbow.
struct ArmMove {
  Vec4 turn;
  float elbow = 0;
};

constexpr Vec4 kHangingArm{0, 1, 0, 0};
constexpr float kHangingElbow = 2.7415926f;

constexpr ArmMove kClearOfHips{{0, -0.1f, 0}};
constexpr ArmMove kBack{{0, 0, -0.1f}, 0.3f};
constexpr ArmMove kForth{{0, 0, 0.1f}, -0.3f};

/// An arm is carried a little ahead, and swings well back as its own foot lands. Each arm's frame
/// is the other's mirror image, so the same turns swing both alike.
constexpr ArmMove kCarried{{-0.2f, 0, 0.2f}};
constexpr ArmMove kBackOverLandingFoot{{0.2f, 0, -0.5f}, 0.3f};

void Apply(const ArmMove& move, LimbKey& posture) {
  quat_rotate_euler(posture.upperQuat, move.turn);
  posture.jnt[0] += move.elbow;
}

bool IsArmExtreme(const FootstepSequence& seq, const FootKey& key) {
  const bool walking = key.gaitState == GaitState::kOrdinary;
  return key.Either(walking ? FootState::kTouch : FootState::kLift) || key.Both(FootState::kLift) ||
         (key.Either(FootState::kTouch) && FootInFreeformSpan(seq, key.frame - 1));
}

/// Next to a flight, arms swing only while the legs move apart.
bool ArmSwings(const FootstepSequence& seq, int k, int side) {
  const FootKey& key = seq.feetKeys[k];
  if (key.gaitState == GaitState::kOrdinary || IsEndFootKey(seq, k)) return true;
  const auto& next = seq.feetKeys[k + 1].states;
  return key.states[kRight] != key.states[kLeft] &&
         (next[kRight] != next[kLeft] || !IsGrounded(next[side]));
}

/// An arm is back when its own leg is ahead: as that foot lands, or the other one lifts.
void PoseArm(const FootstepSequence& seq, int k, int side, bool forward, LimbRecord& arm) {
  LimbKey& posture = arm.curpos;
  posture.upperQuat = kHangingArm;
  posture.jnt[0] = kHangingElbow;
  Apply(kClearOfHips, posture);
  Apply(kCarried, posture);
  if (!forward) Apply(kBack, posture);

  const FootKey& key = seq.feetKeys[k];
  const bool lands = key.states[side] == FootState::kTouch;
  if (ArmSwings(seq, k, side) && (lands || key.states[OtherSide(side)] == FootState::kLift)) {
    Apply(!forward ? kForth : lands ? kBackOverLandingFoot : kBack, posture);
  }
  LimbForwardKinematics(arm);
}

/// The head glances one way at every fifth key, and the other way at every other third.
float HeadTurn(int keyNumber) {
  constexpr float kGlance = 0.05f;
  constexpr int kGlanceEvery = 5, kGlanceBackEvery = 3;
  if (keyNumber % kGlanceEvery == 0) return kGlance;
  return keyNumber % kGlanceBackEvery == 0 ? -kGlance : 0;
}

/// The spine nods by turns more and less, and curves against the dropped hip.
void PoseSpine(const FootKey& key, ChainRecord& spine) {
  constexpr float kNod = 0.03f;
  constexpr float kSway = 0.15f;
  const float nod = spine.path.Count() % 2 == 0 ? kNod : 2 * kNod;
  const float sway = !IsGrounded(key.states[kRight])  ? kSway
                     : !IsGrounded(key.states[kLeft]) ? -kSway
                                                      : 0;
  spine.bend = {nod, 0, sway};
  ChainDefaultPose(spine);
}

/// The cosine of a wave with the given period.
double Wave(double time, double period, double shift = 0) {
  return std::cos(time * 2 * std::numbers::pi / period + shift);
}

/// The posture of the tail's wave at key number `key`.
void PoseTailWave(ChainRecord& tail, int key, float amplitude) {
  constexpr double kPeriod = 160;
  constexpr int kKeysPerPeriod = 8;
  constexpr double kLagPerAngle = 2;  // Ticks.
  // The root link swings with two tenths of the amplitude, and each link on adds a tenth.
  constexpr int kRootTenths = 2;
  constexpr double kTenths = 10;
  const int links = ChainLinkCount(tail);
  if (links == 0) return;

  const double phase = kPeriod * (key % kKeysPerPeriod) / kKeysPerPeriod;
  for (int value = 0; value < tail.valueCount; ++value) {
    // The wave takes a quarter period to reach the tip, and grows on its way. A link's second and
    // third angle go with the next link, a little later.
    const int angle = value % kValuesPerChainLink;
    const int station = value / kValuesPerChainLink + (angle > 0);
    const double lag = station * kPeriod / (4 * links) + kLagPerAngle * angle;
    tail.values[value] = static_cast<float>(Wave(phase - lag, kPeriod) * (station + kRootTenths) *
                                            amplitude / kTenths);
  }
}

}  // namespace

void AutoArmSwingKeys(const FootstepSequence& seq, FigureRecord& figure, int k) {
  const FootKey& key = seq.feetKeys[k];
  const bool endOfMotion = IsEndFootKey(seq, k);
  if (!endOfMotion && !IsArmExtreme(seq, key)) return;

  const bool forward = HorizontalForwardAtFrame(figure.path, key.frame);
  for (int side = 0; side < figure.numArms; ++side) {
    LimbRecord& arm = figure.arm[side];
    PoseArm(seq, k, side, forward, arm);
    if (!HasRoomForKey(arm.path.graph, key.frame, endOfMotion)) continue;
    LimbResetDigitPoses(arm);
    AutoVaryHand(arm, 2 * arm.path.Count());
    arm.curpos.clavicleAngles = {};
    InsertKeyInOrder(arm.path, arm.curpos, key.frame);
  }
}

void AutoVaryHand(LimbRecord& arm, int n) {
  constexpr float kWristBend = -0.05f, kWristPlay = -0.1f, kFingerCurl = 0.3f;
  const auto wander = static_cast<float>(std::sin(n));
  Vec4& wrist = arm.curpos.pose.relativeEndQuat;
  wrist = {};
  quat_rotate_euler(wrist, {0, kWristBend + kWristPlay * wander, 0});
  LimbCurlDigits(arm, kFingerCurl * (wander + 1));
}

void AutoSpineHeadKeys(const FootstepSequence& seq, FigureRecord& figure, int k) {
  const FootKey& key = seq.feetKeys[k];
  const bool endOfMotion = IsEndFootKey(seq, k);
  const bool endsFreeform =
      key.Either(FootState::kTouch) && FootInFreeformSpan(seq, key.frame - TicksPerFrame());
  if (!endOfMotion && !endsFreeform && !key.OnOneFoot() && !key.Both(FootState::kLift)) return;

  ChainRecord& spine = figure.spine;
  PoseSpine(key, spine);
  if (!HasRoomForKey(spine.path.graph, key.frame, endOfMotion)) return;
  HeadPathEulerQuat(figure.headKey.quat, HeadTurn(spine.path.Count()), 0, 0);
  InsertKeyInOrder(spine.path, spine.values, key.frame);
  InsertKeyInOrder(figure.headPath, figure.headKey, key.frame);
}

void SwingTail(FigureRecord& figure, const std::function<float(TimeValue)>& amplitudeAt) {
  ChainRecord& tail = figure.tail;
  double t = 0;
  for (int key = 0; t < figure.endFrame; ++key) {
    const auto tick = static_cast<TimeValue>(t);
    PoseTailWave(tail, key, amplitudeAt(tick));
    InsertKeyInOrder(tail.path, tail.values, tick);
    // Two waves that never fall into step space the keys 9 to 15 frames apart.
    constexpr double kMeanGap = 12, kSlowPeriod = 100, kSlowShift = 50, kFastPeriod = 70;
    constexpr double kFastFrames = 2;
    t += kNominalTicksPerFrame *
         (kMeanGap + Wave(t, kSlowPeriod, kSlowShift) + kFastFrames * Wave(t, kFastPeriod));
  }
  InsertKeyInOrder(tail.path, tail.values, figure.endFrame);
}

void AutoSwingSecondChain(FigureRecord& figure) {
  constexpr float kFlick = 0.3f, kSteady = 0.2f;
  SwingTail(figure, [](TimeValue t) { return t == 0 ? kFlick : kSteady; });
}

}  // namespace vantor::tav
