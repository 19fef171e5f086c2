/*
 * Checks that the resource library can supply the forms, images and texts that the track view's
 * dialogs use, looked up by their numbers.
 */
#include "tav/resources/strings.h"
#include "tav/trackview/track_dialog_controls.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

class TrackResources : public FigureTest {};

TEST_F(TrackResources, TheTrackViewsDialogsPicturesAndTextsAreInTheLibrary) {
  const ResourceLibrary* library = Resources();
  // Fatal, since the library is dereferenced below.
  ASSERT_NE(library, nullptr);
  constexpr int kPlaybackModeDialog = 213;
  constexpr int kFootstepEndsImages = 217;
  constexpr int kFlightPattern = 202;
  for (const auto& [kind, id] : {std::pair{ResourceKind::kForm, kTrackParamsDialog},
                                 {ResourceKind::kForm, kFootstepTrackDialog},
                                 {ResourceKind::kForm, kPlaybackModeDialog},
                                 {ResourceKind::kImageList, kFootstepEndsImages},
                                 {ResourceKind::kBitmap, kFlightPattern}}) {
    // Printing the number tells which entry is absent, as the loop goes on after a failure.
    EXPECT_TRUE(library->Has(kind, id)) << id;
  }
  for (const StringId id :
       {StringId::kFootstepTrack, StringId::kSelectStartKeysTip, StringId::kSelectBothKeysTip,
        StringId::kSelectEndKeysTip, StringId::kUndoScaleTailKeys, StringId::kUndoTrackParameters,
        StringId::kPlaybackTimerFailed}) {
    EXPECT_FALSE(LoadResString(id).empty()) << static_cast<int>(id);
  }
  // Goes further than the lookup above: the bitmap must also load, not merely be listed.
  EXPECT_NE(library->LoadBitmap(kFlightPattern), nullptr);
}

}  // namespace
}  // namespace vantor::tav
