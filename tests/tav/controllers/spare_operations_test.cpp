// What the controllers answer to the host's questions that nothing in the program asks.

#include "tav/controllers/body_controller.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/trackview/track_clip.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

class SpareOperations : public FigureTest {
 protected:
  // Goes through the scene node, so the tests get the controller that the host itself would find
  // there.
  Control& TrackOf(BodyPart part, int link = 0) {
    return master.NodeOf(part, link)->GetController();
  }
  TimingGraph& GraphOf(BodyPart part) { return *master.Figure().TrackGraph(part); }

  FigureMaster& master = MakeWalker();
  FootstepTrackController& steps = *master.FootstepController();
};

TEST_F(SpareOperations, EachControllerIsItselfOrItsMasterAndIsNamedForItsPart) {
  Control& body = TrackOf(kBodyNodePart);
  // The list needs a single element type, hence the cast of the derived footstep controller to
  // Control.
  for (Control* track : {&TrackOf(kSpine), &body, static_cast<Control*>(&steps)}) {
    EXPECT_EQ(track->GetInterface(InterfaceId::kControl), track);
    EXPECT_EQ(track->GetInterface(InterfaceId::kMaster), &master);
    EXPECT_EQ(track->GetInterface(static_cast<InterfaceId>(0x1002)), nullptr);
  }
  // The part alone, without the figure's name that its node has.
  EXPECT_EQ(TrackOf(kSpine).ClassDisplayName(), "Spine");
  EXPECT_EQ(steps.ClassDisplayName(), "Footsteps");
  EXPECT_EQ(body.ClassDisplayName(), "Body");
  // A controller that was just constructed belongs to no figure and has no part to be named for,
  // so its name is empty.
  EXPECT_EQ(SlaveTrackController().ClassDisplayName(), "");
  EXPECT_EQ(FootstepTrackController().ClassDisplayName(), "");
}

TEST_F(SpareOperations, OnlyThePartsWithARowOfTheirOwnAnimate) {
  // The row of a limb belongs to its first link: link 0 of the arm answers yes, link 1 of the same
  // arm no. Fingers and head have no row of their own here.
  for (const auto& [part, link, animated] : {std::tuple{kSpine, 0, true},
                                             {kLeftArm, 0, true},
                                             {kLeftArm, 1, false},
                                             {kLeftFingers, 0, false},
                                             {kHead, 0, false},
                                             {kHeadEnd, 0, false}}) {
    EXPECT_EQ(TrackOf(part, link).IsAnimated(), animated) << PartIndex(part) << "." << link;
  }
  EXPECT_TRUE(steps.IsAnimated());
}

TEST_F(SpareOperations, TheKeysOfASpanGiveTheirSelectionAndCountThoseBefore) {
  const TimingGraph& spine = GraphOf(kSpine);
  ASSERT_GE(spine.Count(), 4);
  // The span runs from key 1 to key 3, both included. Key 0 lies before it, which gives the count
  // of 1, and the three bits stand for keys 1, 2 and 3, so the selected key 2 is bit 1.
  GraphOf(kSpine).Marks(2).selected = true;
  BitArray selection;
  EXPECT_EQ(TrackOf(kSpine).CollectKeySelection(selection, {spine.Frame(1), spine.Frame(3)}), 1);
  ASSERT_EQ(selection.Size(), 3);
  EXPECT_FALSE(selection[0]);
  EXPECT_TRUE(selection[1]);
  EXPECT_FALSE(selection[2]);
  // The end of the head has no track, so no key is counted before the span.
  EXPECT_EQ(TrackOf(kHeadEnd).CollectKeySelection(selection, {0, spine.Frame(3)}), 0);

  // A key's time, and none outside the track.
  const int last = spine.Count() - 1;
  for (const auto& [key, time] :
       {std::pair{0, spine.Frame(0)}, {last, spine.Frame(last)}, {-1, 0}, {last + 1, 0}}) {
    EXPECT_EQ(TrackOf(kSpine).KeyTime(key), time) << key;
  }
}

TEST_F(SpareOperations, TheBodysCurrentKeyIsTheTurningTracksAndACopyTakesTheFlightMode) {
  Control& body = TrackOf(kBodyNodePart);
  ASSERT_GE(GraphOf(kTurning).Count(), 2);
  // The body passes the index on to its third sub-track, the turning one, and reads it back from
  // there. The check above makes sure that a key 1 exists.
  body.SetCurrentKey(1);
  EXPECT_EQ(body.SubAnim(2)->GetCurrentKey(), 1);
  EXPECT_EQ(body.GetCurrentKey(), 1);

  steps.trackOptions.spanMode = true;
  FootstepTrackController copy;
  // Copying from a controller of another kind changes nothing, so the master stays null. Copying
  // from a footstep controller takes both the master and the span mode.
  copy.CopyFrom(TrackOf(kSpine));
  EXPECT_EQ(copy.GetMaster(), nullptr);
  copy.CopyFrom(steps);
  EXPECT_EQ(copy.GetMaster(), &master);
  EXPECT_TRUE(copy.trackOptions.spanMode);
}

TEST_F(SpareOperations, AClipNamesTheKindOfTrackThatItCameFrom) {
  const auto clip = TrackOf(kLeftArm).CopyTrack({0, kFrame});
  EXPECT_EQ(clip->SuperClassID(), SuperClassId::kTransformControl);
  EXPECT_EQ(clip->ClassID(), kSlaveControllerClassId);
  // The cast relies on CopyTrack returning a TrackClip. The class that the clip reports is that of
  // the controller it came from, not one of its own.
  EXPECT_EQ(static_cast<const TrackClip&>(*clip).Part(), kLeftArm);
}

}  // namespace
}  // namespace vantor::tav
