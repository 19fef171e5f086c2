/*
 * Checks angle arithmetic, easing and spline lookup against values worked out by hand. Angles are
 * compared across the wrap at a full turn, eases at their ends and where their phases meet, and
 * splines at and beyond their end keys. Out-of-range input is expected to be reported, through the
 * assertion handler for angles and on stdout for splines.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "host/geom/assertion.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/spline.h"

namespace vantor::tav {
namespace {

TEST(Angles, DifferencesAndBlendsGoTheShortWay) {
  EXPECT_NEAR(AngleDifference(0.1f, 6.2f), 0.18318, 1e-6);
  EXPECT_NEAR(AngleDifference(6.2f, 0.1f), -0.18318, 1e-6);
  EXPECT_NEAR(AngleDifference(1, 2 - 3 * kTwoPiF), -1, 1e-5);
  // The short way from 6 to 0.5 runs up to 0.5 + 2π = 6.78319, and halfway there is 6.39159. The
  // result is not wrapped back below a full turn.
  EXPECT_NEAR(mth_lerp_angle(6, 0.5f, 0.5f), 6.39159, 1e-5);
  EXPECT_NEAR(NormalizedAngle(-1), 5.28318, 1e-6);
  EXPECT_NEAR(NormalizedAngle(kTwoPiF), 0, 1e-6);
  // std::atan2 would give π here, because it tells a negative zero from a positive one.
  EXPECT_EQ(mth_atan2(0, -0.f), 0);
}

TEST(Angles, AnAngleTooLargeToWrapIsReportedAndDoesNotHang) {
  int failures = 0;
  const AssertionHandler before = SetAssertionHandler([&](const char*, int) { ++failures; });
  NormalizedAngle(600);
  EXPECT_EQ(failures, 0);
  NormalizedAngle(-INFINITY);
  NormalizedAngle(1e30f);
  EXPECT_EQ(failures, 2);
  SetAssertionHandler(before);
}

TEST(Ease, RunsFromEndToEndWithoutAJumpInSpeed) {
  EXPECT_FLOAT_EQ(mth_sin_ease(2, 4, 0), 2);
  EXPECT_FLOAT_EQ(mth_sin_ease(2, 4, 1), 4);
  EXPECT_NEAR(CosineEase(1.f / 3), 0.25, 1e-5);

  const auto progress = [](float t) { return EaseInOut(t, 0.2f, 0.3f); };
  EXPECT_EQ(progress(0), 0);
  EXPECT_NEAR(progress(0.4f), 0.4, 1e-5);
  EXPECT_NEAR(progress(1), 1, 1e-6);
  // The ease in ends at 0.2 and the ease out begins at 1 - 0.3 = 0.7. Equal steps just before and
  // just after each seam mean that the speed does not jump there.
  for (const float seam : {0.2f, 0.7f}) {
    EXPECT_NEAR(progress(seam + 0.01f) - progress(seam), progress(seam) - progress(seam - 0.01f),
                1e-4);
  }
  for (const float t : {0.f, 0.3f, 1.f}) EXPECT_EQ(EaseInOut(t, 0, 0), t);
}

TEST(Spline, CatmullRomFollowsAParabolaExactly) {
  // The keys are the squares of 0 to 3 and f runs between the middle two, so the curve must be (1
  // + f)².
  for (const float f : {0.f, 0.25f, 0.5f, 1.f})
    EXPECT_EQ(CatmullRom(0, 1, 4, 9, f), (1 + f) * (1 + f));
}

TEST(Spline, SpansRepeatTheEndKeysAndReportWhatLiesOutside) {
  EXPECT_THAT(FindSplineSpan(0, 5)->controls, testing::ElementsAre(0, 0, 1, 2));
  EXPECT_THAT(FindSplineSpan(4.5f, 5)->controls, testing::ElementsAre(3, 4, 4, 4));
  EXPECT_FALSE(FindSplineSpan(NAN, 5));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(FindSplineSpan(5, 5, "floatpath spline"));
  EXPECT_FALSE(FindSplineSpan(-0.5f, 5, "floatpath spline"));
  // The index is printed rounded down, so -0.5 appears as -1. With five keys 4.5 is still
  // accepted, by repeating the last key, while 5 is refused.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Index in floatpath spline 5 > numkeys = 4\nIndex in floatpath spline -1 < 0\n");
}

}  // namespace
}  // namespace vantor::tav
