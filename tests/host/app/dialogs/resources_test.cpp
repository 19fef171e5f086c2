/*
 * Checks what a resource library gives for known and unknown numbers, which files are refused as
 * libraries, and how surfaces draw. The surface tests read single pixels back, mostly in pairs on
 * either side of an edge, so that a shape one pixel too large or too small would show.
 */
#include <QCoreApplication>
#include <filesystem>

#include <gmock/gmock.h>

#include "host/app/dialogs/cursors.h"
#include "tests/host/app/dialogs/dialog_test.h"

namespace vantor::app {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

using Resources = DialogTest;
using Surfaces = DialogTest;

// A missing string is empty and a missing cursor is the arrow, so callers can use them without a
// check. A missing bitmap or form gives null.
TEST_F(Resources, AreFoundByNumberAndAreEmptyWhenMissing) {
  const ResourceLibrary& library = lamp::Resources();
  EXPECT_EQ(library.String(5), "The lamp is too hot.\nLet it cool first.");
  EXPECT_EQ(library.String(6), " of ");
  EXPECT_EQ(library.String(999), "");
  EXPECT_EQ(ToQCursor(library.GetCursor(30)).hotSpot(), QPoint(2, 3));
  EXPECT_EQ(ToQCursor(library.GetCursor(999)).shape(), Qt::ArrowCursor);
  EXPECT_EQ(library.LoadBitmap(999), nullptr);
  EXPECT_EQ(toolkit.AddRollupPage({library, 999}, "None"), nullptr);
}

TEST_F(Resources, AMisspeltFormIsReportedAndNotOpened) {
  EXPECT_EQ(toolkit.OpenModeless({lamp::Resources(), lamp::kMisspeltForm}), nullptr);
  EXPECT_EQ(TakeFailedAssertions(), 1);
}

TEST_F(Resources, AMissingForeignOrCutFileIsNoLibrary) {
  EXPECT_EQ(toolkit.LoadResources(TempPath("missing.str")), nullptr);
  EXPECT_EQ(toolkit.LoadResources(WriteTempFile("foreign.str", "Nothing of the kind at all")),
            nullptr);

  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path cut = TempPath("cut.str");
  copy_file(folder / "plugins/lamprc.str", cut);
  // The whole copy has to load first; only then does the refusal below prove that the cut was the
  // cause.
  ASSERT_NE(toolkit.LoadResources(cut), nullptr);
  resize_file(cut, file_size(cut) / 2);
  EXPECT_EQ(toolkit.LoadResources(cut), nullptr);
}

// The outline has the colour of the fill, so a pen that reached past the box would turn a black
// pixel red.
TEST_F(Surfaces, ARectangleCoversItsOwnPixelsWithOrWithoutAnOutline) {
  const Rect box{2, 3, 7, 9};
  for (const Pen& pen : {kNoPen, Pen{kRed}}) {
    const auto surface = toolkit.CreateSurface(12, 12);
    surface->Rectangle(box, pen, {kRed});
    for (int i = 0; i < 12 * 12; ++i) {
      // Index 38 is pixel 2,3, the first one inside the box.
      const IPoint2 pixel{i % 12, i / 12};
      EXPECT_EQ(surface->PixelAt(pixel), box.Contains(pixel) ? kRed : kBlack) << i;
    }
  }
}

TEST_F(Surfaces, APieTurnsClockwiseAndAPatternIsTiled) {
  const auto surface = toolkit.CreateSurface(40, 40);
  // Only the quarter where both x and y lie past the centre at 20 is filled; its two neighbours
  // stay black.
  surface->Pie(surface->Bounds(), 90, 0, kNoPen, {kRed});
  EXPECT_EQ(surface->PixelAt({28, 28}), kRed);
  EXPECT_EQ(surface->PixelAt({28, 12}), kBlack);
  EXPECT_EQ(surface->PixelAt({12, 28}), kBlack);

  const auto stripes = lamp::Resources().LoadBitmap(40);
  // The brush gets a bare pointer, so `stripes` must live until the drawing is done.
  surface->Rectangle(surface->Bounds(), kNoPen, {.pattern = stripes.get()});
  EXPECT_EQ(surface->PixelAt({33, 9}), kBlue);
  EXPECT_EQ(surface->PixelAt({34, 9}), (Color{255, 255, 0}));
}

TEST_F(Surfaces, AnXorBlitInvertsItsAreaAndUndoesItself) {
  const auto picture = toolkit.CreateSurface(10, 10);
  const auto overlay = toolkit.CreateSurface(10, 10);
  picture->Clear(kBlue);
  overlay->Clear(kWhite);
  picture->Blit(*overlay, {3, 3, 7, 7}, BlitMode::kXor);
  // Blue is 0,0,255, and inverting each component gives 255,255,0. Column 3 belongs to the area
  // and column 7 does not, as the right edge is left out.
  EXPECT_EQ(picture->PixelAt({3, 6}), (Color{255, 255, 0}));
  EXPECT_EQ(picture->PixelAt({7, 6}), kBlue);
  // The same blit again inverts the pixels back to blue.
  picture->Blit(*overlay, {3, 3, 7, 7}, BlitMode::kXor);
  EXPECT_EQ(picture->PixelAt({3, 6}), kBlue);
}

}  // namespace
}  // namespace vantor::app
