// Figures and trails of footsteps for tests and benchmarks.
//
// A gait is laid out as an animator would get it by default: a standing pair, then evenly timed
// footsteps a fixed share of the leg's length apart.
//
//   auto figure = NewFigure();
//   LayFootsteps(*figure, kWalk, 8);
//   Animate(*figure);

#pragma once

#include <memory>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {

/// Which feet make the footsteps after the standing pair.
enum class Footfall { kAlternating, kTogether, kOneFoot };

struct Gait {
  GaitType type;
  Footfall footfall;
  int contactFrames;
  int transitionFrames;  ///< Of double support in a walk, else of flight.
  float stride;          ///< In leg lengths.
  float rise = 0;        ///< In leg lengths a stride.
  float turn = 0;        ///< Radians a stride, to the left.
};

inline constexpr Gait kWalk{GaitType::kWalk, Footfall::kAlternating, 18, 3, 0.75f};
inline constexpr Gait kTurn{GaitType::kWalk, Footfall::kAlternating, 18, 3, 0.6f, 0, 0.35f};
inline constexpr Gait kStairs{GaitType::kWalk, Footfall::kAlternating, 24, 4, 0.35f, 0.18f};
inline constexpr Gait kRun{GaitType::kRun, Footfall::kAlternating, 6, 9, 1.2f};
inline constexpr Gait kJump{GaitType::kJump, Footfall::kTogether, 10, 14, 1.2f};
inline constexpr Gait kHop{GaitType::kRun, Footfall::kOneFoot, 6, 9, 0.5f};

struct Build {
  float height = 373;  ///< Scale 1: legs of 200.
  int tailLinks = 0;
  int legLinks = 3;
  bool arms = true;
};

/// A figure without footsteps, standing on the origin and facing +x.
inline std::unique_ptr<FigureRecord> NewFigure(const Build& build = {}) {
  return std::make_unique<FigureRecord>(0, 0, 0, build.height, /*heading=*/0, /*neckLinks=*/1,
                                        /*spineLinks=*/4, build.tailLinks, build.arms,
                                        build.legLinks, /*fingers=*/5, /*toes=*/5,
                                        /*withReference=*/true);
}

/// Gives the figure `count` unkeyed footsteps, at least two. The left foot has footstep 0 and makes
/// the first stride.
inline void LayFootsteps(FigureRecord& figure, const Gait& gait, int count) {
  FootstepSequence& seq = figure.steps;
  const float legLength = figure.MinLegLength();
  const float halfWidth = figure.pelvisSize[kHipHalfWidth];
  const TimeValue contact = gait.contactFrames * TicksPerFrame();
  const TimeValue transition = gait.transitionFrames * TicksPerFrame();

  FootCreateStandingPair(figure, 0, 0, 0, 0, halfWidth, kRight);
  seq.Contact(0).dur = seq.Contact(1).dur = contact;

  Vec4 centre;
  float heading = 0;
  for (int step = 2; step < count; ++step) {
    const int leg = gait.footfall == Footfall::kOneFoot ? kLeft : OtherSide(seq[step - 1].leg);
    if (gait.footfall != Footfall::kTogether || leg == kLeft) {
      heading += gait.turn;
      centre += TransformDirection({gait.stride, gait.rise, 0}, RotationY(heading)) * legLength;
    }
    const Vec4 aside = TransformDirection({0, 0, SideSign(leg) * halfWidth}, RotationY(heading));
    const TimeValue start = FootNewStepStart(seq, step, leg, gait.type, transition, contact,
                                             transition, /*adjustOther=*/true, /*newJump=*/false);
    FootInsertStep(seq, step, leg, start, contact, centre + aside, heading);
  }
  FootSnapToFrames(seq);
  FootUpdateStepMatrices(seq);
  FootSetEndFrame(seq, figure);
}

/// Generates the motion and fits it to the footsteps, as keying new footsteps does.
inline void Animate(FigureRecord& figure) { figure.RebuildFromFootsteps(); }

/// A figure with its motion over `count` footsteps.
inline std::unique_ptr<FigureRecord> AnimatedFigure(const Gait& gait, int count,
                                                    const Build& build = {}) {
  std::unique_ptr<FigureRecord> figure = NewFigure(build);
  LayFootsteps(*figure, gait, count);
  Animate(*figure);
  return figure;
}

}  // namespace vantor::tav
