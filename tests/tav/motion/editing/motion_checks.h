// What must hold of a figure's motion after any edit, and whether two figures move alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/editing/track_access.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {

/// One code for each of the figure's key lists.
inline constexpr BodyPart kKeyLists[] = {
    BodyPart::kLeftArm,  BodyPart::kRightArm,   BodyPart::kLeftLeg, BodyPart::kRightLeg,
    BodyPart::kSpine,    BodyPart::kTail,       BodyPart::kHead,    BodyPart::kPelvis,
    BodyPart::kVertical, BodyPart::kHorizontal, BodyPart::kTurning};

inline constexpr TimeValue kFrame = kNominalTicksPerFrame;

inline void Pose(FigureRecord& figure, TimeValue time) {
  AniEvaluateFigure(figure, time, Placement::kStoredPivots);
  figure.UpdateTransforms();
}

/// A copy such as undo keeps.
inline std::unique_ptr<FigureRecord> Backup(const FigureRecord& figure) {
  auto copy = std::make_unique<FigureRecord>(true);
  AniCopyFigure(*copy, figure);
  AniCopyTracks(*copy, figure);
  return copy;
}

inline std::vector<TimeValue> FramesOf(const FigureRecord& figure, BodyPart track) {
  return FramesOf(*figure.TrackGraph(track));
}

/// Whether the keys of a track, and their times, are exactly alike.
inline bool SameKeys(const FigureRecord& a, const FigureRecord& b, BodyPart track) {
  bool same = false;
  VisitTrack(a, track, [&](const auto& first, const auto&) {
    VisitTrack(b, track, [&](const auto& second, const auto&) {
      if constexpr (std::is_same_v<decltype(first), decltype(second)>) {
        same = first.keys == second.keys;
      }
    });
  });
  return same && FramesOf(a, track) == FramesOf(b, track);
}

inline void ExpectSameMotion(const FigureRecord& a, const FigureRecord& b) {
  for (const BodyPart track : kKeyLists) {
    ASSERT_TRUE(SameKeys(a, b, track)) << "track " << PartIndex(track);
    for (int i = 0; i < a.TrackGraph(track)->Count(); ++i) {
      ASSERT_EQ(a.TrackGraph(track)->Point(i), b.TrackGraph(track)->Point(i)) << PartIndex(track);
    }
  }
  EXPECT_EQ(a.steps.score, b.steps.score);
  EXPECT_EQ(a.airPeriods, b.airPeriods);
  EXPECT_EQ(a.endFrame, b.endFrame);
}

/// Keys in time order with a point each, flights that name their keys, and finite poses.
inline void ExpectSoundMotion(FigureRecord& figure) {
  for (const BodyPart track : kKeyLists) {
    VisitTrack(figure, track, [&](const auto& list, const auto&) {
      ASSERT_EQ(list.Count(), list.graph.Count()) << "track " << PartIndex(track);
      ASSERT_TRUE(std::ranges::is_sorted(FramesOf(list.graph))) << "track " << PartIndex(track);
    });
  }
  for (const AirPeriod& flight : figure.airPeriods.periods) {
    ASSERT_LT(flight.endKey, figure.legdistPath.Count());
    ASSERT_EQ(figure.legdistPath.Frame(flight.endKey), flight.end);
  }
  for (TimeValue time = 0; time <= figure.endFrame; time += 3 * kFrame / 2) {
    Pose(figure, time);
    for (const LimbRecord* limb :
         {&figure.leg[0], &figure.leg[1], &figure.arm[0], &figure.arm[1]}) {
      ASSERT_TRUE(std::isfinite(Vec4Length(limb->end.endWorld.Origin()))) << "at " << time;
    }
  }
}

/// In the middle of every contact, the ankle stands over its footstep.
inline void ExpectFeetOnFootsteps(FigureRecord& figure) {
  for (int step = 0; step < figure.steps.Count(); ++step) {
    const FootstepInterval contact = figure.steps.Contact(step);
    Pose(figure, SnapToFrame(contact.time + contact.dur / 2));
    const LimbRecord& leg = figure.leg[figure.steps[step].leg];
    EXPECT_LT(Vec4Distance(leg.end.endWorld.Origin(), figure.steps[step].loc), leg.limbLength / 5)
        << "footstep " << step;
  }
}

}  // namespace vantor::tav
