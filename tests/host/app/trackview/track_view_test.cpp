/*
 * Drives the track view by scripted commands and driver gestures, then reads the result back from
 * two beat tracks. The fixture puts both tracks into the scene before a test body starts. Play
 * takes one command on each line, so a test can set a mode, select keys and drag within one
 * string. Checks look at key frames, selected frames, the undo name and the count of commits made
 * inside a hold.
 */
#include "host/app/trackview/track_view.h"

#include <QImage>

#include <gmock/gmock.h>

#include "host/app/dialogs/qt_values.h"
#include "host/app/trackview/track_sheet.h"
#include "host/app/window/main_window.h"
#include "host/scene/dummy_object.h"
#include "tests/host/app/trackview/beat_track.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TrackViewTest : public WindowTest {
 protected:
  // The node takes the new track as its controller, and the returned reference stays usable while
  // that controller is in place.
  BeatTrack& AddTrack(const std::string& name, const std::vector<int>& frames) {
    auto* track = new BeatTrack(frames);
    scene.CreateNode(*new DummyObject, name).SetController(*track);
    return *track;
  }

  // Frame 20 is in both tracks, so an edit of Drum that leaked into Bell would show.
  BeatTrack& drum = AddTrack("Drum", {10, 20, 30, 40});
  BeatTrack& bell = AddTrack("Bell", {20, 50});
};

// Cases run in order on one scene. The undo at the end of each brings the frames back, but the
// selection made by a drag stays: "key-time 33" and "track delete" act on key 20, which the drag
// before them selected.
TEST_F(TrackViewTest, EachEditIsOneCommittedUndoStep) {
  struct Case {
    const char* prepare;
    const char* edit;
    std::vector<int> frames;
  };
  const std::vector<int> before = drum.Frames();
  // Slide moves the keys on the side it heads for: 20 to 24 also shifts 30 and 40 by 4, while 20
  // to 17 shifts 10 to 7. Scale works about time 10: 30 to 20 is a factor of (20 - 10) / (30 - 10)
  // = 0.5, so 20 lands on 15. Stretching the span 10..30 to 10..40 is a factor of 1.5, so 20 lands
  // on 25, and 40 behind the span moves on by 10. Dragging the range's end from 40 to 70 doubles
  // it, so 30 lands on 50.
  for (const auto& [prepare, edit, frames] :
       std::vector<Case>{{"track move", "track-drag Drum 20 24", {10, 24, 30, 40}},
                         {"track slide", "track-drag Drum 20 24", {10, 24, 34, 44}},
                         {"track slide", "track-drag Drum 20 17", {7, 17, 30, 40}},
                         {"", "key-time 33", {10, 30, 33, 40}},
                         {"", "track delete", {10, 30, 40}},
                         {"time 10\n track scale\n track-box Drum 15 35",
                          "track-drag Drum 30 20",
                          {10, 15, 20, 40}},
                         {"track add", "track-drag Drum 25 25", {10, 20, 25, 30, 40}},
                         {"track insert", "track-drag Drum 25 31", {10, 20, 36, 46}},
                         {"track span\n track-drag Drum 30 10\n track stretch",
                          "track-drag Drum 30 40",
                          {10, 25, 40, 50}},
                         {"track span\n track-drag Drum 10 17\n track copy\n track-drag Drum 60 60",
                          "track paste",
                          {10, 20, 30, 40, 67}},
                         {"track ranges", "track-drag Drum 25 30", {15, 25, 35, 45}},
                         {"track ranges", "track-drag Drum 40 70", {10, 30, 50, 70}}}) {
    SCOPED_TRACE(std::string(prepare) + ": " + edit);
    Play(prepare);
    // The counter still holds the commit of the case before, and the preparation may add more, so
    // it is cleared right before the edit under test.
    drum.commitsInsideAHold = 0;
    Play(edit);
    EXPECT_EQ(drum.Frames(), frames);
    EXPECT_EQ(drum.commitsInsideAHold, 1);
    driver.Undo();
    EXPECT_EQ(drum.Frames(), before);
  }
  EXPECT_THAT(bell.Frames(), ElementsAre(20, 50));
}

// The press selects key 20 as an undo step of its own, so dropping the drag takes back the move
// but not that step.
TEST_F(TrackViewTest, ADroppedDragKeepsItsSelectionAndNothingElse) {
  Play("track-drag Drum 20 26 drop");
  EXPECT_THAT(drum.Frames(), ElementsAre(10, 20, 30, 40));
  EXPECT_THAT(drum.Frames(KeyScope::kSelected), ElementsAre(20));
  EXPECT_EQ(driver.UndoName(), "Select Keys");
  EXPECT_EQ(drum.commitsInsideAHold, 0);
}

TEST_F(TrackViewTest, TheSelectionSpansTracksAndMovesAsOne) {
  // The box selects 10, 20 and 30, the first ctrl click takes 20 out again and the second adds 50
  // of Bell. Dragging 30 to 32 then moves the three keys left by 2.
  Play(
      "track-box Drum 5 35\n track-drag Drum 20 20 ctrl\n track-drag Bell 50 50 ctrl\n"
      "track-drag Drum 30 32");
  EXPECT_THAT(drum.Frames(KeyScope::kSelected), ElementsAre(12, 32));
  EXPECT_THAT(bell.Frames(KeyScope::kSelected), ElementsAre(52));

  // Frame 35 of Bell has no key, so the click clears the selection in both tracks and leaves
  // nothing to delete.
  Play("track-drag Bell 35 35");
  EXPECT_THAT(drum.Frames(KeyScope::kSelected), IsEmpty());
  EXPECT_THROW(Play("track delete"), UserError);
}

TEST_F(TrackViewTest, PasteIsOfferedOnlyWhereTheTrackAllowsIt) {
  // The copied span is the one that pastes into Drum in the first test; here the target is Bell.
  Play("track span\n track-drag Drum 10 17\n track copy\n track-drag Bell 45 45");
  EXPECT_THROW(Play("track paste"), UserError);
}

TEST_F(TrackViewTest, AHandleGetsTheWholeDragOnce) {
  driver.ChooseTracks({"Drum"});
  driver.CurveDrag(BeatTrack::kHandleFrame, BeatTrack::kHandleValue, 18);
  // A drag arrives in several mouse steps. Adding the running totals 6, 12 and 18, say, would
  // leave 36 in place of 18.
  EXPECT_EQ(drum.handleDrag, 18);
  driver.Undo();
  EXPECT_EQ(drum.handleDrag, 0);
}

TEST_F(TrackViewTest, AKeyIsHitWhereItIsPainted) {
  driver.ChooseTracks({"Bell"});
  QWidget& sheet = *driver.Window().ShowTrackView().Sheet().viewport();
  const QImage picture = sheet.grab().toImage();
  IPoint2 last;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Rows are scanned downwards and each from left to right, so the last match is the rightmost
      // key pixel of the lowest row. That belongs to key 50, which lies right of key 20.
      if (picture.pixelColor(x, y) == ToQt(BeatTrack::kKeyColor)) last = {x, y};
    }
  }
  DragMouse(sheet, {&last, 1});
  EXPECT_THAT(bell.Frames(KeyScope::kSelected), ElementsAre(50));
}

TEST_F(TrackViewTest, ASecondaryTrackHandsItsPlaceToItsChildren) {
  AddTrack("Stick", {});
  driver.NodeNamed("Drum").AttachChild(driver.NodeNamed("Stick"));
  driver.NodeNamed("Stick").AttachChild(driver.NodeNamed("Bell"));
  // The cast holds because AddTrack gave this node a BeatTrack.
  static_cast<BeatTrack&>(driver.NodeNamed("Stick").GetController()).secondary = true;

  // The driver lists the rows by the names that it takes.
  const std::vector<std::string> names = driver.TrackNames();
  EXPECT_THAT(names, ElementsAre("Drum", "Bell"));
  for (const std::string& name : names) EXPECT_NO_THROW(driver.ChooseTracks({name}));

  const std::vector<TrackRow> rows = ListTracks(scene, {&drum});
  // The rows are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].hasChildren);
  EXPECT_EQ(rows[1].name, "Bell");
  // Bell hangs two links below Drum, but Stick has no row of its own, so the depth is 1 and not 2.
  EXPECT_EQ(rows[1].depth, 1);
  EXPECT_FALSE(rows[1].visible);
}

}  // namespace
}  // namespace vantor::app
