/*
 * Passes chain keys and pivots through a MotionStream, to see that good data comes back unchanged
 * and that bad counts or indices fail the stream. The round trip uses a binary file, while the
 * other cases hand written-out text to a reader through Reads. Failure shows in the stream's
 * status, and the path or pivot list being read is then left empty.
 */
#include <numeric>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tav/motion/files/file_version.h"
#include "tav/motion/files/motion_stream.h"
#include "tav/motion/limbs/chain_io.h"
#include "tav/motion/limbs/pivot_path.h"
#include "tests/tav/motion/files/scratch_file.h"

namespace vantor::tav {
namespace {

using testing::FloatNear;
using testing::Pointwise;

/// Whether `read` gets through `text` without failing the stream.
bool Reads(const std::string& text, auto read) {
  const ScratchFile file(text);
  MotionStream stream;
  EXPECT_TRUE(stream.OpenRead(MotionStreamMode::StreamText, file.Path()));
  read(stream);
  return stream.GetStatus() != MotionStreamStatus::StreamError;
}

TEST(LimbRecordFiles, ChainKeysAndPivotsRoundTripExactly) {
  ChainRecord chain;
  chain.valueCount = 13;
  chain.path.keys.resize(2);
  // A third has no finite binary or decimal form, so rounding on the way through the file would
  // break the exact comparison below.
  for (ChainKey& key : chain.path.keys) std::iota(key.begin(), key.begin() + 12, 1 / 3.0f);
  const Pivot pivot{480, 7, 4, 2, {1 / 3.0f, 2, -1e-9f}};

  const ScratchFile file;
  MotionStream stream;
  ASSERT_TRUE(stream.OpenWrite(MotionStreamMode::StreamBinary, file.Path()));
  WriteChainPath(chain, stream);
  WritePivotPath({pivot}, stream);
  ASSERT_TRUE(stream.CloseWrite());
  // Writing brings the record's own value count down from 13 to 12, which is the count the loading
  // record is given.
  EXPECT_EQ(chain.valueCount, 12);

  ChainRecord loaded;
  loaded.valueCount = 12;
  PivotPath pivots;
  ASSERT_TRUE(stream.OpenRead(MotionStreamMode::StreamBinary, file.Path()));
  ReadChainPath(loaded, stream);
  ReadPivotPath(pivots, stream);
  EXPECT_EQ(loaded.path.keys, chain.path.keys);
  EXPECT_THAT(pivots, testing::ElementsAre(testing::FieldsAre(480, 7, 4, 2, pivot.position)));
}

TEST(LimbRecordFiles, ChainOfOtherLengthIsResampledLinkByLink) {
  ChainKey values;
  ASSERT_TRUE(
      Reads("6  0 1 2  10 11 12", [&](MotionStream& in) { ReadChainValues(values, in, 12); }));
  // The leading 6 is the stored count: two triples, spread here over four. The second comes out
  // halfway, (0 + 10) / 2 = 5, the fourth repeats the last, and the three values past the twelve
  // asked for stay zero.
  EXPECT_THAT(values, testing::ElementsAre(0, 1, 2, 5, 6, 7, 10, 11, 12, 10, 11, 12, 0, 0, 0));
}

TEST(LimbRecordFiles, OldestSpinesAreConvertedAndTheirTrailerSkipped) {
  const FileVersionScope versionZero;
  std::string text = "0 1 2 3 4 5 6 7 8 9 10 11 12";
  for (int i = 0; i < 18; ++i) text += " 0";
  ChainKey values;
  int next = 0;
  // The text holds thirteen values, eighteen zeros of trailer and then 77, so ReadInt gets 77 only
  // if the reader has consumed exactly the trailer.
  ASSERT_TRUE(Reads(text + " 77", [&](MotionStream& in) {
    ReadChainValues(values, in, 13);
    in.ReadInt(next);
  }));
  // Some values change place, sign or offset: the second is 2 + 1.57 = 3.57, the third 1.57 - 1 =
  // 0.57 and the seventh 1.57 - 7 = -5.43. The tolerance is too tight for π/2 to pass as 1.57.
  EXPECT_THAT(values, Pointwise(FloatNear(1e-5f), {0.0, 3.57, 0.57, 2.43, 3.0, 5.0, -5.43, -8.0,
                                                   6.0, -8.43, -9.0, 11.0, 12.0, 0.0, 0.0}));
  EXPECT_EQ(next, 77);
}

TEST(LimbRecordFiles, CorruptChainTrackFailsAndLeavesNoKeys) {
  const std::string padding = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
  // The counts of keys, of values and of a single key's values are each put out of range, a
  // ChainKey having room for fifteen. The last text is too short instead: its first key takes 15
  // zeros and six more keys need at least a count each, 21 numbers against the 20 in the padding.
  for (const std::string start : {"-1 3", "2000000000 3", "1 16", "1 3 16", "1 3 -1", "7 3 15"}) {
    ChainRecord chain;
    chain.valueCount = 3;
    EXPECT_FALSE(Reads(start + padding, [&](MotionStream& in) { ReadChainPath(chain, in); }))
        << start;
    EXPECT_TRUE(chain.path.Empty());
  }
}

TEST(LimbRecordFiles, PivotOnAPointThatNoFootHasFails) {
  PivotPath pivots;
  const auto read = [&](MotionStream& in) { ReadPivotPath(pivots, in); };
  EXPECT_TRUE(Reads("1  0 0 -2  0 0 0 1  0", read));
  for (const char* text : {"1  0 0 -3  0 0 0 1  0", "1  0 0 5  0 0 0 1  0", "1  0 0 4  0 0 0 1  3",
                           "1  0 0 4  0 0 0 1  -1", "2  0 0 4  0 0 0 1  0", "-1"}) {
    EXPECT_FALSE(Reads(text, read)) << text;
    // The good read above left one pivot in the list, so finding it empty after the first failure
    // shows that a failed read also clears older contents.
    EXPECT_TRUE(pivots.empty());
  }
}

}  // namespace
}  // namespace vantor::tav
