/*
 * Edits the keys of a walker through the controllers of its nodes, as a track view would, and
 * looks at the outcome in the timing graphs, the node transforms and the undo history. An edit
 * runs inside a hold and ends with CommitEdit, which may accept the change or put the old motion
 * back. One limb's links share a track, so a key made through one link can be removed through
 * another. The last test uses the hold directly, since selecting keys needs no commit.
 */
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;
using enum KeyDirection;

class TrackKeys : public FigureTest {
 protected:
  Control& TrackOf(BodyPart part, int link = 0) {
    return master.NodeOf(part, link)->GetController();
  }
  TimingGraph& GraphOf(BodyPart part) { return *master.Figure().TrackGraph(part); }

  /// As the track view makes an edit.
  void Edit(Control& track, const auto& edit) {
    // The hold must be open before the edit, so that the records put by the edit and by its commit
    // fall into one undo step. An edit that records nothing leaves no step behind, which several
    // tests check by the undo name.
    const ScopedHold hold("Edit");
    edit();
    track.CommitEdit(host.GetTime());
  }

  FigureMaster& master = MakeWalker();
};

TEST_F(TrackKeys, AKeyTakesThePostureOfAnotherTimeAndCanBeDeletedAgain) {
  Control& arm = TrackOf(kLeftArm, 2);
  const auto before = CopyOfFigure(master);
  // Evaluating at frame 50 fills the current posture, from which the expected joint value is then
  // read.
  master.EvaluateAt(50 * kFrame);
  const float bend = master.Figure().arm[kLeft].curpos.jnt[0];
  // Adding a key at frame 22 must not disturb the pose at time 0, so that pose is kept for
  // comparison.
  const NodePoses now = PosesOf(master, 0);
  const Point3 elbow = master.NodeOf(kLeftArm, 2)->GetNodeTM(22 * kFrame).Translation();

  Edit(arm, [&] { arm.AddKey(50 * kFrame, 22 * kFrame); });
  EXPECT_FLOAT_EQ(master.Figure().arm[kLeft].path.keys.at(arm.KeyIndexAtTime(22 * kFrame)).jnt[0],
                  bend);
  ExpectSamePoses(PosesOf(master, 0), now, kNodeTolerance);
  // Makes sure that the new key really moved the elbow, or its return after the deletion would
  // prove nothing.
  ASSERT_GT(Distance(master.NodeOf(kLeftArm, 2)->GetNodeTM(22 * kFrame).Translation(), elbow), 1);

  // Through the hand's controller: the links above it must hear of it too.
  Control& hand = TrackOf(kLeftArm, 3);
  Edit(hand, [&] { hand.DeleteKeyAt(22 * kFrame); });
  EXPECT_EQ(FramesOf(master.Figure(), kLeftArm), FramesOf(*before, kLeftArm));
  EXPECT_THAT(master.NodeOf(kLeftArm, 2)->GetNodeTM(22 * kFrame).Translation(),
              IsNear(elbow, 1e-3f));
}

TEST_F(TrackKeys, KeysLockedToFootstepsAreNeverDeleted) {
  Control& leg = TrackOf(kLeftLeg);
  std::vector<TimeValue> locked;
  for (int i = 0; i < leg.KeyCount(); ++i) {
    if (GraphOf(kLeftLeg).Marks(i).locked) locked.push_back(leg.KeyTime(i));
  }
  // At least one key has to be free, or deleting all of them would have nothing to remove.
  ASSERT_LT(std::ssize(locked), leg.KeyCount());
  Edit(leg, [&] { leg.DeleteKeyAt(locked.at(1)); });
  EXPECT_EQ(driver.UndoName(), "Create Figure");
  Edit(leg, [&] { leg.DeleteKeys(KeyScope::kAll); });
  EXPECT_EQ(FramesOf(master.Figure(), kLeftLeg), locked);

  // Once footstep 5 is not keyed, the arm refuses the deletion with a message and keeps its keys.
  master.Figure().steps.keyed.Clear(5);
  const int armKeys = TrackOf(kLeftArm).KeyCount();
  TrackOf(kLeftArm).DeleteKeys(KeyScope::kAll);
  EXPECT_EQ(TrackOf(kLeftArm).KeyCount(), armKeys);
  EXPECT_EQ(driver.TakeMessages().size(), 1u);
}

TEST_F(TrackKeys, AMarkerHasNoTrack) {
  Control& end = TrackOf(kHeadEnd);
  Edit(end, [&] { end.AddKey(0, kFrame); });
  EXPECT_EQ(driver.UndoName(), "Create Figure");
  EXPECT_EQ(end.KeyCount(), Track::kNoKeys);
  EXPECT_EQ(end.NextKeyTime(0, kNext), std::nullopt);
}

TEST_F(TrackKeys, TheBodyStepsThroughTheKeysOfBothItsPositionTracks) {
  FigureRecord& figure = master.Figure();
  // The keys below are made up for this test and do not fit the footsteps, so the real motion is
  // kept here and copied back at the end.
  const auto motion = CopyOfFigure(master);
  figure.path.Clear();
  figure.legdistPath.Clear();
  InsertKeyInOrder(figure.legdistPath, {}, 20);
  thePanelState.BodySubTrack = BodyTracks::kPosition;
  const Control& body = TrackOf(kBodyNodePart);
  EXPECT_EQ(body.NextKeyTime(5, kNext), 20);
  for (const TimeValue t : {10, 30}) InsertKeyInOrder(figure.path, {}, t);
  // One track has keys at 10 and 30, the other at 20, and the steps go through both: 15 leads on
  // to 20, and 20 to 30. Past either end the search comes round to 20: from 35 forwards it is not
  // 10, and from 5 backwards it is not 30.
  for (const auto& [from, direction, to] : {std::tuple{15, kNext, 20},
                                            {20, kNext, 30},
                                            {35, kNext, 20},
                                            {25, kPrevious, 20},
                                            {15, kPrevious, 10},
                                            {5, kPrevious, 20}}) {
    EXPECT_EQ(body.NextKeyTime(from, direction), to) << from;
  }
  thePanelState.BodySubTrack = BodyTracks::kNone;
  EXPECT_EQ(body.NextKeyTime(15, kNext), std::nullopt);
  CopyWholeFigure(figure, *motion);
}

TEST_F(TrackKeys, KeysDraggedOutOfOrderOrPastTheFootstepsAreTakenBack) {
  const auto before = CopyOfFigure(master);
  const auto drag = [&](UndoScope scope, int key, TimeValue to) {
    Edit(TrackOf(kSpine), [&] {
      master.PutUndoRecord(scope);
      SetGraphPointFrame(GraphOf(kSpine), key, to);
      master.MarkKeysMoved(kSpine);
    });
  };
  // Key 1 is put onto the frame of key 2, and then the last key one frame past the end of the
  // figure's motion. Both commits restore the copy and release it.
  drag(UndoScope::kMotion, 1, GraphOf(kSpine).Frame(2));
  drag(UndoScope::kMotion, GraphOf(kSpine).Count() - 1, before->endFrame + kFrame);
  ExpectSameMotion(master.Figure(), *before);
  EXPECT_EQ(master.undoCopy, nullptr);

  const TimeValue later = GraphOf(kSpine).Frame(1) + kFrame;
  drag(UndoScope::kMotion, 1, later);
  EXPECT_EQ(GraphOf(kSpine).Frame(1), later);
  // A record without keys is nothing to go back to.
  drag(UndoScope::kPosture, 0, -kFrame);
  EXPECT_EQ(master.Figure().steps.Count(), before->steps.Count());
}

TEST_F(TrackKeys, UndoRestoresTheSelectionOnEveryTrack) {
  // The drag builds from these settings, so they are set before the walker is made. The two links
  // give the tail a track to select on as well.
  theCreationSettings.tailLinks = 2;
  FigureMaster& cat = MakeWalker("Cat");
  const auto selected = [&] {
    return std::ranges::count_if(kKeyedParts, [&](BodyPart part) {
      return cat.Figure().TrackGraph(part)->Marks(0).selected;
    });
  };
  theHold.Begin();
  // Recorded before the keys are marked, so that undo finds them unselected.
  cat.PutUndoRecord(UndoScope::kKeySelection);
  for (const BodyPart part : kKeyedParts) cat.Figure().TrackGraph(part)->Marks(0).selected = true;
  theHold.Accept("Select");
  driver.Undo();
  EXPECT_EQ(selected(), 0);
  driver.Redo();
  // One first key on each of the 11 keyed parts.
  EXPECT_EQ(selected(), 11);
}

}  // namespace
}  // namespace vantor::tav
