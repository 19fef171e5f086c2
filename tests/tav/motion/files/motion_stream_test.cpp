/*
 * Checks the motion stream as writer and reader of text and binary files and of the host's scene
 * chunks, and the plain-text field functions built on it. One sample motion is written by
 * WriteSample and read back by ExpectSample, so files, scenes and reopened streams are held to the
 * same values. A stream is opened, used and closed before its result is judged, and the same
 * object may then be opened again. The failure tests rely on errors that stick: one bad value
 * spoils the rest of that read or write, and a new open starts afresh.
 */
#include "tav/motion/files/motion_stream.h"

#include <clocale>
#include <cmath>
#include <locale>
#include <string>

#include <gmock/gmock.h>

#include "tav/motion/files/plain_text.h"
#include "tests/tav/motion/files/scratch_file.h"

namespace vantor::tav {
namespace {

using namespace std::string_literals;
using enum MotionStreamMode;
using enum MotionStreamStatus;

const std::string kSampleText = "400\n-1200\nSCORE\nRLEG\n1.500000 -2.000000 0.000000 1.000000\n";

// Writes one chunk by explicit begin and end calls and one by a scope object, which has to be
// named so that it lives until the word and the vector are written.
void WriteSample(MotionStream& stream) {
  stream.BeginChunk(MotionChunkId::MF_VERSION);
  stream.WriteInt(-1200);
  stream.EndChunk();
  const MotionChunk score(stream, MotionChunkId::SCORE);
  stream.WriteWord("RLEG");
  stream.WriteVec4({1.5f, -2, 0, 1});
}

// A host scene needs its chunks closed by the caller, so `scene` is given only when reading from
// an ILoad. The word is read to keep the place in text but not compared, because the binary form
// holds no bytes for it.
void ExpectSample(MotionStream& stream, ILoad* scene = nullptr) {
  int number = 0;
  std::string word;
  Vec4 vector;
  EXPECT_EQ(stream.ReadChunkId(), MotionChunkId::MF_VERSION);
  stream.ReadInt(number);
  if (scene) scene->CloseChunk();
  EXPECT_EQ(stream.ReadChunkId(), MotionChunkId::SCORE);
  stream.ReadWord(word);
  stream.ReadVec4(vector);
  if (scene) scene->CloseChunk();
  // Asking for one chunk more is what brings the stream to its end.
  EXPECT_EQ(stream.ReadChunkId(), MotionChunkId::kNone);
  EXPECT_EQ(stream.GetStatus(), StreamEnd);
  EXPECT_EQ(number, -1200);
  EXPECT_EQ(vector, Vec4(1.5f, -2, 0, 1));
}

void ExpectSampleFile(MotionStreamMode mode, const std::string& contents) {
  const ScratchFile file;
  MotionStream stream;
  ASSERT_TRUE(stream.OpenWrite(mode, file.Path()));
  WriteSample(stream);
  // The contents can be compared only after a successful close.
  ASSERT_TRUE(stream.CloseWrite());
  EXPECT_EQ(file.Contents(), contents);
  ASSERT_TRUE(stream.OpenRead(mode, file.Path()));
  ExpectSample(stream);
}

// Uses EXPECT because ASSERT cannot return from a function that has a result.
MotionStream Reading(const std::string& contents, MotionStreamMode mode = StreamText) {
  MotionStream stream;
  // The temporary file is removed at the end of this statement, so the returned stream must manage
  // without its path.
  EXPECT_TRUE(stream.OpenRead(mode, ScratchFile(contents).Path()));
  return stream;
}

TEST(MotionStream, FilesHaveTheirEncodingsToTheByte) {
  ExpectSampleFile(StreamText, kSampleText);
  // Numbers are little-endian: 90 01 is chunk 400 in two bytes, 50 fb ff ff is -1200 in four, and
  // c9 00 is 201 for SCORE. RLEG leaves nothing. The `s` suffix keeps the zero bytes, which would
  // otherwise end the string.
  ExpectSampleFile(StreamBinary,
                   "\x90\x01"
                   "\x50\xfb\xff\xff"
                   "\xc9\0"
                   "\0\0\xc0\x3f"
                   "\0\0\0\xc0"
                   "\0\0\0\0"
                   "\0\0\x80\x3f"s);
}

TEST(MotionStream, TextIgnoresADecimalCommaInTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the new facet and deletes it. A locale made this way has no name, so the C
  // library's locale needs its own call.
  const std::locale before = std::locale::global({std::locale::classic(), new Comma});
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // The C library's too, where the system has it.
  ExpectSampleFile(StreamText, kSampleText);
  // A failed ASSERT in the helper returns only from the helper, so the old locale is put back in
  // any case.
  std::locale::global(before);
}

TEST(MotionStream, TextIsReadByTokenWhateverTheLineEnds) {
  // The fraction of 400.7 is dropped to give chunk 400. Tabs, plus signs, exponents and blank last
  // lines are accepted too, but names must match in case.
  MotionStream stream = Reading("400.7\r\n-1200\r\nSCORE RLEG\t+1.5\r\n-2e0 0 1\r\n\r\n");
  ExpectSample(stream);
  EXPECT_EQ(Reading("score").ReadChunkId(), MotionChunkId::kNone);
}

TEST(MotionStream, AGoodSceneIsReadAfterAFailure) {
  ISave save;
  MotionStream stream;
  stream.OpenWrite(save);
  WriteSample(stream);
  ASSERT_TRUE(stream.CloseWrite());

  ILoad cut(std::span(save.Bytes()).first(8)), whole(save.Bytes());
  stream.OpenRead(cut);
  stream.ReadChunkId();
  EXPECT_EQ(stream.GetHostResult(), IOResult::kError);
  stream.OpenRead(whole);
  ExpectSample(stream, &whole);
}

TEST(MotionStream, ABadValueFailsThisReadAndEveryLaterOne) {
  // 1e39 is beyond the largest float, about 3.4e38; 200 zeros make a token that is too long,
  // though its value is 0; three bytes are one short of a float; 00 00 80 7f is infinity. Where a
  // good 1 follows, it must stay unread.
  const std::pair<MotionStreamMode, std::string> cases[] = {
      {StreamText, ""},          {StreamText, "x 1"},
      {StreamText, "1,5 1"},     {StreamText, "nan 1"},
      {StreamText, "1e39 1"},    {StreamText, std::string(200, '0') + " 1"},
      {StreamBinary, "\0\0\0"s}, {StreamBinary, "\0\0\x80\x7f\1\0\0\0"s}};
  for (const auto& [mode, contents] : cases) {
    MotionStream stream = Reading(contents, mode);
    float value = 7;
    int next = 7;
    stream.ReadFloat(value);
    stream.ReadInt(next);
    stream.CloseRead();
    // The error outlasts CloseRead, and neither variable has lost its 7.
    EXPECT_EQ(stream.GetStatus(), StreamError) << contents;
    EXPECT_EQ(value, 7);
    EXPECT_EQ(next, 7);
  }
}

TEST(MotionStream, ACountMustBeBackedByTheData) {
  // The argument 2 is how many numbers each item needs: 2 items need the 4 that follow, 3 would
  // need 6. Doubling 2147483647 overflows an int, and 4294967297 cut to 32 bits would be 1, which
  // the two numbers could back.
  const std::pair<std::string, int> cases[] = {{"2 1 2 3 4", 2},
                                               {"3 1 2 3 4", 0},
                                               {"-1 1 2", 0},
                                               {"2147483647 1 2", 0},
                                               {"4294967297 1 2", 0}};
  for (const auto& [contents, count] : cases) {
    MotionStream stream = Reading(contents);
    EXPECT_EQ(stream.ReadCount(2), count) << contents;
    EXPECT_EQ(stream.CanRead(), count > 0) << contents;
  }
}

TEST(MotionStream, AFailedWriteIsReportedAndSparesTheOldFile) {
  const ScratchFile file("old");
  MotionStream stream;
  EXPECT_FALSE(stream.OpenWrite(StreamText, file.Path() / "below-a-file"));

  ASSERT_TRUE(stream.OpenWrite(StreamText, file.Path()));
  // A NaN cannot be written. The failure shows at CloseWrite, and until that succeeds the old
  // contents stay in place.
  stream.WriteFloat(NAN);
  EXPECT_FALSE(stream.CloseWrite());
  EXPECT_EQ(file.Contents(), "old");

  ISave small(10);
  stream.OpenWrite(small);
  WriteSample(stream);
  EXPECT_FALSE(stream.CloseWrite());
}

TEST(MotionStream, TellsScansAndReadsAsTheCLibraryReportsThem) {
  // These are the results of scanf for one field: -1 for end of file, 1 for a converted value, 0
  // for text that does not match.
  EXPECT_EQ(MotionStream::ScanResultStatus(-1), StreamEnd);
  EXPECT_EQ(MotionStream::ScanResultStatus(1), StreamOk);
  EXPECT_EQ(MotionStream::ScanResultStatus(0), StreamError);
  MotionStream stream = Reading("7");
  EXPECT_EQ(stream.ReadResultStatus(0), StreamError);  // A short read with data left.
  int seven = 0;
  stream.ReadInt(seven);
  // The same count of 0 now means the end, since the 7 has been read.
  EXPECT_EQ(stream.ReadResultStatus(0), StreamEnd);
  EXPECT_EQ(stream.ReadResultStatus(1), StreamOk);
}

TEST(PlainText, SpellsYesAndNoAsLetters) {
  const ScratchFile file;
  MotionStream stream;
  bool yes = false;
  // The switch outlives the test, so it is turned off at the end, and the checks between are
  // EXPECTs, which do not return early.
  SetPlainTextIO(true);
  EXPECT_TRUE(OpenTextOutput(stream, file.Path()));
  FileWriteBool(true, stream);
  EXPECT_TRUE(stream.CloseWrite());
  EXPECT_EQ(file.Contents(), "T\n");
  EXPECT_TRUE(OpenTextInput(stream, file.Path()) && FileReadBool(yes, stream) && yes);
  EXPECT_FALSE(FileReadBool(yes, stream));
  SetPlainTextIO(false);
}

TEST(PlainText, ReadsEachKindOfFieldInTurnAndFailsPastTheEnd) {
  const ScratchFile file("7 0.25\n1 2 3 4\n1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1\nheel\n");
  MotionStream stream;
  ASSERT_TRUE(OpenTextInput(stream, file.Path()));
  int count = 0;
  float share = 0;
  Vec4 v;
  Mat4 m;
  std::string word;
  // The && chain reads the fields in file order and stops at the first failure. The matrix comes
  // as four groups of four, with the translation 5 6 7 in the last.
  EXPECT_TRUE(FileReadInt(count, stream) && FileReadFloat(share, stream) &&
              FileReadVec4(v, stream) && FileReadMat4(m, stream) && FileReadWord(word, stream));
  EXPECT_EQ(count, 7);
  EXPECT_EQ(share, 0.25f);
  EXPECT_EQ(v, (Vec4{1, 2, 3, 4}));
  EXPECT_EQ(m, Translation(5, 6, 7));
  EXPECT_EQ(word, "heel");
  EXPECT_FALSE(FileReadInt(count, stream));
}

}  // namespace
}  // namespace vantor::tav
