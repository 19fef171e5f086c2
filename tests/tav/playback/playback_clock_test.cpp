#include "tav/playback/playback_clock.h"

#include <gmock/gmock.h>

namespace vantor::tav {
namespace {

using std::chrono::milliseconds;

TEST(PlaybackClock, APeriodIsAQuarterFrameInWholeMilliseconds) {
  for (const auto& [ticksPerFrame, period] :
       {std::pair{160, 8}, {1, 1}, {4800, 250}, {100, 5}, {80, 4}}) {
    EXPECT_EQ(PlaybackPeriod(ticksPerFrame), milliseconds(period)) << ticksPerFrame;
  }
}

TEST(PlaybackClock, TheTimeFollowsTheCountAndWrapsPastTheRangesEnd) {
  struct Case {
    std::int64_t count;
    int period;
    TimeValue start;
    Interval range;
    TimeValue expected;
  };
  // 4.8 ticks a millisecond.
  for (const Case& c : {Case{5, 8, 0, {0, 16000}, 192},
                        {0, 8, 700, {0, 16000}, 700},
                        {20, 25, 15000, {0, 16000}, 1400},  // 17400 is 1400 past the end.
                        {0, 8, 20000, {0, 16000}, 4000},    // Wrapped on the first frame.
                        {10, 8, 20000, {500, 500}, 20384},  // An empty range never wraps.
                        {25, 8, 15040, {0, 16000}, 16000},  // Reached exactly, the end stays...
                        {26, 8, 15040, {0, 16000}, 38}}) {  // ...but no wrap gives it.
    EXPECT_EQ(PlaybackTimeAt(c.count, milliseconds(c.period), c.start, c.range), c.expected)
        << c.count << " " << c.start;
  }
}

TEST(PlaybackClock, AnHourIsAsExactAsASecond) {
  constexpr std::int64_t kHourCount = 3600 * 1000 / 8;
  constexpr TimeValue kHourTicks = 3600 * 4800;
  EXPECT_EQ(PlaybackTimeAt(kHourCount, milliseconds(8), 100, kNever), 100 + kHourTicks);
  // 17 280 000 ticks are 1080 whole ranges of 16 000.
  EXPECT_EQ(PlaybackTimeAt(kHourCount, milliseconds(8), 100, {0, 16000}), 100);
  EXPECT_EQ(PlaybackTimeAt(kHourCount + 1, milliseconds(8), 100, {0, 16000}), 138);
}

}  // namespace
}  // namespace vantor::tav
