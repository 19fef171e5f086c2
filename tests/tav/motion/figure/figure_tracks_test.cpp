/*
 * Checks work done on whole tracks: snapping keys to frames, clearing, giving back spare storage,
 * and printing where a leg's states break their cycle. Keys are put straight into the paths of a
 * standing figure, so each test knows what the tracks hold.
 */
#include "tav/motion/figure/figure_tracks.h"

#include <gtest/gtest.h>

#include "tav/motion/figure/state_sequence.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

TEST(FigureTracks, RemovedTailIsNotSnappedButIsCleared) {
  const auto figure = NewFigure();
  InsertKeyInOrder(figure->tail.path, {}, 90);
  InsertKeyInOrder(figure->arm[kLeft].path, {}, 90);
  // This figure has no tail, so the key in its path stays at 90, whereas the arm's goes to the
  // nearest frame at 160.
  AniSnapKeysToFrames(*figure);
  EXPECT_EQ(figure->tail.path.Frame(0), 90);
  EXPECT_EQ(figure->arm[kLeft].path.Frame(0), 160);

  AniClearTracks(*figure);
  for (const BodyPart part : {BodyPart::kTail, BodyPart::kLeftArm}) {
    EXPECT_TRUE(figure->TrackGraph(part)->Empty());
  }
}

TEST(FigureTracks, CompactingGivesBackSpareKeysAndKeepsTheRest) {
  const auto figure = NewFigure();
  for (LimbRecord& leg : figure->leg) {
    leg.path.keys.reserve(500);
    InsertKeyInOrder(leg.path, {}, 320);
  }
  // Toes have no path of their own: compacting their track shrinks the path of the left leg and
  // leaves the right one alone.
  AniCompactTrack(*figure, BodyPart::kLeftToes);
  EXPECT_LT(figure->leg[kLeft].path.keys.capacity(), 500u);
  EXPECT_GE(figure->leg[kRight].path.keys.capacity(), 500u);

  // The footstep track reaches the legs' paths as well, so the right one is compacted now.
  AniCompactTrack(*figure, BodyPart::kFootsteps);
  EXPECT_LT(figure->leg[kRight].path.keys.capacity(), 500u);
  EXPECT_EQ(figure->leg[kRight].path.Frame(0), 320);
}

TEST(StateSequence, ReportsOnlyTheKeyThatBreaksTheCycle) {
  using enum FootState;
  const auto figure = NewFigure();
  LimbPath& path = figure->leg[kLeft].path;
  // Leaving out the plant or the flight is accepted, as in touch, lift, touch. The fault is the
  // last key, which goes from touch straight to the air.
  for (const FootState state : {kTouch, kLift, kTouch, kPlant, kLift, kTrans, kTouch, kTrans}) {
    InsertKeyInOrder(path, {.state = state}, 160 * path.Count());
  }
  testing::internal::CaptureStdout();
  AniPrintStateSequence(*figure);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR IN leg[1].path SEQUENCE AT INDEX 7\n");
}

}  // namespace
}  // namespace vantor::tav
