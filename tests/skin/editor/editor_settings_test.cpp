/*
 * Writes and reads the editor's saved position, size and viewing angle through real files in the
 * test temp folder. The fixture gives each test its own file and deletes it afterwards, and most
 * tests put raw text there and look at what the reader makes of it. Besides the values, they
 * follow the valid flag, which tells a usable result from one that is not. The rest covers wild
 * numbers and files that cannot be written.
 */
#include "skin/editor/editor_settings.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace vantor::carnelle {
namespace {

// Reader and writer are both handed these words, so the literal texts in the tests must spell the
// section and keys the same way.
const SettingsWords kWords{"[Editor]", "Position", "Size", "ViewingAngle"};

class EditorSettingsFile : public testing::Test {
 protected:
  // Named after the running test, so that tests run side by side do not share a file.
  std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) /
      (testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".ini"));

  EditorSettings ReadText(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read. Opening it also empties the file, which lets one test call this
    // repeatedly.
    std::ofstream(file, std::ios::binary) << text;
    return EditorSettings::Read(file, kWords);
  }

  // Removing a file that was never made is no error, so tests that write nothing need no special
  // case.
  void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(EditorSettingsFile, WhatIsWrittenIsReadBack) {
  const EditorSettings written{true, 120, -40, 500, 300, 33.25f};
  ASSERT_TRUE(written.Write(file, kWords));
  const EditorSettings read = EditorSettings::Read(file, kWords);
  EXPECT_TRUE(read.valid);
  EXPECT_EQ(read.x, 120);
  EXPECT_EQ(read.y, -40);
  EXPECT_EQ(read.width, 500);
  EXPECT_EQ(read.height, 300);
  EXPECT_FLOAT_EQ(read.angle, 33.25f);
  // Extraction stops at white space, so the second word is the key with x alone, and y is left
  // unread.
  std::ifstream in(file);
  std::string first, position;
  in >> first >> position;
  EXPECT_EQ(first, "[Editor]");
  EXPECT_EQ(position, "Position=120");
}

TEST_F(EditorSettingsFile, AMissingFileOrSectionGivesTheDefaults) {
  // The braced list is evaluated from left to right, so the first read happens while there is no
  // file yet; the second one creates it.
  for (const EditorSettings& settings :
       {EditorSettings::Read(file, kWords), ReadText("Position=5 6\nSize=7 8\n")}) {
    EXPECT_FALSE(settings.valid);
    EXPECT_EQ(settings.width, 100);
    EXPECT_EQ(settings.height, 30);
    EXPECT_EQ(settings.angle, 90.0f);
  }
}

TEST_F(EditorSettingsFile, EachKeyIsReadAfterTheSectionAndTheLastOneDecides) {
  struct Case {
    const char* text;
    bool valid;
    int x, y, width, height;
    float angle;
  };
  // Each row lists the expected valid flag, x, y, width, height and angle; whatever the text does
  // not set keeps its default of 0, 0, 100, 30 and 90.
  for (const auto& [text, valid, x, y, width, height, angle] : {
           Case{"[Editor]\nViewingAngle=45.5\n", true, 0, 0, 100, 30, 45.5f},
           // Keys before the section do not count.
           {"Size=1 2\n[Editor]\nPosition=7 8\n", true, 7, 8, 100, 30, 90.0f},
           // No number after the key: x stays, and y is still read.
           {"[Editor]\nPosition=3 4\nPosition=x 9\n", true, 3, 9, 100, 30, 90.0f},
           // The last key fails, so nothing counts.
           {"[Editor]\nPosition=3 4\nSize=5 z\n", false, 3, 4, 5, 30, 90.0f},
           {"[Editor]\nViewingAngle=12\nPosition=1\n", false, 1, 0, 100, 30, 12.0f},
       }) {
    const EditorSettings settings = ReadText(text);
    EXPECT_EQ(settings.valid, valid) << text;
    EXPECT_EQ(settings.x, x) << text;
    EXPECT_EQ(settings.y, y) << text;
    // Numbers read before a failure stay even in an invalid result: "Size=5 z" gives width 5 and
    // leaves the height at 30.
    EXPECT_EQ(settings.width, width) << text;
    EXPECT_EQ(settings.height, height) << text;
    EXPECT_FLOAT_EQ(settings.angle, angle) << text;
  }
}

TEST_F(EditorSettingsFile, WildNumbersAreBroughtWithinReach) {
  struct Case {
    const char* text;
    bool valid;
    float angle;
  };
  // Angles are wrapped into one turn: -90 + 360 = 270, and 1080.5 - 3 * 360 = 0.5. Values that are
  // not finite cannot be wrapped, so they make the result invalid and leave 90.
  for (const auto& [text, valid, angle] : {Case{"[Editor]\nViewingAngle=-90\n", true, 270.0f},
                                           {"[Editor]\nViewingAngle=1080.5\n", true, 0.5f},
                                           {"[Editor]\nViewingAngle=nan\n", false, 90.0f},
                                           {"[Editor]\nViewingAngle=inf\n", false, 90.0f}}) {
    const EditorSettings settings = ReadText(text);
    EXPECT_EQ(settings.valid, valid) << text;
    EXPECT_NEAR(settings.angle, angle, 1e-3f) << text;
  }
  // Both numbers are too large for an int and stop at its limits, which still counts as a valid
  // read.
  const EditorSettings huge = ReadText("[Editor]\nPosition=99999999999 -99999999999\n");
  EXPECT_EQ(huge.x, INT_MAX);
  EXPECT_EQ(huge.y, INT_MIN);
  EXPECT_TRUE(huge.valid);
  // A window has no negative size, and its far edges are screen coordinates too.
  for (const auto& [text, width, height] :
       {std::tuple{"[Editor]\nPosition=99999999999 -99999999999\n", 0, 30},
        {"[Editor]\nPosition=764 -5\nSize=99999999999 -99999999999\n", INT_MAX - 764, 0}}) {
    const EditorSettings settings = ReadText(text);
    // The width is cut so that x + width does not pass INT_MAX: nothing is left at x = INT_MAX,
    // and INT_MAX - 764 at x = 764.
    EXPECT_EQ(settings.width, width) << text;
    EXPECT_EQ(settings.height, height) << text;
  }
}

TEST_F(EditorSettingsFile, AFileThatCannotBeWrittenLeavesNothingBehind) {
  const std::filesystem::path nowhere = file.parent_path() / "no such folder" / "CARNELLE.INI";
  EXPECT_FALSE(EditorSettings{}.Write(nowhere, kWords));
  // A failed write must not create the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
}

// A settings file that the person made read-only, to keep the editor where they put it, was
// replaced when the editor closed.
TEST_F(EditorSettingsFile, AReadOnlyFileIsKept) {
  const std::string kept = "[Editor]\nPosition=10 10\n";
  std::ofstream(file, std::ios::binary) << kept;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  // The extra parentheses keep the macro from taking the commas between the braces as separators
  // of its arguments.
  EXPECT_FALSE((EditorSettings{true, 120, -40, 500, 300, 33.25f}.Write(file, kWords)));
  // Access is given back before the file is read and before TearDown, since some systems refuse to
  // delete a read-only file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kept);
}

}  // namespace
}  // namespace vantor::carnelle
