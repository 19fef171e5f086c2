/*
 * Tests the footstep track of the track view: how it paints contacts and flights, what a click
 * hits, and how edits of keys change the footsteps and the figure's motion. The fixture makes a
 * walker and holds references to its footsteps and track controller, so an edit through the
 * controller or the driver shows at once in the contacts the tests read. Painting and hit testing
 * share one rectangle and one time axis, which lets a test work out a pixel from a contact's time.
 * Tests that compare with an earlier state copy it before the edit.
 */
#include <QImage>

#include "host/scene/time_settings.h"
#include "host/ui/toolkit.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/trackview/footstep_chart.h"
#include "tav/trackview/track_dialog_controls.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

constexpr Color kPaleBlue = Color::FromBgr(0xF0CAA6);
constexpr Color kPaleGreen = Color::FromBgr(0xC0DCC0);
constexpr Color kBlue = Color::FromBgr(0xFF0000);

/// Keeps the texts painted on it, and where; each letter is 6 pixels wide.
class TextRecorder final : public Canvas {
 public:
  struct Label {
    IPoint2 at;
    std::string text;
  };

  Rect Bounds() const override { return {0, 0, 1200, 80}; }
  void Line(IPoint2, IPoint2, const Pen&) override {}
  void Polyline(std::span<const IPoint2>, const Pen&) override {}
  void Polygon(std::span<const IPoint2>, const Pen&, const Brush&) override {}
  void Rectangle(const Rect&, const Pen&, const Brush&) override {}
  void Ellipse(const Rect&, const Pen&, const Brush&) override {}
  void Pie(const Rect&, float, float, const Pen&, const Brush&) override {}
  // Keeps the position as it was passed in, which the tests take for the text's top left corner.
  void Text(IPoint2 at, std::string_view text, Color, Font) override {
    labels.push_back({at, std::string(text)});
  }
  IPoint2 TextExtent(std::string_view text, Font) const override {
    // Fixed sizes make label positions computable: half a text's width is 3 pixels a letter, and
    // 13 is the height the tests subtract to find the row of the times.
    return {6 * static_cast<int>(text.size()), 13};
  }
  void Blit(const Surface&, const Rect&, BlitMode) override {}

  std::vector<Label> labels;
};

class FootstepTrack : public FigureTest {
 protected:
  static constexpr Rect kTrack{0, 0, 1200, 80};

  /// Two pixels a frame, from frame -5 on.
  TimeAxis Axis() const {
    // The second value is the pixel offset taken from the scaled time. Frame -5 falls on pixel 0
    // and frame 10 on 2 * 10 + 10 = 30.
    const float perTick = 2.0f / GetTicksPerFrame();
    return {perTick, -10};
  }

  std::unique_ptr<Surface> Paint() {
    auto surface = GetToolkit()->CreateSurface(kTrack.Width(), kTrack.Height());
    track.PaintTrack(*surface, kTrack, kTrack, Axis(), {});
    return surface;
  }

  /// A click at a pixel of the band of the footstep's foot.
  TrackHits ClickAt(int step, int x) {
    // The bands depend on the mode, so they are asked for with the track's current one. The hit
    // bands are used here, not the painted ones.
    const StepBands bands = StepBandsOf(kTrack, track.trackOptions.spanMode);
    const Rect& band = steps[step].leg == kLeft ? bands.leftHit : bands.rightHit;
    TrackHits hits;
    track.HitTestTrack(hits, Rect::Around({x, band.Center().y}, 5, 5), kTrack, Axis(),
                       TrackHitFlag::kFirstHit);
    return hits;
  }

  // Worked out anew at each call, so the pixel follows a contact that has been changed since.
  int StartX(int step) { return Axis().X(steps.Contact(step).time); }
  int EndX(int step) { return Axis().X(steps.Contact(step).End()); }

  // Writes straight into the score, with no hold and no CommitEdit, so the times stand exactly as
  // given when the tested call begins.
  void SetContact(int step, TimeValue time, TimeValue dur) {
    steps.Contact(step).time = time;
    steps.Contact(step).dur = dur;
  }

  // Must stay ahead of the two references below: members are initialised in the order they are
  // declared, and both are taken from the master.
  FigureMaster& master = MakeWalker();
  FootstepSequence& steps = master.Figure().steps;
  FootstepTrackController& track = *master.FootstepController();
};

TEST_F(FootstepTrack, EachFootstepIsABlockOnItsFootsBandPaleOnceItHasMotion) {
  // A footstep counts as two keys, its touch-down and its lift-off.
  ASSERT_EQ(track.KeyCount(), 2 * steps.Count());
  const StepBands bands = StepBandsOf(kTrack, false);
  const auto colorIn = [&](const Surface& picture, int step) {
    const Rect& band = steps[step].leg == kLeft ? bands.left : bands.right;
    // Three pixels in from the left edge and up from the bottom, to read the block's fill and not
    // its outline.
    return picture.PixelAt({StartX(step) + 3, band.bottom - 3});
  };
  const int left = steps[2].leg == kLeft ? 2 : 3;
  // Gives the other one of footsteps 2 and 3, which belong to different feet in the walk.
  const int right = 5 - left;
  auto picture = Paint();
  EXPECT_EQ(colorIn(*picture, left), kPaleBlue);
  EXPECT_EQ(colorIn(*picture, right), kPaleGreen);
  // Nothing of a block stands in the other foot's band.
  EXPECT_NE(picture->PixelAt({StartX(left) + 3, bands.right.bottom - 3}), kPaleBlue);

  // With its keyed flag cleared the footstep counts as having no motion, so the same pixel turns
  // from the pale colour to the full one.
  steps.keyed.Clear(left);
  EXPECT_EQ(colorIn(*Paint(), left), kBlue);
  track.trackOptions.gapLabels = track.trackOptions.airborneLabels = true;
  track.trackOptions.labelMode = StepLabels::kDoubleSupport;
  driver.ChooseTracks({"Hero Footsteps"});
  driver.TrackShot(TempPath("footsteps.png"));
}

TEST_F(FootstepTrack, AGapIsCountedFromTheFootsPreviousLiftOffAlsoWhenThatIsOutOfSight) {
  const LegScore& left = steps.score[kLeft];
  ASSERT_GE(left.size(), 2u);
  const TimeValue lift = left[0].End(), touch = left[1].time;
  // Leaves enough of the gap in sight after the view's start is moved past the lift-off.
  ASSERT_GT(touch - lift, 5 * kFrame);
  // The view begins a frame after the first lift-off, at two pixels a frame.
  const int firstFrame = lift / kFrame + 1;
  // Puts the first frame on pixel 0 and the lift-off left of it. With a lift-off at frame 20 the
  // view begins at 21, and the lift-off is at 40 - 42 = -2.
  const TimeAxis axis{2.0f / kFrame, 2 * firstFrame};
  track.trackOptions.gapLabels = true;
  track.trackOptions.labelMode = StepLabels::kDurations;
  TextRecorder canvas;
  track.PaintTrack(canvas, kTrack, kTrack, axis, {});

  const std::string gap = std::to_string((touch - lift) / kFrame);
  // The middle of the whole gap, not of its visible part: from -2 to a touch-down at pixel 18 it
  // is 8.
  const int middle = (axis.X(lift) + axis.X(touch)) / 2;
  const int labelTop = StepBandsOf(kTrack, false).leftLabelY;
  const auto found = std::ranges::find_if(canvas.labels, [&](const TextRecorder::Label& label) {
    // The text's centre must not lie past the touch-down; otherwise a later label with the same
    // number could be taken for this one.
    return label.at.y == labelTop && label.at.x + 3 * int(label.text.size()) <= axis.X(touch) &&
           label.text == gap;
  });
  ASSERT_NE(found, canvas.labels.end()) << gap;
  // One pixel of slack allows for halves lost when the width and the middle are rounded.
  EXPECT_NEAR(found->at.x + 3 * int(gap.size()), middle, 1);
}

TEST_F(FootstepTrack, TheTimesOfAFootstepStandAtTheEdgesOfItsBlock) {
  const int step = 3;
  const FootstepInterval& contact = steps.Contact(step);
  // The times stand one text height above the label line, whereas the gap's number in the test
  // before has its top on that line.
  const int labelTop = (steps[step].leg == kLeft ? StepBandsOf(kTrack, false).leftLabelY
                                                 : StepBandsOf(kTrack, false).rightLabelY) -
                       13;
  track.trackOptions.labelMode = StepLabels::kStartsAndEnds;
  TextRecorder canvas;
  track.PaintTrack(canvas, kTrack, kTrack, Axis(), {});
  const std::string start = std::to_string(contact.time / kFrame);
  // A contact ends just before End(), so the frame shown is that of its last tick: a lift-off
  // exactly at the start of frame 20 reads 19.
  const std::string end = std::to_string((contact.End() - 1) / kFrame);
  const auto at = [&](IPoint2 topLeft, const std::string& text) {
    return std::ranges::any_of(canvas.labels, [&](const TextRecorder::Label& label) {
      return label.at == topLeft && label.text == text;
    });
  };
  EXPECT_TRUE(at({StartX(step), labelTop}, start)) << start;
  // The block's last column is that of its lift-off; the text ends two pixels before it.
  EXPECT_TRUE(at({EndX(step) - 2 - 6 * int(end.size()), labelTop}, end)) << end;
}

TEST_F(FootstepTrack, AClickTakesTheNearestEndOrTheWholeFootstep) {
  const int step = 3;
  const int middle = (StartX(step) + EndX(step)) / 2;
  // The kind is a pair of bits: 1 for the touch-down, 2 for the lift-off, 3 for both. The two ends
  // are clicked one pixel inside the block.
  for (const auto& [x, kind] : {std::pair{middle, 3}, {EndX(step) - 1, 2}, {StartX(step) + 1, 1}}) {
    const TrackHits hits = ClickAt(step, x);
    ASSERT_EQ(hits.size(), 1u) << x;
    EXPECT_EQ(hits[0].index, step);
    EXPECT_EQ(hits[0].kind, kind) << x;
  }
}

TEST_F(FootstepTrack, TheEndsOfTheSelectedFootstepsAreChosenTogether) {
  track.SelectKeys(std::array{TrackHit{2, 3}, TrackHit{3, 3}}, KeySelectFlag::kSelect);
  EXPECT_EQ(track.SelectedKeyCount(), 4);
  // One footstep taken by its end takes all the selected ones by theirs.
  track.SelectKeys(std::array{TrackHit{3, 2}}, KeySelectFlag::kSelect);
  EXPECT_EQ(track.SelectedKeyCount(), 2);
  // A key is indexed by its footstep and tells the lift-off when that end alone is selected;
  // footstep 4, with nothing selected, tells its touch-down.
  for (const int step : {2, 3}) EXPECT_EQ(track.KeyTime(step), steps.Contact(step).End());
  EXPECT_EQ(track.KeyTime(4), steps.Contact(4).time);
  // The keys beyond the footsteps' count name none of them.
  for (const int key : {-1, steps.Count(), steps.Count() + 2, 2 * steps.Count() - 1}) {
    EXPECT_EQ(track.KeyTime(key), 0) << key;
  }
  // The range covers the selected footsteps whole, from the first touch-down, though just their
  // lift-offs are selected.
  EXPECT_EQ(track.GetTimeRange(KeyScope::kSelected),
            (Interval{steps.Contact(2).time, steps.Contact(3).End()}));
}

TEST_F(FootstepTrack, ScalingASpanStretchesTheFootstepsInItAndMovesThoseAfter) {
  SetContact(0, 10, 20);
  SetContact(1, 60, 50);
  // These begin at 600, beyond the span, so they have to move by the 100 ticks it gains and keep
  // their length.
  for (int step = 2; step < steps.Count(); ++step) SetContact(step, 400 + 100 * step, 50);
  track.ScaleTimeSpan({0, 100}, 2);
  EXPECT_EQ(steps.Contact(0).time, 20);
  // Not 40: the last tick of the contact, 29, goes to 58, and from 20 to 58 inclusive there are 39
  // ticks.
  EXPECT_EQ(steps.Contact(0).dur, 39);
  // One that reaches beyond the span stays as it was.
  EXPECT_EQ(steps.Contact(1).time, 60);
  for (int step = 2; step < steps.Count(); ++step) {
    EXPECT_EQ(steps.Contact(step).time, 500 + 100 * step);
    EXPECT_EQ(steps.Contact(step).dur, 50);
  }
}

TEST_F(FootstepTrack, TimeInsertedBeforeTheFirstFootstepMovesThemAll) {
  // The contacts are changed in place, so their old times must be copied out first.
  std::vector<TimeValue> before;
  before.reserve(steps.Count());
  for (int step = 0; step < steps.Count(); ++step) before.push_back(steps.Contact(step).time);
  track.InsertTimeSpan(-kFrame, 4 * kFrame);
  for (int step = 0; step < steps.Count(); ++step) {
    EXPECT_EQ(steps.Contact(step).time, before[step] + 4 * kFrame);
  }
}

// Grabbed just inside one end, a footstep moves that end alone.
TEST_F(FootstepTrack, DraggingAnEndRetimesTheFootstepAndItsMotion) {
  const int step = 3;
  // The height chooses the foot's band within the track: 0.3 for the left foot, 0.75 for the
  // right.
  const float height = steps[step].leg == kLeft ? 0.3f : 0.75f;
  for (const bool liftOff : {true, false}) {
    // A copy and not a reference, since the drag rewrites the contact it is compared with.
    const FootstepInterval contact = steps.Contact(step);
    const auto before = CopyOfFigure(master);
    const float grab = liftOff ? static_cast<float>(contact.End()) / kFrame - 0.2f
                               : static_cast<float>(contact.time) / kFrame + 0.2f;
    // The footstep moves by the length of the drag, exactly two frames, and not to the pointer,
    // which is 0.2 frames off the end.
    driver.TrackDrag("Hero Footsteps", grab, grab + 2, {.height = height});
    EXPECT_EQ(steps.Contact(step).End(), contact.End() + (liftOff ? 2 * kFrame : 0)) << liftOff;
    EXPECT_EQ(steps.Contact(step).time, contact.time + (liftOff ? 0 : 2 * kFrame)) << liftOff;
    // The keys of the body's horizontal motion must change along with the contact, or the figure
    // would no longer fit its footsteps.
    EXPECT_FALSE(SameKeys(master.Figure(), *before, BodyPart::kHorizontal));
    ExpectSoundMotion(master.Figure());
    // One undo has to take back contact and motion together; it also gives the second pass the
    // same start as the first.
    driver.Undo();
    ExpectSameMotion(master.Figure(), *before);
  }
}

TEST_F(FootstepTrack, TheRangeToolMovesEveryFootstepWithTheRange) {
  std::vector<TimeValue> starts, ends;
  for (int step = 0; step < steps.Count(); ++step) {
    starts.push_back(steps.Contact(step).time);
    ends.push_back(steps.Contact(step).End());
  }
  const Interval range = master.footstepRange;
  driver.TrackButton("ranges");
  // The tool takes hold of the range by a point inside it; division by the ticks of a frame gives
  // the frames that the drag expects.
  const float middle = static_cast<float>(range.start + range.end) / 2 / kFrame;
  driver.TrackDrag("Hero Footsteps", middle, middle + 4);
  for (int step = 0; step < steps.Count(); ++step) {
    EXPECT_EQ(steps.Contact(step).time, starts[step] + 4 * kFrame) << step;
    EXPECT_EQ(steps.Contact(step).End(), ends[step] + 4 * kFrame) << step;
  }
  EXPECT_EQ(master.footstepRange, (Interval{range.start + 4 * kFrame, range.end + 4 * kFrame}));
  ExpectSoundMotion(master.Figure());
}

TEST_F(FootstepTrack, ARetimingThatMakesAFootOverlapItselfIsTakenBack) {
  const int step = 3;
  const auto before = CopyOfFigure(master);
  SelectStep(steps, step, true);
  {
    const ScopedHold hold("Retime");
    // Past the next touch-down of the same foot.
    const TimeValue shift = steps.Contact(step).dur + 30 * kFrame;
    track.MapKeys([&](TimeValue t) { return t + shift; }, MapFlag::kSelected);
    // Shows that the mapping did change the score, so the equality at the end proves a reversal
    // and not an edit that never happened.
    ASSERT_NE(steps.score, before->steps.score);
    track.CommitEdit(0);
  }
  SelectStep(steps, step, false);
  ExpectSameMotion(master.Figure(), *before);
}

TEST_F(FootstepTrack, TheDialogChoosesWhatIsEditedAndWhichEndsASelectionHolds) {
  track.EditTrackParams();
  ASSERT_NE(master.footstepTrackDialog, nullptr);
  EXPECT_EQ(master.footstepTrackDialog->Title(), "Hero Footsteps");
  SelectStep(steps, 2, true);
  driver.Click(kFootstepTrackDialog, kKeepEndKeysButton);
  EXPECT_EQ(track.KeyTime(2), steps.Contact(2).End());
  driver.Click(kFootstepTrackDialog, kKeepStartKeysButton);
  EXPECT_EQ(track.KeyTime(2), steps.Contact(2).time);
  driver.Click(kFootstepTrackDialog, kSpanModeRadio);
  EXPECT_TRUE(track.trackOptions.spanMode);
  // Keeping ends applies to footsteps, so the button cannot be clicked while spans are edited.
  EXPECT_THROW(driver.Click(kFootstepTrackDialog, kKeepBothKeysButton), app::UserError);
  driver.Click(kFootstepTrackDialog, kFootstepModeRadio);
  // The label choices use the values of StepLabels as their control ids, so renumbering either
  // side would break this click.
  driver.Click(kFootstepTrackDialog, static_cast<int>(StepLabels::kDurations));
  EXPECT_EQ(track.trackOptions.labelMode, StepLabels::kDurations);
  for (const int check : {kGapLabelsCheck, kAirborneLabelsCheck})
    driver.Click(kFootstepTrackDialog, check);
  EXPECT_TRUE(track.trackOptions.gapLabels && track.trackOptions.airborneLabels);
  driver.CloseDialog(kFootstepTrackDialog);
  EXPECT_EQ(master.footstepTrackDialog, nullptr);
  // It goes with the figure.
  track.EditTrackParams();
  driver.New();
  EXPECT_THROW(driver.Click(kFootstepTrackDialog, kSpanModeRadio), app::UserError);
}

TEST_F(FootstepTrack, TheDialogKeepsBothEndsAndChoosesTheLabels) {
  track.EditTrackParams();
  SelectStep(steps, 2, true);
  driver.Click(kFootstepTrackDialog, kKeepEndKeysButton);
  // Starts from the lift-offs alone, so the button has to bring the touch-down back into the
  // selection. With both held, KeyTime() tells the touch-down again.
  driver.Click(kFootstepTrackDialog, kKeepBothKeysButton);
  EXPECT_TRUE(steps.startSelected[2] && steps.endSelected[2]);
  EXPECT_EQ(track.KeyTime(2), steps.Contact(2).time);

  for (const auto& [check, option] :
       {std::pair{kGapLabelsCheck, &FootstepTrackOptions::gapLabels},
        {kAirborneLabelsCheck, &FootstepTrackOptions::airborneLabels}}) {
    // The check is compared with its own earlier state, so the test does not depend on the
    // option's default; the second click must restore it.
    const bool was = track.trackOptions.*option;
    driver.Click(kFootstepTrackDialog, check);
    EXPECT_EQ(track.trackOptions.*option, !was) << check;
    driver.Click(kFootstepTrackDialog, check);
    EXPECT_EQ(track.trackOptions.*option, was) << check;
  }

  // Start times alone stand at the blocks' left edges.
  driver.Click(kFootstepTrackDialog, static_cast<int>(StepLabels::kStarts));
  EXPECT_EQ(track.trackOptions.labelMode, StepLabels::kStarts);
  TextRecorder canvas;
  track.PaintTrack(canvas, kTrack, kTrack, Axis(), {});
  const int step = 3;
  const int labelTop = (steps[step].leg == kLeft ? StepBandsOf(kTrack, false).leftLabelY
                                                 : StepBandsOf(kTrack, false).rightLabelY) -
                       13;
  const auto timesAt = [&](int x) {
    return std::ranges::count_if(canvas.labels, [&](const TextRecorder::Label& label) {
      return label.at.y == labelTop && label.at.x == x;
    });
  };
  const std::string start = std::to_string(steps.Contact(step).time / kFrame);
  EXPECT_TRUE(std::ranges::any_of(canvas.labels, [&](const TextRecorder::Label& label) {
    return label.at == IPoint2{StartX(step), labelTop} && label.text == start;
  }));
  const std::string end = std::to_string((steps.Contact(step).End() - 1) / kFrame);
  // This is where the lift-off's time would begin if both times were shown, two pixels and its own
  // width before the block's end.
  EXPECT_EQ(timesAt(EndX(step) - 2 - 6 * int(end.size())), 0);
}

TEST_F(FootstepTrack, InFlightModeAClickMarksAFlightAsTheAnimatorsAndUndoTakesItBack) {
  FigureMaster& runner = MakeFigure("Runner", {0, 600, 0});
  GiveMotion(runner, kRun);
  FootstepTrackController& flights = *runner.FootstepController();
  FootstepSequence& run = runner.Figure().steps;
  flights.trackOptions.spanMode = true;
  TimeValue start = 0, end = 0;
  int next = 0;
  // Fills in the flight that follows footstep 3. Without one the click below would have no place
  // to aim at, so the test stops here.
  ASSERT_TRUE(FootSpanAfterStep(run, 3, start, end, next));
  const StepBands bands = StepBandsOf(kTrack, true);
  const TimeValue middle = (start + end) / 2;
  const IPoint2 click{Axis().X(middle), bands.middle.Center().y};
  TrackHits hits;
  flights.HitTestTrack(hits, Rect::Around(click, 5, 5), kTrack, Axis(), {});
  ASSERT_EQ(hits.size(), 1u);
  // A flight goes by the index of the footstep before it.
  EXPECT_EQ(hits[0].index, 3);
  // The whole band from the first flight to the last, boxed, hits them all.
  TrackHits boxed;
  flights.HitTestTrack(boxed, kTrack, kTrack, Axis(), {});
  EXPECT_GT(boxed.size(), 1u);
  TrackHits selectedOnly;
  flights.HitTestTrack(selectedOnly, kTrack, kTrack, Axis(), TrackHitFlag::kSelectedOnly);
  EXPECT_TRUE(selectedOnly.empty());

  // A flight of the animator's own is filled; any other is only outlined.
  const auto inside = [&] {
    // Paints afresh at each call, so the colour shows the flags of that moment; the first reading
    // has to come before the flight is marked.
    auto surface = GetToolkit()->CreateSurface(kTrack.Width(), kTrack.Height());
    flights.PaintTrack(*surface, kTrack, kTrack, Axis(), {});
    return surface->PixelAt(click);
  };
  const Color open = inside();
  {
    const ScopedHold hold("Mark");
    // In this mode selecting a flight sets its freeform flag instead of selecting keys, which is
    // why the count of selected keys stays 0. The hold makes the mark one step for undo.
    flights.SelectKeys(hits, KeySelectFlag::kSelect);
  }
  EXPECT_TRUE(run.freeform[3]);
  EXPECT_NE(inside(), open);
  EXPECT_TRUE(FootInFreeformSpan(run, (start + end) / 2));
  EXPECT_EQ(flights.SelectedKeyCount(), 0);
  driver.Undo();
  EXPECT_FALSE(run.freeform[3]);
}

}  // namespace
}  // namespace vantor::tav
