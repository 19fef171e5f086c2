/*
 * Checks how a file's kind is told from its name, the mode and the chosen filter, and how names
 * gain and lose their extensions.
 */
#include "tav/panels/file_names.h"

#include <gtest/gtest.h>

namespace vantor::tav {
namespace {

using enum FigureFileKind;

TEST(FileNames, TheExtensionAndTheModeSayWhatAFileIs) {
  struct Case {
    const char* name;
    bool figureMode;
    int filter;
    std::optional<FigureFileKind> kind;
  };
  for (const auto& [name, figureMode, filter, kind] : {
           // A known extension wins over the filter, which at 1 would mean footsteps here.
           Case{"walk.tav", false, 1, kMotion},
           {"WALK.TAV", false, 0, kMotion},
           {"walk.Tav", false, 0, std::nullopt},  // One case or the other, not both.
           {"walk.stp", false, 0, kFootsteps},
           {"walk.fig", false, 0, std::nullopt},
           {"hero.FIG", true, 0, kFigure},
           {"hero.tav", true, 0, std::nullopt},
           {"walk", false, 1, kFootsteps},  // The filter names a file without an extension.
           {"walk.", false, 0, kMotion},
           {"hero", true, 1, kFigure},
           {"walk.tav.txt", false, 0, std::nullopt},
       }) {
    EXPECT_EQ(KindOfFile(name, figureMode, filter), kind) << name;
  }
}

// A trailing dot is completed rather than doubled, an extension already there keeps its case, and
// a title loses its folder and the last extension alone.
TEST(FileNames, OnlyARealExtensionIsAddedOrTakenAway) {
  EXPECT_EQ(WithExtension("walk", kFootsteps), "walk.stp");
  EXPECT_EQ(WithExtension("walk.", kMotion), "walk.tav");
  EXPECT_EQ(WithExtension("walk.TAV", kMotion), "walk.TAV");
  EXPECT_EQ(TitleOf("/scenes/hero.fig"), "hero");
  EXPECT_EQ(TitleOf("/scenes/ab.tav"), "ab");  // Not cut to nothing by a fixed length.
  EXPECT_EQ(TitleOf("/scenes/run.left.stp"), "run.left");
  EXPECT_EQ(ProposedName("*", kFigure), "*.fig");
}

}  // namespace
}  // namespace vantor::tav
