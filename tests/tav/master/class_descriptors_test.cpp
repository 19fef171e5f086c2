#include "tav/master/class_descriptors.h"

#include <gtest/gtest.h>

#include "host/scene/plugin.h"
#include "host/scene/time_settings.h"
#include "tav/master/settings.h"

namespace vantor::tav {
namespace {

// The gait times are counted in frames, and ticks are what is stored: a reset must read the frame
// rate of its moment, not the one of the library's start.
TEST(ClassDescriptors, ResettingTheFigureClassRestoresGaitTimesAtTheFrameRateOfTheMoment) {
  constexpr TimeValue kFrame = 200;
  SetTicksPerFrame(kFrame);
  theGaitSettings.GaitTimings.walk = {7, 7};
  theCreationSettings.height = 20;
  theCreationSettings.tailLinks = 3;
  ClassDescriptors().front()->ResetDefaults();

  const PerGait<GaitTiming> expected{.walk = {24 * kFrame, 4 * kFrame},
                                     .run = {6 * kFrame, 9 * kFrame},
                                     .jump = {10 * kFrame, 14 * kFrame}};
  EXPECT_EQ(theGaitSettings.GaitTimings, expected);
  EXPECT_EQ(theCreationSettings.height, 381);
  EXPECT_EQ(theCreationSettings.tailLinks, 0);
  SetTicksPerFrame(kDefaultTicksPerFrame);
  ClassDescriptors().front()->ResetDefaults();
}

}  // namespace
}  // namespace vantor::tav
