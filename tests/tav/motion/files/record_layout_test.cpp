// A reader and its writer share one layout, so a round trip cannot see a field in the wrong place.
// Here records are read from the numbers 1, 2, 3..., and each field then tells where it lies.

#include <string>

#include <gmock/gmock.h>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/body_records.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/limb_records.h"
#include "tav/motion/files/time_records.h"
#include "tests/tav/motion/files/scratch_file.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Numbers(1, 3) is " 1 2 3 ". The spaces at both ends let pieces be joined to other numbers
// without running together.
std::string Numbers(int first, int last) {
  std::string text;
  for (int number = first; number <= last; ++number) text += " " + std::to_string(number);
  return text + " ";
}

// The vector a reader makes of four numbers in a row, so From(5) is 5, 6, 7, 8.
Vec4 From(float first) { return {first, first + 1, first + 2, first + 3}; }

/// The record that `read` makes of `text`, which it must use up.
template <typename Record, typename... Arguments>
Record Read(void (*read)(Record&, MotionStream&, Arguments...), int version,
            const std::string& text, Record record = {}, Arguments... arguments) {
  // The readers take the version from a global, so the scope object is made before it is changed
  // and lasts for this call.
  const FileVersionScope scope;
  MotionFileVersion = version;
  MotionStream stream;
  EXPECT_TRUE(stream.OpenRead(MotionStreamMode::StreamText, ScratchFile(text).Path()));
  read(record, stream, arguments...);
  // One read past the record shows whether it used all the text: a number left over keeps the
  // stream from its end, and a missing one has already made it an error.
  stream.ReadChunkId();
  EXPECT_EQ(stream.GetStatus(), MotionStreamStatus::StreamEnd) << "version " << version;
  return record;
}

// For readers that take a whole chunk: the first number of `text` is the chunk's id, and the
// figure keeps what earlier calls put in it.
void ReadInto(FigureRecord& figure, FamilyReader read, const std::string& text) {
  MotionStream stream;
  ASSERT_TRUE(stream.OpenRead(MotionStreamMode::StreamText, ScratchFile(text).Path()));
  EXPECT_EQ(read(stream, figure, stream.ReadChunkId()), ChunkReadResult::ChunkConsumed);
  stream.ReadChunkId();
  EXPECT_EQ(stream.GetStatus(), MotionStreamStatus::StreamEnd);
}

TEST(RecordLayout, HorizontalAndTurningKeys) {
  // The file has the position, both tangents, the state, the two leg states and then the offsets,
  // which is not the order of the members.
  const HorizontalKey key = Read(ReadHorizontalKey, 12, Numbers(1, 12) + "2 1 3 13 14");
  EXPECT_EQ(key, (HorizontalKey{.position = From(1),
                                .offsetAngle = 13,
                                .offsetRatio = 14,
                                .state = FootState::kLift,
                                .legState = {FootState::kPlant, FootState::kTrans},
                                .inTangent = From(5),
                                .outTangent = From(9)}));
  EXPECT_EQ(
      Read(ReadBodyRotKey, 12, Numbers(1, 12) + "2"),
      (BodyRotKey{
          .quat = From(5), .offsetQuat = From(9), .rot = From(1), .state = FootState::kLift}));
}

TEST(RecordLayout, VerticalKeysComeOneLegAtATime) {
  const LegDistPath right =
      Read(ReadLegDistPath, 12, "1" + Numbers(1, 7) + "1 2 8 9 10", {}, kRight);
  // The second pass starts from the first one's result and fills the same key. Values kept per leg
  // go beside those of the right leg, while shared ones such as bodyHeight are overwritten, 3 by
  // 13. In the file the gait state precedes the foot state: "1 2" is kFlight, kLift.
  const LegDistPath both =
      Read(ReadLegDistPath, 12, "1" + Numbers(11, 17) + "0 3 18 19 20", right, kLeft);
  EXPECT_THAT(both.keys,
              ElementsAre(LegDistKey{.footHeight = {1, 11},
                                     .extension = {2, 12},
                                     .reserved = {{{5, 6, 7}, {15, 16, 17}}},
                                     .state = {FootState::kLift, FootState::kTrans},
                                     .gaitState = {GaitState::kFlight, GaitState::kOrdinary},
                                     .bodyHeight = 13,
                                     .pelvisHeight = 14,
                                     .heightFactor = 18,
                                     .ballisticTension = 19,
                                     .dynamicsBlend = 20}));
}

TEST(RecordLayout, LimbKey) {
  // The last argument is the number of joint angles, so two are read and the other two stay 0.
  // Here the foot state precedes the gait state, unlike in the vertical keys: "3 1" is kTrans,
  // kFlight.
  const LimbKey key =
      Read(ReadLimbKey, 12, Numbers(1, 8) + "2" + Numbers(9, 21) + "3 1" + Numbers(22, 66), {}, 2);
  EXPECT_THAT(key.jnt, ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(key.clavicleAngles, ElementsAre(7, 8));
  EXPECT_EQ(key.endLock, EndLock::kObject);
  EXPECT_EQ(key.weight, 9);
  EXPECT_EQ(key.state, FootState::kTrans);
  EXPECT_EQ(key.gaitState, GaitState::kFlight);
  EXPECT_THAT((std::array{key.upperQuat, key.pos, key.figureEnd, key.rot, key.pose.relativeEndQuat,
                          key.pose.offsetQuat, key.pose.endQuat}),
              ElementsAre(From(3), From(10), From(14), From(18), From(22), From(26), From(30)));
  // The file's 34, 35, 36 go to places 1, 2 and 0. The digits begin at 37 with six numbers each,
  // so the last begins at 37 + 4 * 6 = 61: a quaternion, then two angles, the third staying 0.
  EXPECT_THAT(key.pose.endAngles, ElementsAre(36, 34, 35));
  EXPECT_EQ(key.pose.digits[4], (DigitPose{{65, 66, 0}, From(61)}));
}

TEST(RecordLayout, LimbsAndBodyOfTheFigure) {
  FigureRecord figure(/*withLimbs=*/true);
  // Five digits of 19 numbers each. Digit 1 begins at 20, and its first link's length is its 17th
  // number, 36.
  const std::string digits = "4" + Numbers(1, 5 * 19);
  const std::string leg = " 1" + Numbers(1, 9) + digits, arm = " 0" + Numbers(1, 15) + digits;
  ReadInto(figure, ReadStructureChunk, "15" + leg + leg);
  EXPECT_EQ(figure.pelvisSize[kHipHalfWidth], 1);
  EXPECT_EQ(figure.leg[kLeft].limbLength, 2 + 3 + 4);
  EXPECT_EQ(figure.leg[kLeft].ikLinks, 4);
  // The end's four sizes are 6 to 9 in the file but are stored in another order, and the arm below
  // has an order of its own for 12 to 15.
  EXPECT_THAT(figure.leg[kLeft].end.sizes, ElementsAre(9, 7, 6, 8));
  EXPECT_EQ(figure.leg[kLeft].end.digits[1].links[0].length, 19 + 17);

  ReadInto(figure, ReadStructureChunk, "16" + arm + arm);
  EXPECT_EQ(figure.arm[kLeft].clavicle[kClavicleLength], 5);
  EXPECT_EQ(figure.arm[kLeft].shoulderOffset, From(8));
  EXPECT_THAT(figure.arm[kLeft].end.sizes, ElementsAre(13, 15, 12, 14));

  ReadInto(figure, ReadDimensionChunk, "500" + Numbers(1, 7));
  // The last three numbers replace the pelvis sizes read with the legs, the first two of them
  // changing places.
  EXPECT_THAT(figure.pelvisSize, ElementsAre(6, 5, 7));
}

TEST(RecordLayout, GraphAndScoreInBinary) {
  TimingGraph graph;
  // `locked` and `stepFraction` come first in the point but last in the file, where `locked` takes
  // four bytes.
  graph.EditPoints() = {{{.locked = true, .stepFraction = 0.5f}, 320, 1, {2, -2}, {4, 8}}};
  const ScratchFile file;
  MotionStream stream;
  ASSERT_TRUE(stream.OpenWrite(MotionStreamMode::StreamBinary, file.Path()));
  WriteTimingGraph(graph, stream);
  WriteLegScore({{160, 480, 7}}, stream);
  ASSERT_TRUE(stream.CloseWrite());
  // clang-format off
  EXPECT_EQ(file.Contents(),
            "\1\0\0\0"  "\x40\1\0\0"  "\0\0\x80\x3f"                  // One point: 320, u 1,
            "\0\0\0\x40"  "\0\0\0\xc0"  "\0\0\x80\x40"  "\0\0\0\x41"  // handles 2, -2, 4, 8,
            "\1\0\0\0"  "\0\0\0\x3f"                                  // locked, fraction 0.5.
            "\1\0\0\0"  "\xa0\0\0\0"  "\xe0\1\0\0"  "\7\0\0\0"s);     // One contact.
  // clang-format on
}

TEST(OldVersions, WhatTheyLackIsDefaultAndNotLeftFromTheLastMotion) {
  LegDistPath stale;
  // The 7s stand for values left from an earlier motion. None may survive, whether or not the file
  // has a number for the field.
  stale.keys = {{.heightFactor = 7, .ballisticTension = 7, .dynamicsBlend = 7}};
  const auto dynamics = [&](int version, const std::string& tail) {
    const LegDistKey key =
        Read(ReadLegDistPath, version, "1" + Numbers(1, 7) + "0 1 " + tail, stale, kRight)
            .keys.at(0);
    return std::array{key.heightFactor, key.ballisticTension, key.dynamicsBlend};
  };
  // Versions on both sides of each change are tried. Version 3 has a single number here, which
  // reaches none of the three fields; version 4 brings the height factor and the tension, version
  // 11 the blend.
  EXPECT_THAT(dynamics(3, "9"), ElementsAre(1, 0.5f, 1));
  EXPECT_THAT(dynamics(4, "8 9"), ElementsAre(8, 9, 1));
  EXPECT_THAT(dynamics(10, "8 9"), ElementsAre(8, 9, 1));
  EXPECT_THAT(dynamics(11, "8 9 10"), ElementsAre(8, 9, 10));

  EXPECT_EQ(Read(ReadHorizontalKey, 4, Numbers(1, 12) + "0 0 0").offsetRatio, 0);
  EXPECT_EQ(Read(ReadBodyRotKey, 4, Numbers(1, 8) + "0").offsetQuat, Vec4{});
  EXPECT_THAT(Read(ReadHeadPath, 6, "1" + Numbers(1, 4), {}, 3).keys,
              ElementsAre(HeadPathKey{From(1), {}}));
}

TEST(OldVersions, LimbKeysGrewAndShrank) {
  // `numbers` is the length of a whole key and `posAt` the place of its position, both counted
  // from 1. Version 6 has the same 69 numbers as the key of version 12 above.
  struct Case {
    int version, numbers;
    float posAt;
  };
  for (const auto& [version, numbers, posAt] :
       {Case{0, 61, 7}, {1, 65, 11}, {4, 65, 11}, {5, 74, 16}, {6, 69, 11}}) {
    // Position, figure end and rotation take 12 numbers, so in version 0 the state is number 7 +
    // 12 = 19. A 3 is put there in place of the running number.
    const int state = static_cast<int>(posAt) + 12;  // After the end in two spaces and the plane.
    const std::string key = Numbers(1, state - 1) + "3" + Numbers(state + 1, numbers);
    EXPECT_EQ(Read(ReadLimbKey, version, key, {}, 2).pos, From(posAt));
  }
}

TEST(OldVersions, FramesBecomeTicksAndHandlesAreRecomputed) {
  // Version 7 counts in frames of 160 ticks, so frame 3 becomes 480. The 9s are stored handles
  // that must be ignored: the new one lies a third of the way to the next point, at 480 / 3 = 160
  // and 1 / 3.
  const TimingGraph graph = Read(ReadTimingGraph, 7, "2  0 0 9 9 9 9 1  3 1 9 9 9 9 0");
  EXPECT_EQ(graph.Frame(1), 480);
  EXPECT_EQ(graph.Point(0).nxt, (GraphHandle{160, 1.f / 3}));
  // By version 9 times are in ticks already, so 3 stays 3.
  EXPECT_EQ(Read(ReadTimingGraph, 9, "1  3 0 9 9 9 9 1").Frame(0), 3);
  // The word before the contact is skipped. Start and duration are scaled, 10 to 1600 and 4 to
  // 640, but the footstep index 2 is not.
  EXPECT_THAT(Read(ReadLegScore, 7, "1 step0 10 4 2"), ElementsAre(FootstepInterval{1600, 640, 2}));
}

TEST(LimbTracks, AreConvertedForLongerLegsOrElseStartWithATouch) {
  // One key, then the 2 joint angles it was saved with. A reader asked for 2 keeps the angles and
  // turns the first key's plant into a touch; one asked for 4 keeps the plant and the first angle
  // and sets the other three anew.
  const std::string planted =
      "1 2" + Numbers(1, 8) + "0" + Numbers(9, 21) + "1 0" + Numbers(22, 66);
  const LimbKey same = Read(ReadLimbPath, 12, planted, {}, 2).keys.at(0);
  const LimbKey converted = Read(ReadLimbPath, 12, planted, {}, 4).keys.at(0);
  EXPECT_EQ(same.state, FootState::kTouch);
  EXPECT_EQ(converted.state, FootState::kPlant);
  EXPECT_THAT(converted.jnt, ElementsAre(1, 0.3f, -0.2f, -1.57f));
}

}  // namespace
}  // namespace vantor::tav
