/*
 * Drives the track-view side of a figure's controllers, from painting, hit testing and moving keys
 * to pasting clips, dragging curve handles and the track parameters dialog, and then reads the
 * result from the timing graphs, the key values or the painted pixels. Tests that make an edit
 * through Edit run it inside a hold and commit it there, so a single undo can be compared with a
 * copy of the figure taken beforehand. Marks are often set straight on the graph, which the
 * controllers then read as the selection. TrackPaste adds a running figure with a freeform flight,
 * and TrackParams builds a walker with a tail.
 */
#include "host/scene/time_settings.h"
#include "host/ui/toolkit.h"
#include "tav/controllers/slave_controller.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/resources/strings.h"
#include "tav/trackview/track_dialog_controls.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

class SlaveTrack : public FigureTest {
 protected:
  static constexpr Rect kRow{0, 0, 1200, 20};

  /// Two pixels a frame, from frame -5 on.
  static TimeAxis Axis() { return {2.0f / GetTicksPerFrame(), -10}; }

  // Goes through the node, since the controller on it is what the track view talks to; GraphOf
  // reaches the same part's keys from the figure's side, so a test can act through one and check
  // through the other.
  Control& TrackOf(BodyPart part, int link = 0) {
    return master.NodeOf(part, link)->GetController();
  }
  TimingGraph& GraphOf(BodyPart part) { return *master.Figure().TrackGraph(part); }

  // Adds to the selection and never clears it. A test that needs another key selected alone has to
  // reset the earlier mark itself.
  void Select(BodyPart part, std::initializer_list<int> keys) {
    for (const int key : keys) GraphOf(part).Marks(key).selected = true;
  }

  /// As the track view makes an edit.
  void Edit(Control& track, const auto& edit) {
    // The hold has to be open before the edit and last past CommitEdit, so that what the commit
    // changes or takes back belongs to the same undo step as the edit.
    const ScopedHold hold("Edit");
    edit();
    track.CommitEdit(host.GetTime());
  }

  // Yields -1 when no key has the wanted lock state, which is no valid key index.
  int FirstKey(BodyPart part, bool locked) {
    for (int key = 0; key < GraphOf(part).Count(); ++key) {
      if (GraphOf(part).Marks(key).locked == locked) return key;
    }
    return -1;
  }

  // Built anew for each test by the fixture's construction; the fixture keeps just a reference.
  FigureMaster& master = MakeWalker();
};

TEST_F(SlaveTrack, KeysAreDotsAndThoseBoundToFootstepsHaveASecondDot) {
  const int locked = FirstKey(kLeftLeg, true), free = FirstKey(kLeftLeg, false);
  ASSERT_GE(locked, 0);
  ASSERT_GE(free, 0);
  Select(kLeftLeg, {free});
  // Paints onto a fresh surface at each call, so no dot from an earlier call can be read back. The
  // pixel is taken at the key's column, halfway down the row.
  const auto colorAt = [&](int key, Flags<TrackPaintFlag> flags) {
    auto surface = GetToolkit()->CreateSurface(kRow.Width(), kRow.Height());
    TrackOf(kLeftLeg).PaintTrack(*surface, kRow, kRow, Axis(), flags);
    return surface->PixelAt({Axis().X(GraphOf(kLeftLeg).Frame(key)), kRow.Center().y});
  };
  EXPECT_EQ(colorAt(locked, {}), Color::FromBgr(0x0000FF));
  // The free key is selected, yet it is white only when the selection is asked for; without that
  // flag the same key is grey.
  EXPECT_EQ(colorAt(free, TrackPaintFlag::kShowSelection), kWhite);
  EXPECT_EQ(colorAt(free, {}), kGrey);
  // A dot is hit at its middle, and only the selected ones when those are asked for.
  const IPoint2 middle{Axis().X(GraphOf(kLeftLeg).Frame(locked)), kRow.Center().y};
  // The same point is tried twice. The bound key lies under it but isn't selected, so the second
  // set of flags has to find nothing.
  for (const auto& [flags, expected] :
       {std::pair{Flags<TrackHitFlag>{TrackHitFlag::kFirstHit}, 1u},
        {Flags<TrackHitFlag>{TrackHitFlag::kFirstHit, TrackHitFlag::kSelectedOnly}, 0u}}) {
    TrackHits hits;
    TrackOf(kLeftLeg).HitTestTrack(hits, Rect::Around(middle, 1, 1), kRow, Axis(), flags);
    ASSERT_EQ(hits.size(), expected);
    if (expected) {
      EXPECT_EQ(hits[0].index, locked);
    }
  }

  // With footstep 2 no longer marked as keyed, both kinds of dot turn paler and can't be hit, even
  // when the whole row is offered as the hit area.
  master.Figure().steps.keyed.Clear(2);
  EXPECT_EQ(colorAt(locked, {}), Color::FromBgr(0x8080FF));
  EXPECT_EQ(colorAt(free, {}), Color::FromBgr(0xC0C0C0));
  TrackHits hits;
  TrackOf(kLeftLeg).HitTestTrack(hits, kRow, kRow, Axis(), {});
  EXPECT_TRUE(hits.empty());
}

TEST_F(SlaveTrack, ATimeMapMovesTheSelectedKeysAndLeavesThoseBoundToFootsteps) {
  const int locked = FirstKey(kLeftLeg, true), free = FirstKey(kLeftLeg, false);
  // Both kinds are selected, so it is the lock and not a missing selection that keeps the bound
  // key in place.
  Select(kLeftLeg, {locked, free});
  const TimeValue lockedAt = GraphOf(kLeftLeg).Frame(locked);
  const TimeValue freeAt = GraphOf(kLeftLeg).Frame(free);
  const auto later = [](TimeValue t) { return t + kFrame / 4; };
  Edit(TrackOf(kLeftLeg), [&] { TrackOf(kLeftLeg).MapKeys(later, MapFlag::kSelected); });
  EXPECT_EQ(GraphOf(kLeftLeg).Frame(locked), lockedAt);
  EXPECT_EQ(GraphOf(kLeftLeg).Frame(free), freeAt + kFrame / 4);
  // Two keys are selected at different times, so there is no common time to report.
  EXPECT_EQ(TrackOf(kLeftLeg).SelectedKeysTime().kind, CommonKeyTime::kMixed);

  // Every key moving is an edit of the footsteps' track, not of this one.
  const auto before = CopyOfFigure(master);
  Edit(TrackOf(kLeftLeg), [&] { TrackOf(kLeftLeg).MapKeys(later, MapFlag::kAll); });
  ExpectSameMotion(master.Figure(), *before);
}

// With key 2 selected and a shift of an eighth of a frame back, keys 0, 1 and 2 each move by that
// shift while key 3 and those after it stay.
TEST_F(SlaveTrack, SlidingBackwardsPushesTheKeysBeforeTheLastOneMoved) {
  TimingGraph& spine = GraphOf(kSpine);
  ASSERT_GE(spine.Count(), 4);
  // The frames are copied first, because MapKeys changes the graph that they are compared with.
  const std::vector<TimeValue> before = FramesOf(spine);
  Select(kSpine, {2});
  const TimeValue shift = -kFrame / 8;
  TrackOf(kSpine).MapKeys([&](TimeValue t) { return t + shift; },
                          {MapFlag::kSelected, MapFlag::kSlide, MapFlag::kBackwards});
  for (int key = 0; key < spine.Count(); ++key) {
    EXPECT_EQ(spine.Frame(key), before[key] + (key <= 2 ? shift : 0)) << key;
  }
}

TEST_F(SlaveTrack, AHorizontalKeyMovedInOrderStaysAndUndoesWhole) {
  constexpr int kHorizontalTrack = 1;  // Of the Body's vertical, horizontal and turning tracks.
  Control& horizontal = *master.BodyNode()->GetController().SubAnim(kHorizontalTrack);
  // The search starts at 1 and ends before the last key, so the key found has a neighbour on both
  // sides. Were the inner keys all locked, it would stop on the last one and the assertion below
  // would fail.
  int free = 1;
  while (free < GraphOf(kHorizontal).Count() - 1 && GraphOf(kHorizontal).Marks(free).locked) ++free;
  ASSERT_LT(free, GraphOf(kHorizontal).Count() - 1);
  Select(kHorizontal, {free});
  const auto before = CopyOfFigure(master);
  const TimeValue next = GraphOf(kHorizontal).Frame(free + 1);
  // One frame short of the next key keeps the order intact, and the assertion that follows makes
  // sure that the move is a forward one.
  const TimeValue to = next - kFrame;
  ASSERT_GT(to, GraphOf(kHorizontal).Frame(free));
  Edit(horizontal, [&] { horizontal.MoveSelectedKeys(to); });
  EXPECT_EQ(GraphOf(kHorizontal).Frame(free), to);
  // Poses are sampled at the key's new time and at the start of contact 3, to show that the
  // retimed curve still evaluates to finite numbers. The driver takes frames, hence the division
  // of ticks by kFrame.
  for (const TimeValue t : {to, before->steps.Contact(3).time}) {
    driver.Time(static_cast<float>(t) / kFrame);
    for (const auto& [at, tm] : PosesOf(master, t)) EXPECT_TRUE(IsFinite(tm)) << at.first;
  }
  driver.Undo();
  ExpectSameMotion(master.Figure(), *before);
}

/// Each handle of a key stands a third of the way to its neighbour, as on a freshly made curve.
void ExpectHandlesAtThirds(const TimingGraph& graph, int key) {
  // The key needs a neighbour on each side, so neither the first nor the last key may be passed.
  // For a key at 100 between keys at 70 and 160, the handles belong at 90 and 120; half a tick of
  // rounding is allowed.
  const GraphPoint point = graph.Point(key);
  const float before = static_cast<float>(graph.Frame(key - 1));
  const float after = static_cast<float>(graph.Frame(key + 1));
  EXPECT_NEAR(point.prv.x, point.frame - (point.frame - before) / 3, 0.5f) << key;
  EXPECT_NEAR(point.nxt.x, point.frame + (after - point.frame) / 3, 0.5f) << key;
}

TEST_F(SlaveTrack, AKeyMovedInTimeTakesTheHandlesOfItsNewGaps) {
  TimingGraph& spine = GraphOf(kSpine);
  ASSERT_GE(spine.Count(), 5);
  // Half the gap keeps the key between its neighbours. With key 2 at 100 and key 3 at 160 the
  // shift is 30 and the target 130.
  const TimeValue shift = (spine.Frame(3) - spine.Frame(2)) / 2;
  ASSERT_GT(shift, 0);
  const TimeValue to = spine.Frame(2) + shift;
  Select(kSpine, {2});
  // The two ways of moving a key, by a time map and to a given time, are meant to end on the same
  // frame with the same handles.
  for (const auto& move : std::vector<std::function<void()>>{
           [&] {
             TrackOf(kSpine).MapKeys([&](TimeValue t) { return t + shift; }, MapFlag::kSelected);
           },
           [&] { TrackOf(kSpine).MoveSelectedKeys(to); }}) {
    const auto before = CopyOfFigure(master);
    Edit(TrackOf(kSpine), move);
    ASSERT_EQ(spine.Frame(2), to);
    // Keys 1 and 3 didn't move, but the gap on one side of each changed, so their handles are
    // checked too. Key 3 needs a key after it, which the count of five guarantees.
    for (const int key : {1, 2, 3}) ExpectHandlesAtThirds(spine, key);
    // Brings key 2 back to where it was, without which the second way would start from the first
    // one's result.
    driver.Undo();
    ExpectSameMotion(master.Figure(), *before);
  }
}

TEST_F(SlaveTrack, MovedKeysAreTakenBackOutOfOrderAndStayWhileAFootstepLacksMotion) {
  Select(kSpine, {1});
  const auto before = CopyOfFigure(master);
  // A frame beyond key 2, so the move would put key 1 out of order and the edit as a whole has to
  // leave the motion as it was.
  const TimeValue past = GraphOf(kSpine).Frame(2) + kFrame;
  Edit(TrackOf(kSpine), [&] { TrackOf(kSpine).MoveSelectedKeys(past); });
  ExpectSameMotion(master.Figure(), *before);

  // Select doesn't clear, so key 1 would otherwise move along with key 2.
  GraphOf(kSpine).Marks(1).selected = false;
  Select(kSpine, {2});
  const TimeValue between = (GraphOf(kSpine).Frame(1) + GraphOf(kSpine).Frame(2)) / 2;
  // Nothing moves while a footstep waits for its motion, which would replace the keys.
  master.Figure().steps.keyed.Clear(2);
  const TimeValue kept = GraphOf(kSpine).Frame(2);
  Edit(TrackOf(kSpine), [&] { TrackOf(kSpine).MoveSelectedKeys(between); });
  EXPECT_EQ(GraphOf(kSpine).Frame(2), kept);
  // The identical move is made again with the bit restored. That it now succeeds shows that the
  // cleared bit was what held the key.
  master.Figure().steps.keyed.Set(2);

  Edit(TrackOf(kSpine), [&] { TrackOf(kSpine).MoveSelectedKeys(between); });
  EXPECT_EQ(TrackOf(kSpine).SelectedKeysTime().kind, CommonKeyTime::kCommon);
  EXPECT_EQ(TrackOf(kSpine).SelectedKeysTime().time, between);
}

TEST_F(SlaveTrack, TheCurveShowsEachKeyAtItsShareOfTheTrack) {
  const TimingGraph& spine = GraphOf(kSpine);
  const ValueAxis values{220, 2, 0};
  auto surface = GetToolkit()->CreateSurface(kRow.Width(), values.height);
  TrackOf(kSpine).PaintFCurves(*surface, {0, 0, kRow.Width(), values.height}, Axis(), values,
                               CurvePaintFlag::kCurve);
  const int last = spine.Count() - 1;
  for (const int key : {0, last / 2, last}) {
    // u counts keys on this track.
    const float percent = 100.0f * key / last;
    EXPECT_EQ(surface->PixelAt({Axis().X(spine.Frame(key)), values.Y(percent)}), kBlack) << key;
  }
}

// With handles, a Horizontal key bound to a footstep is left out, as its timing is the footstep's.
TEST_F(SlaveTrack, TheCurveViewShowsTheHandlesOfEveryKeyThatTheAnimatorTimes) {
  const ValueAxis values{220, 2, 0};
  const auto paint = [&](Control& track, Flags<CurvePaintFlag> flags) {
    auto surface = GetToolkit()->CreateSurface(kRow.Width(), values.height);
    // A known background, so that a pixel that isn't black means nothing black was drawn there.
    surface->Clear(kWhite);
    track.PaintFCurves(*surface, {0, 0, kRow.Width(), values.height}, Axis(), values, flags);
    return surface;
  };
  // Turns a point of the graph into a pixel. Its u is taken as a share of the last key's u, so a u
  // of 3 on a track that ends at 12 gives 25 per cent. Handles have fractional times, which are
  // rounded to whole ticks first.
  const auto pixelOf = [&](const TimingGraph& graph, float frame, float u) {
    return IPoint2{Axis().X(static_cast<TimeValue>(std::lround(frame))),
                   values.Y(u / graph.U(graph.Count() - 1) * 100)};
  };
  const Flags<CurvePaintFlag> withHandles{CurvePaintFlag::kCurve, CurvePaintFlag::kHandles};
  const TimingGraph& spine = GraphOf(kSpine);
  const GraphPoint key = spine.Point(2);
  EXPECT_EQ(paint(TrackOf(kSpine), withHandles)->PixelAt(pixelOf(spine, key.prv.x, key.prv.y)),
            Color::FromBgr(0xFF0000));

  TimingGraph& horizontal = GraphOf(kHorizontal);
  ASSERT_GE(horizontal.Count(), 3);
  // Locked by hand, so the test doesn't depend on which keys the walk happens to bind.
  horizontal.Marks(1).locked = true;
  const GraphPoint bound = horizontal.Point(1);
  const IPoint2 at = pixelOf(horizontal, static_cast<float>(bound.frame), bound.u);
  // The Body node's controller holds the Horizontal track as its second.
  Control& track = *TrackOf(kBodyNodePart).SubAnim(1);
  // The same pixel is read twice: the plain curve passes through the bound key, and the view with
  // handles leaves it blank of black.
  EXPECT_EQ(paint(track, CurvePaintFlag::kCurve)->PixelAt(at), kBlack);
  EXPECT_NE(paint(track, withHandles)->PixelAt(at), kBlack);
}

TEST_F(SlaveTrack, AHandleDraggedDownTurnsTheOtherOneAboutItsKey) {
  const TimingGraph& spine = GraphOf(kSpine);
  const ValueAxis values{220, 2, 0};
  const int key = 2;
  const GraphPoint point = spine.Point(key);
  const float top = spine.U(spine.Count() - 1);
  // The handle's height is its share of the last key's u, in per cent, the same scale on which the
  // curve is drawn.
  const IPoint2 handle{Axis().X(point.prv.x), values.Y(point.prv.y / top * 100)};
  TrackHits hits;
  EXPECT_EQ(TrackOf(kSpine).HitTestFCurves(hits, Rect::Around(handle, 3, 3), kRow, Axis(), values,
                                           {TrackHitFlag::kHandles, TrackHitFlag::kFirstHit}),
            CurveHit::kHandle);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].index, key);

  Edit(TrackOf(kSpine), [&] { TrackOf(kSpine).DragFCurveKey(hits[0], values, 10); });
  // Ten pixels are 5 per cent, so the handle sinks by 0.05 of the track's top value. Equal slopes
  // on both sides then show that the two handles still lie on one line through the key.
  const GraphPoint dragged = spine.Point(key);
  // 10 pixels at 2 a per cent.
  EXPECT_NEAR(dragged.prv.y, point.prv.y - 0.05f * top, 0.01f * top);
  const float slopeBefore = (dragged.u - dragged.prv.y) / (dragged.frame - dragged.prv.x);
  const float slopeAfter = (dragged.nxt.y - dragged.u) / (dragged.nxt.x - dragged.frame);
  EXPECT_NEAR(slopeAfter, slopeBefore, 1e-6f);
  driver.Undo();
  EXPECT_EQ(spine.Point(key), point);
}

TEST_F(SlaveTrack, AHandleAtItsKeysFrameTurnsNothingAndACurveOfOneKeyIsNotDrawn) {
  TimingGraph& spine = GraphOf(kSpine);
  const ValueAxis values{220, 2, 0};
  GraphPoint& point = spine.EditPoints()[2];
  // With no time between handle and key, a slope through them would divide by zero. The drag must
  // leave the other handle alone and keep this one's height finite.
  point.prv.x = static_cast<float>(point.frame);
  const GraphHandle next = point.nxt;
  Edit(TrackOf(kSpine), [&] { TrackOf(kSpine).DragFCurveKey({2, 1}, values, 10); });
  EXPECT_EQ(spine.Point(2).nxt, next);
  EXPECT_TRUE(std::isfinite(spine.Point(2).prv.y));

  // A figure that was given no motion has fewer than two spine keys, so there is no span to draw a
  // curve over.
  FigureMaster& still = MakeFigure("Still", {0, 600, 0});
  const TimingGraph& alone = *still.Figure().TrackGraph(kSpine);
  ASSERT_LT(alone.Count(), 2);
  auto surface = GetToolkit()->CreateSurface(kRow.Width(), values.height);
  surface->Clear(kWhite);
  still.NodeOf(kSpine)->GetController().PaintFCurves(*surface, {0, 0, kRow.Width(), values.height},
                                                     Axis(), values, CurvePaintFlag::kCurve);
  for (int x = 0; x < kRow.Width(); x += 7) {
    for (int y = 0; y < values.height; y += 3) ASSERT_EQ(surface->PixelAt({x, y}), kWhite);
  }
}

// Adds a second figure that runs, and makes the flight after its footstep 4 freeform, as the
// pastes here go into that span. The step is marked freeform before the spans are updated from the
// sequence.
class TrackPaste : public SlaveTrack {
 protected:
  TrackPaste() {
    GiveMotion(runner, kRun);
    FootstepSequence& steps = runner.Figure().steps;
    int next = 0;
    // Fills in the flight's start and end, on which the tests base their times. It is an EXPECT
    // because fatal assertions can't be used in a constructor.
    EXPECT_TRUE(FootSpanAfterStep(steps, 4, flight.start, flight.end, next));
    steps.freeform.Set(4);
    FootUpdateFreeformSpans(steps);
  }

  // Serves for the runner's other parts as well, such as the leg and the spine.
  Control& ArmOf(BodyPart part) { return runner.NodeOf(part)->GetController(); }

  FigureMaster& runner = MakeFigure("Runner", {0, 600, 0});
  Interval flight;
};

TEST_F(TrackPaste, AClipGoesOnlyIntoAFlightOfTheSameLimb) {
  const auto clip = ArmOf(kLeftArm).CopyTrack({flight.start, flight.start + 9});
  const Interval inFlight{flight.start + kFrame, flight.start + kFrame + 3};
  for (const auto& [part, fits] : {std::pair{kRightArm, true},
                                   {kLeftFingers, true},
                                   {kLeftArm, true},
                                   {kLeftLeg, false},
                                   {kSpine, false}}) {
    EXPECT_EQ(ArmOf(part).CanPasteTrack(*clip, inFlight), fits) << PartIndex(part);
  }
  // The same clip and a part that accepted it above, now past the flight's end: here the place
  // decides, not the limb.
  EXPECT_FALSE(
      ArmOf(kRightArm).CanPasteTrack(*clip, {flight.end + kFrame, flight.end + 2 * kFrame}));
}

TEST_F(TrackPaste, APasteReplacesTheKeysInItsTargetAndMakesRoomForTheClip) {
  // The clip is 9 ticks long and its target 3, so what follows the target moves by 6. The key at
  // first is copied to second and replaces the key there, and the one at third ends up at third +
  // 6. One key goes and one comes, which leaves the count unchanged.
  FigureRecord& figure = runner.Figure();
  TimingGraph& arm = *figure.TrackGraph(kLeftArm);
  const TimeValue first = flight.start + kFrame, second = flight.start + 3 * kFrame,
                  third = flight.start + 5 * kFrame;
  for (const TimeValue t : {first, second, third}) figure.SetKey(kLeftArm, t, false);
  const int keysBefore = arm.Count();
  const auto clip = ArmOf(kLeftArm).CopyTrack({first, first + 9});
  Edit(ArmOf(kLeftArm), [&] {
    ArmOf(kLeftArm).PasteTrack(*clip, {second, second + 3},
                               {PasteFlag::kIncludeStart, PasteFlag::kIncludeEnd});
  });
  EXPECT_TRUE(GraphHasFrame(arm, first));
  EXPECT_TRUE(GraphHasFrame(arm, second));  // The pasted key, in place of the one there.
  EXPECT_FALSE(GraphHasFrame(arm, third));
  EXPECT_TRUE(GraphHasFrame(arm, third + 6));
  EXPECT_EQ(arm.Count(), keysBefore);
  EXPECT_TRUE(GraphFramesIncreasing(arm));
}

TEST_F(TrackPaste, AClipWithoutKeysOnlyMakesRoomAndTheMovedKeyTakesTheHandlesOfItsNewGaps) {
  FigureRecord& figure = runner.Figure();
  TimingGraph& arm = *figure.TrackGraph(kLeftArm);
  // Just after the key at the flight's start.
  const auto clip = ArmOf(kLeftArm).CopyTrack({flight.start + 1, flight.start + 10});
  ASSERT_TRUE(GraphHasFrame(arm, flight.start));
  const TimeValue later = flight.start + 3 * kFrame;
  figure.SetKey(kLeftArm, later, false);
  const int keysBefore = arm.Count();
  Edit(ArmOf(kLeftArm), [&] {
    ArmOf(kLeftArm).PasteTrack(*clip, {flight.start + kFrame, flight.start + kFrame + 3},
                               {PasteFlag::kIncludeStart, PasteFlag::kIncludeEnd});
  });
  ASSERT_EQ(arm.Count(), keysBefore);
  // The frame is checked after the lookup, to be sure that the index belongs to the moved key
  // itself and not to one nearby.
  const int moved = GraphKeyIndexAtFrame(arm, later + 6);
  ASSERT_EQ(arm.Frame(moved), later + 6);
  ExpectHandlesAtThirds(arm, moved);
}

TEST_F(TrackPaste, APasteThatWouldPutKeysOutOfOrderIsTakenBack) {
  FigureRecord& figure = runner.Figure();
  figure.SetKey(kLeftArm, flight.start + kFrame, false);
  const auto before = CopyOfFigure(runner);
  // Longer than the flight, so that the keys in it would pass those after it.
  const Interval span{flight.start, flight.end + 20 * kFrame};
  const auto clip = ArmOf(kLeftArm).CopyTrack(span);
  Edit(ArmOf(kLeftArm), [&] {
    const TimeValue inFlight = flight.start + kFrame / 2;
    ArmOf(kLeftArm).PasteTrack(*clip, {inFlight, inFlight + 1}, {});
    // Checked inside the edit, before CommitEdit runs: the paste itself does put the keys out of
    // order, and the commit is what takes it back.
    EXPECT_FALSE(GraphFramesIncreasing(*figure.TrackGraph(kLeftArm)));
  });
  ExpectSameMotion(figure, *before);
}

// The number of tail links is a global creation setting, so the destructor sets it to 0 again and
// later figures get no tail from here.
class TrackParams : public FigureTest {
 protected:
  ~TrackParams() override { theCreationSettings.tailLinks = 0; }

  // The comma sets the tail links before MakeWalker reads them. This member must also stay ahead
  // of tail, whose initializer uses it.
  FigureMaster& cat = (theCreationSettings.tailLinks = 2, MakeWalker("Cat"));
  TimingGraph& tail = *cat.Figure().TrackGraph(kTail);
};

TEST_F(TrackParams, TheSpinnersScaleTheSelectedTailKeysAsOneStep) {
  cat.NodeOf(kTail)->GetController().EditTrackParams();
  ASSERT_NE(cat.trackParamsDialog, nullptr);
  EXPECT_EQ(cat.trackParamsDialog->Title(), "Cat");
  EXPECT_FALSE(cat.trackParamsDialog->Spinner(kTailScaleXSpinner).IsEnabled());
  cat.NodeOf(kTail)->GetController().SelectKeys(std::array{TrackHit{1, 0}}, KeySelectFlag::kSelect);
  EXPECT_TRUE(cat.trackParamsDialog->Spinner(kTailScaleXSpinner).IsEnabled());

  // Copies, as the spinner changes the keys in place.
  const ChainKey before = cat.Figure().tail.path.keys.at(1);
  const ChainKey other = cat.Figure().tail.path.keys.at(2);
  // Key 1 alone is selected, so its first value doubles, 15 becoming 30, while its second value
  // and the whole of key 2 stay. The spinner then returns to 1, ready for another factor relative
  // to the new values.
  driver.Set(kTrackParamsDialog, kTailScaleXSpinner, 2.0);
  EXPECT_FLOAT_EQ(cat.Figure().tail.path.keys.at(1)[0], 2 * before[0]);
  EXPECT_FLOAT_EQ(cat.Figure().tail.path.keys.at(1)[1], before[1]);
  EXPECT_EQ(cat.Figure().tail.path.keys.at(2), other);
  EXPECT_FLOAT_EQ(cat.trackParamsDialog->Spinner(kTailScaleXSpinner).Value(), 1);
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoTrackParameters));
  driver.Undo();
  EXPECT_EQ(cat.Figure().tail.path.keys.at(1), before);

  // A drag dropped with the other button leaves the keys, and no step to undo.
  const std::string lastStep = driver.UndoName();
  // An abandoned drag must restore the keys as well as add no undo step; the name of the latest
  // step stands in for the undo list.
  driver.Spin(kTrackParamsDialog, kTailScaleXSpinner, 30, app::DragEnd::kDrop);
  EXPECT_EQ(cat.Figure().tail.path.keys.at(1), before);
  EXPECT_EQ(driver.UndoName(), lastStep);
  driver.CloseDialog(kTrackParamsDialog);
  EXPECT_EQ(cat.trackParamsDialog, nullptr);
}

TEST_F(TrackParams, SelectingByStateNeedsATrackAndAStateAndTheDialogGoesWithItsFigure) {
  cat.NodeOf(kSpine)->GetController().EditTrackParams();
  // This reference holds only while the dialog is open, so it isn't used after the scene is
  // replaced below.
  Dialog& dialog = *cat.trackParamsDialog;
  EXPECT_FALSE(dialog.Button(kSelectByStateButton).IsEnabled());
  driver.Click(kTrackParamsDialog, kLeftLegKeysCheck);
  EXPECT_FALSE(dialog.Button(kSelectByStateButton).IsEnabled());
  driver.Click(kTrackParamsDialog, kPlantKeysCheck);
  EXPECT_TRUE(dialog.Button(kDeselectByStateButton).IsEnabled());
  driver.Click(kTrackParamsDialog, kSelectByStateButton);
  TimingGraph& leg = *cat.Figure().TrackGraph(kLeftLeg);
  int selected = 0;
  for (int key = 0; key < leg.Count(); ++key) selected += leg.Marks(key).selected;
  // Some keys but not the whole track, which shows that the state filters the keys.
  EXPECT_GT(selected, 0);
  EXPECT_LT(selected, leg.Count());

  // A new scene removes the figure and its dialog with it, so a click on one of its controls now
  // throws.
  driver.New();
  EXPECT_THROW(driver.Click(kTrackParamsDialog, kPlantKeysCheck), app::UserError);
}

/// Whether either leg's state of each key of a body track is one of these.
template <typename Path, typename Field>
std::vector<bool> KeysInStates(const Path& path, Field states, std::vector<FootState> wanted) {
  std::vector<bool> in;
  for (const auto& key : path.keys) {
    // The field comes as a pointer to member because the two kinds of key name it differently,
    // state and legState. Either way it holds one state for each leg.
    const auto& both = key.*states;
    in.push_back(std::ranges::find(wanted, both[0]) != wanted.end() ||
                 std::ranges::find(wanted, both[1]) != wanted.end());
  }
  return in;
}

// One entry per key in track order, so it can be compared directly with the result of
// KeysInStates.
std::vector<bool> SelectedKeys(const TimingGraph& graph) {
  std::vector<bool> selected;
  for (int key = 0; key < graph.Count(); ++key) selected.push_back(graph.Marks(key).selected);
  return selected;
}

TEST_F(TrackParams, TheBodyTracksSelectTheKeysWhereEitherLegIsInAChosenState) {
  FigureRecord& figure = cat.Figure();
  cat.NodeOf(kSpine)->GetController().EditTrackParams();
  struct Row {
    int track;
    int state;
    TimingGraph& graph;
    std::vector<bool> wanted;
  };
  const Row rows[] = {{kVerticalKeysCheck, kLiftKeysCheck, figure.legdistPath.graph,
                       KeysInStates(figure.legdistPath, &LegDistKey::state, {FootState::kLift})},
                      {kHorizontalKeysCheck, kTransKeysCheck, figure.path.graph,
                       KeysInStates(figure.path, &HorizontalKey::legState, {FootState::kTrans})}};
  for (const Row& row : rows) {
    // Both outcomes have to occur among the keys; otherwise selecting everything or nothing would
    // pass.
    ASSERT_THAT(row.wanted, testing::Contains(true));
    ASSERT_THAT(row.wanted, testing::Contains(false));
    driver.Click(kTrackParamsDialog, row.track);
    driver.Click(kTrackParamsDialog, row.state);
    driver.Click(kTrackParamsDialog, kSelectByStateButton);
    EXPECT_EQ(SelectedKeys(row.graph), row.wanted) << row.track;
    // The left leg's track isn't ticked, so the chosen state must not select keys there.
    EXPECT_THAT(SelectedKeys(*figure.TrackGraph(kLeftLeg)), testing::Each(false));
    driver.Click(kTrackParamsDialog, kDeselectByStateButton);
    EXPECT_THAT(SelectedKeys(row.graph), testing::Each(false)) << row.track;
    // Clicking the two checks again clears them, so that the next row starts with neither its
    // track nor its state ticked by this one.
    driver.Click(kTrackParamsDialog, row.track);
    driver.Click(kTrackParamsDialog, row.state);
  }
}

TEST_F(TrackParams, ADragIsRepeatedOnEachSelectedKeyAsOneStep) {
  // A turn of the spine keyed at its first key adds the same angle to its values at each key
  // that is selected afterwards, and to no other.
  ChainPath& spine = cat.Figure().spine.path;
  ASSERT_GE(spine.Count(), 4);
  driver.Time(static_cast<float>(spine.graph.Frame(0) / kFrame));
  driver.Animate(true);
  driver.Select({"Cat Spine"});
  // Taken before the turn, as the difference from it is what the button has to repeat.
  const std::vector<ChainKey> before = spine.keys;
  driver.Rotate(app::Axis::kZ, 12);
  driver.Animate(false);
  // The turn has to change the key already at this time; an added key would shift the indices used
  // below.
  ASSERT_EQ(spine.Count(), std::ssize(before));
  ChainKey turn;
  for (int value = 0; value < kMaxChainValues; ++value) {
    turn[value] = spine.keys[0][value] - before[0][value];
  }
  // A turn of zero would let the comparisons below pass without anything having been applied.
  ASSERT_THAT(turn, testing::Contains(testing::Not(0.0f)));

  cat.NodeOf(kSpine)->GetController().EditTrackParams();
  for (const int key : {2, 3}) spine.graph.Marks(key).selected = true;
  // Copied after the turn and the selection, since the undo at the end takes back just the
  // repetition and leaves the turn itself.
  const auto edited = CopyOfFigure(cat);
  driver.Click(kTrackParamsDialog, kApplyToSelectedKeysButton);
  for (int key = 0; key < spine.Count(); ++key) {
    const bool selected = key == 2 || key == 3;
    for (int value = 0; value < kMaxChainValues; ++value) {
      // Were the turn 0.2 in some value, key 0 would keep its turned value, keys 2 and 3 would
      // gain 0.2 and the others would stay as before. Key 0 isn't selected, so it must not receive
      // the turn twice.
      EXPECT_NEAR(
          spine.keys[key][value],
          (key == 0 ? spine.keys[0][value] : before[key][value]) + (selected ? turn[value] : 0),
          1e-5f)
          << key << " " << value;
    }
  }
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoEditSelectedKeys));
  driver.Undo();
  ExpectSameMotion(cat.Figure(), *edited);
}

}  // namespace
}  // namespace vantor::tav
