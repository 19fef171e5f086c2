#include "tav/motion/synthesis/body_dynamics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/synthesis/bounce.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

/// Units a tick, for a flight that would have to start downward or end upward.
constexpr float kCreepingSpeed = 0.000625f;

/// The ground contact that follows the last flight.
constexpr TimeValue kFinalGroundTicks = 100;

/// The softest bounce dips as far as its speed carries in three frames; the stiffest, by this share
/// of the leg's length.
constexpr int kSoftBounceTicks = 3 * kNominalTicksPerFrame;
constexpr float kStiffBounceShare = 0.05f;

bool IsAirborne(const LegDistKey& key) {
  return key.state[kRight] >= FootState::kLift && key.state[kLeft] >= FootState::kLift;
}

/// Falls from 1 to 0 along half a cosine wave as `remaining` runs out.
float AirPeriodBlendOut(TimeValue remaining, TimeValue length) {
  constexpr double kHalfTurn = 3.141;  // Part of every stored motion; not to be made more exact.
  return static_cast<float>((1 - std::cos(kHalfTurn * remaining / length)) / 2);
}

/// The logarithm of the frames from number `frame`, counted from 1, to the end of `frames`; 0
/// within the last one.
float AirLogFrames(float frame, float frames) {
  return std::log(std::max(frames + 1 - frame, 1.f));
}

float AirLogFramesInt(int frame, int frames) {
  return AirLogFrames(static_cast<float>(frame), static_cast<float>(frames));
}

/// What gravity asks of the pelvis at one tick.
struct Demand {
  float height;
  float weight;
  AirPhase phase;
};

/// One flight, with the ground contacts on either side as far as they feel it.
class Flight {
 public:
  Flight(const FigureRecord& figure, int index)
      : figure_(figure),
        path_(figure.legdistPath),
        index_(index),
        period_(Periods()[index]),
        next_(IsLast() ? figure.airPeriods.terminator : Periods()[index + 1]) {}

  std::optional<Demand> At(TimeValue t) const {
    if (t < period_.start) return Crouch(t);
    if (t <= period_.end) return Airborne(t);
    return BouncesAt(t) ? Bounce(t) : Compression(t);
  }

 private:
  const std::vector<AirPeriod>& Periods() const { return figure_.airPeriods.periods; }
  bool IsLast() const { return index_ + 1 == std::ssize(Periods()); }
  const LegDistKey& Takeoff() const { return path_.keys[period_.startKey]; }
  const LegDistKey& Landing() const { return path_.keys[period_.endKey]; }

  /// Whether no key lies between this landing and the next take-off.
  bool LeadsStraightOn() const { return period_.endKey + 1 == next_.startKey; }

  /// A blend reaches to the neighbouring key, or halfway there when that belongs to another flight.
  TimeValue CrouchTicks() const {
    if (index_ > 0 && Periods()[index_ - 1].endKey + 1 == period_.startKey)
      return period_.ground / 2;
    return path_.Frame(period_.startKey) - path_.Frame(std::max(period_.startKey - 1, 0));
  }

  TimeValue CompressionTicks() const {
    if (LeadsStraightOn()) return next_.ground / 2;
    return path_.Frame(std::min(period_.endKey + 1, path_.Count() - 1)) -
           path_.Frame(period_.endKey);
  }

  /// Next to a freeform flight the speeds mean nothing, and the keyed height stands.
  Demand Blended(float height, float weight, TimeValue tickInFlight) const {
    const float keyed = figure_.legdistKey.pelvisHeight;
    if (AniInFreeformSpan(figure_, tickInFlight)) return {keyed, weight, AirPhase::kOnGround};
    return {height * weight + (1 - weight) * keyed, weight, AirPhase::kOnGround};
  }

  std::optional<Demand> Crouch(TimeValue t) const {
    const TimeValue length = CrouchTicks();
    const TimeValue elapsed = t - (period_.start - length);
    if (elapsed < 0) return std::nullopt;

    const TimeValue frame = TicksPerFrame();
    const float tension = Takeoff().ballisticTension;
    const float dip = AirLogFrames(TickFraction(elapsed, frame) + 1, TickFraction(length, frame));
    return Blended(Takeoff().pelvisHeight - frame * period_.takeoffSpeed * dip,
                   EaseInOut(TickFraction(elapsed, length), tension, 1 - tension),
                   period_.start + frame);
  }

  Demand Airborne(TimeValue t) const {
    const double ticks = t - period_.start;
    const double rise = period_.takeoffSpeed * ticks - ticks * ticks * GravityPerTick(figure_) / 2;
    const AirPhase phase = t == period_.start ? AirPhase::kTakeoff
                           : t < period_.end  ? AirPhase::kFlight
                                              : AirPhase::kLanding;
    return {static_cast<float>(Takeoff().pelvisHeight + rise), 1, phase};
  }

  std::optional<Demand> Compression(TimeValue t) const {
    const TimeValue length = CompressionTicks();
    const TimeValue remaining = period_.end + length - t;
    if (remaining < 0) return std::nullopt;

    const TimeValue frame = TicksPerFrame();
    const float dip = AirLogFramesInt(remaining / frame + 1, length / frame) *
                      (1 - Landing().ballisticTension) / 2;
    return Blended(Landing().pelvisHeight - frame * period_.landingSpeed * dip,
                   AirPeriodBlendOut(remaining, length), period_.end - frame);
  }

  bool BouncesAt(TimeValue t) const {
    return LeadsStraightOn() && !IsLast() && t < next_.start &&
           !AniInFreeformSpan(figure_, period_.end - 1);
  }

  Demand Bounce(TimeValue t) const {
    const float drop = Landing().pelvisHeight - path_.keys[next_.startKey].pelvisHeight;
    const float speed = AirLargerFloat(period_.landingSpeed, next_.takeoffSpeed);
    const float softest = std::abs(drop) + kSoftBounceTicks * speed;
    const float stiffest = kStiffBounceShare * figure_.leg[kRight].limbLength;
    const float depth = mth_lerp_float(softest, stiffest, Landing().ballisticTension);
    const float offset = AirBounceOffset(period_.landingSpeed, next_.takeoffSpeed, drop, depth,
                                         t - period_.end, next_.ground);
    return {Landing().pelvisHeight + offset, 1, AirPhase::kOnGround};
  }

  const FigureRecord& figure_;
  const LegDistPath& path_;
  int index_;
  const AirPeriod& period_;
  const AirPeriod& next_;
};

/// Only the flights on either side of `t` can reach it; the earlier one has the first word.
std::optional<Demand> DemandAt(const FigureRecord& figure, TimeValue t) {
  const std::vector<AirPeriod>& periods = figure.airPeriods.periods;
  if (periods.empty() || periods.back().endKey >= figure.legdistPath.Count()) return std::nullopt;

  const auto ahead = std::ranges::lower_bound(periods, t, {}, &AirPeriod::end);
  const int index = static_cast<int>(ahead - periods.begin());
  if (index > 0) {
    if (const std::optional<Demand> demand = Flight(figure, index - 1).At(t)) return demand;
  }
  return ahead == periods.end() ? std::nullopt : Flight(figure, index).At(t);
}

}  // namespace

float GravityPerTick(const FigureRecord& figure) {
  return figure.gravity / (kNominalTicksPerFrame * kNominalTicksPerFrame);
}

void AirTakeoffSpeed(float& speed, float rise, TimeValue duration, float g) {
  speed = duration > 0 ? g * duration / 2 + rise / duration : 0;
  if (speed < 0) speed = kCreepingSpeed;
}

void AirLandingSpeed(float& speed, float rise, TimeValue duration, float g) {
  AirTakeoffSpeed(speed, -rise, duration, g);  // The same flight, backward in time.
}

void AniBuildAirPeriods(FigureRecord& figure) {
  const LegDistPath& path = figure.legdistPath;
  const float g = GravityPerTick(figure);
  std::vector<AirPeriod>& periods = figure.airPeriods.periods;
  periods.clear();

  AirPeriod period;
  bool inAir = false;
  for (int k = 0; k < path.Count(); ++k) {
    if (IsAirborne(path.keys[k]) == inAir) continue;
    inAir = !inAir;
    if (inAir) {
      period.startKey = k;
      period.start = path.Frame(k);
      period.ground = period.start - (periods.empty() ? 0 : periods.back().end);
      continue;
    }
    period.endKey = k;
    period.end = path.Frame(k);
    period.duration = period.end - period.start;
    const float rise = path.keys[k].pelvisHeight - path.keys[period.startKey].pelvisHeight;
    AirTakeoffSpeed(period.takeoffSpeed, rise, period.duration, g);
    AirLandingSpeed(period.landingSpeed, rise, period.duration, g);
    periods.push_back(std::exchange(period, {}));
  }
  period.ground = kFinalGroundTicks;
  figure.airPeriods.terminator = period;
}

float AniBodyHeightAt(FigureRecord& figure, TimeValue t, float& weight) {
  const std::optional<Demand> demand = DemandAt(figure, t);
  weight = demand ? demand->weight : 0;
  if (!demand) return figure.legdistKey.pelvisHeight;
  figure.airPhase = demand->phase;
  return demand->height;
}

}  // namespace vantor::tav
