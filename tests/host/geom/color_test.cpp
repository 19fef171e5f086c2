#include "host/geom/color.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Color, UnitChannelsRoundToTheNearestStep) {
  for (int step = 0; step <= 255; ++step) {
    const float unit = static_cast<float>(step) / 255.0f;
    EXPECT_EQ(Color::FromUnit(unit, unit, unit).red, step) << unit;
  }
  // 127.5 is a half and goes up; the largest float under 0.5 / 255 scales to 0.49999997,
  // which adding a half before truncating would carry to 1.
  EXPECT_EQ(Color::FromUnit(0.5f, 0, 0).red, 128);
  EXPECT_EQ(Color::FromUnit(std::nextafter(0.5f / 255.0f, 0.0f), 0, 0).red, 0);
}

TEST(Color, UnitChannelsOutsideTheRangeAreClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Color::FromUnit(-0.5f, 1.5f, nan), (Color{0, 255, 0}));
  EXPECT_EQ(Color::FromUnit(-inf, inf, -0.0f), (Color{0, 255, 0}));
}

}  // namespace
}  // namespace vantor
