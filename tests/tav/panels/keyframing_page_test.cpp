#include "tav/panels/keyframing_page.h"

#include "host/scene/dummy_object.h"
#include "host/scene/time_settings.h"
#include "tav/controllers/slave_controller.h"
#include "tav/panels/ik_pick_mode.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::View;
using enum BodyPart;

constexpr int kBlendSpinner = 1096;
constexpr int kBodySpaceRadio = 1097;
constexpr int kObjectSpaceRadio = 1100;
constexpr float kPropSize = 8;

class KeyframingPage : public FigureTest {
 protected:
  Node& MakeProp(Point3 place, const std::string& name = "Prop") {
    auto* box = new DummyObject;
    box->SetBox({{-kPropSize, -kPropSize, -kPropSize}, {kPropSize, kPropSize, kPropSize}});
    Node& prop = scene.CreateNode(*box, name);
    prop.SetNodeTM(0, TranslationMatrix(place));
    return prop;
  }

  Dialog& Page() { return driver.DialogNamed(138); }
  std::string FollowName() { return Page().Text(kFollowNameStatus).Text(); }
  /// A dummy is hit on its edges.
  Point3 EdgeOfProp() { return nearHand + Point3{kPropSize, 0, 0}; }
  bool PickModeIsOn() { return &host.GetCommandMode() == &TheIKObjectPickMode(); }

  FigureMaster& master = MakeWalker();
  /// Above the left hand and within its reach, clear of the figure in the top view.
  Point3 nearHand = PlaceOf("Hero Left Hand") + Point3{40, 0, 50};
};

TEST_F(KeyframingPage, ShowsTheFieldsOfTheOneLimbThatIsSelected) {
  driver.Select({"Hero Right Toe0"});
  EXPECT_EQ(theKeyframingState.SelectedLimb, kRightLeg);
  EXPECT_TRUE(Page().Spinner(kBlendSpinner).IsEnabled());
  EXPECT_EQ(Page().Spinner(kBlendSpinner).Value(), master.Figure().leg[kRight].curpos.weight);

  driver.Select({"Hero Left Finger0", "Hero Right Leg"});
  EXPECT_EQ(theKeyframingState.SelectedLimb, kLeftArm);
  EXPECT_FALSE(Page().Spinner(kBlendSpinner).IsEnabled());
  EXPECT_FALSE(Page().Button(kPickFollowButton).IsEnabled());
}

// A drag of the blend puts no step of its own: the value waits for the next key set on the leg.
TEST_F(KeyframingPage, TheDraggedBlendFollowsTheMouseAndGoesIntoTheNextKey) {
  constexpr int kPixels = 30;
  constexpr float kStep = 0.01f;  // Of the blend spinner, a pixel.
  driver.Time(20);
  driver.Select({"Hero Right Toe0"});
  LimbRecord& leg = master.Figure().leg[kRight];
  const float start = leg.curpos.weight;
  // The walk leaves the leg with no blend at this frame.
  ASSERT_EQ(start, 0);
  const float dragged = kPixels * kStep;
  const std::string undo = driver.UndoName();
  const auto before = CopyOfFigure(master);

  driver.Spin(138, "blend", kPixels, app::DragEnd::kDrop);
  EXPECT_EQ(leg.curpos.weight, start);
  driver.Spin(138, "blend", kPixels);
  EXPECT_NEAR(leg.curpos.weight, dragged, 1e-5f);
  EXPECT_NEAR(Page().Spinner(kBlendSpinner).Value(), dragged, 1e-5f);
  EXPECT_EQ(driver.UndoName(), undo);
  EXPECT_TRUE(SameKeys(master.Figure(), *before, kRightLeg));

  driver.Click(138, "set-key");
  const LimbPath& path = leg.path;
  ASSERT_TRUE(GraphHasFrame(path.graph, 20 * GetTicksPerFrame()));
  EXPECT_NEAR(path.keys[GraphKeyIndexAtFrame(path.graph, 20 * GetTicksPerFrame())].weight, dragged,
              1e-5f);
}

// With the Body's height chosen by the move tool's vertical axis, the gravity spinner edits the
// current Vertical key in the same way.
TEST_F(KeyframingPage, TheDraggedGravityBlendGoesIntoTheNextVerticalKey) {
  constexpr int kPixels = -40;
  constexpr float kStep = 0.01f;
  driver.Time(26);
  driver.Select({"Hero"});
  driver.Tool(CommandId::kMove);
  driver.Constrain(AxisConstraint::kZ);
  ASSERT_TRUE(Page().Spinner(kGravityBlendSpinner).IsEnabled());
  const float start = master.Figure().legdistKey.dynamicsBlend;
  const float dragged = start + kPixels * kStep;
  ASSERT_GE(dragged, 0);
  const std::string undo = driver.UndoName();
  driver.Spin(138, "gravity-blend", kPixels);
  EXPECT_NEAR(master.Figure().legdistKey.dynamicsBlend, dragged, 1e-5f);
  EXPECT_EQ(driver.UndoName(), undo);

  driver.Click(138, "set-key");
  const LegDistPath& path = master.Figure().legdistPath;
  ASSERT_TRUE(GraphHasFrame(path.graph, 26 * GetTicksPerFrame()));
  EXPECT_NEAR(path.keys[GraphKeyIndexAtFrame(path.graph, 26 * GetTicksPerFrame())].dynamicsBlend,
              dragged, 1e-5f);
}

// The two radios choose the space of the shown limb's key, and show it again when it comes back.
TEST_F(KeyframingPage, TheSpaceRadiosSetTheShownLimbsKey) {
  driver.Select({"Hero Left Hand"});
  const LimbRecord& arm = master.Figure().arm[kLeft];
  for (const auto& [radio, space] :
       {std::pair{"object-space", EndLock::kObject}, {"body-space", EndLock::kBody}}) {
    driver.Click(138, radio);
    EXPECT_EQ(arm.curpos.endLock, space) << radio;
  }
  driver.Click(138, "object-space");
  driver.Select({"Hero Right Hand"});
  driver.Select({"Hero Left Hand"});
  EXPECT_TRUE(Page().Button(kObjectSpaceRadio).IsChecked());
  EXPECT_FALSE(Page().Button(kBodySpaceRadio).IsChecked());
}

TEST_F(KeyframingPage, AnchoringAFootTwiceLeavesItWhereItWas) {
  driver.Select({"Hero Left Foot"});
  driver.Time(20);
  const Matrix3 foot = TransformOf("Hero Left Foot");
  driver.Click(138, "anchor-left-foot");
  EXPECT_TRUE(master.Figure().leg[kLeft].ikTarget);
  driver.Click(138, "anchor-left-foot");
  EXPECT_FALSE(master.Figure().leg[kLeft].ikTarget);
  master.InvalidateEvalCache();
  EXPECT_THAT(TransformOf("Hero Left Foot"), IsNear(foot, kNodeTolerance));
}

TEST_F(KeyframingPage, APickedObjectIsFollowedUntilEmptySpaceIsPicked) {
  Node& prop = MakeProp(nearHand);
  driver.Select({"Hero Left Hand"});
  driver.Click(138, "pick");
  EXPECT_TRUE(PickModeIsOn());
  EXPECT_EQ(driver.Prompt(), LoadResString(StringId::kPickForLeftArmPrompt));

  // Neither the hand itself nor any other part of the figure can be followed.
  driver.Press(View::kTop, PlaceOf("Hero Head"));
  EXPECT_EQ(master.FollowNode(kLeftArm), nullptr);

  driver.Press(View::kTop, EdgeOfProp());
  EXPECT_EQ(master.FollowNode(kLeftArm), &prop);
  EXPECT_EQ(FollowName(), "Prop");
  EXPECT_TRUE(PickModeIsOn());
  EXPECT_TRUE(SlaveOf(master.LastNodeOf(kLeftArm))->References(prop));

  // Another object takes the place of the first, which no longer moves the hand.
  Node& other = MakeProp(nearHand + Point3{0, 60, 0}, "Other");
  driver.Press(View::kTop, EdgeOfProp() + Point3{0, 60, 0});
  EXPECT_EQ(master.FollowNode(kLeftArm), &other);
  EXPECT_FALSE(SlaveOf(master.LastNodeOf(kLeftArm))->References(prop));
  EXPECT_EQ(FollowName(), "Other");

  driver.Press(View::kTop, nearHand + Point3{400, 400, 0});
  EXPECT_EQ(master.FollowNode(kLeftArm), nullptr);
  EXPECT_EQ(FollowName(), "");
  EXPECT_FALSE(SlaveOf(master.LastNodeOf(kLeftArm))->References(other));

  driver.Click(138, "pick");
  EXPECT_FALSE(PickModeIsOn());
  EXPECT_EQ(driver.Prompt(), "");
}

TEST_F(KeyframingPage, ThePickPromptNamesTheLimbThatWillFollow) {
  const std::pair<const char*, StringId> limbs[] = {
      {"Hero Right Hand", StringId::kPickForRightArmPrompt},
      {"Hero Left Foot", StringId::kPickForLeftLegPrompt},
      {"Hero Right Foot", StringId::kPickForRightLegPrompt}};
  for (const auto& [end, prompt] : limbs) {
    driver.Select({end});
    driver.Click(138, "pick");
    EXPECT_EQ(driver.Prompt(), LoadResString(prompt)) << end;
    driver.Click(138, "pick");
    EXPECT_EQ(driver.Prompt(), "") << end;
  }
}

TEST_F(KeyframingPage, AHandKeyedWithTheObjectKeepsItsOffsetAsTheObjectMoves) {
  Node& prop = MakeProp(nearHand);
  driver.Select({"Hero Left Hand"});
  driver.Click(138, "pick");
  driver.Press(View::kTop, EdgeOfProp());
  driver.Click(138, "pick");
  ASSERT_EQ(master.FollowNode(kLeftArm), &prop);
  driver.Time(0);
  driver.Click(138, "object-space");
  driver.Set(138, "blend", 1);
  driver.Click(138, "set-key");
  const Point3 offset = PlaceOf("Hero Left Hand") - PlaceOf("Prop");
  const float reachTolerance = 1e-3f * master.Figure().arm[kLeft].limbLength;
  for (int move = 0; move < 4; ++move) {
    prop.SetNodeTM(0, TranslationMatrix(PlaceOf("Prop") + Point3{3, -2, 4}));
    EXPECT_THAT(PlaceOf("Hero Left Hand"), IsNear(PlaceOf("Prop") + offset, reachTolerance));
  }
}

TEST_F(KeyframingPage, ANewFrameRateSnapsFootstepsAndKeysToItsFramesOnce) {
  driver.Select({"Hero Left Hand"});
  constexpr TimeValue kFrameOf24 = kTicksPerSecond / 24;
  struct Restore {
    ~Restore() { SetTicksPerFrame(kDefaultTicksPerFrame); }
  } restore;
  SetTicksPerFrame(kFrameOf24);
  driver.Time(2);
  const FigureRecord& figure = master.Figure();
  for (int step = 0; step < figure.steps.Count(); ++step) {
    EXPECT_EQ(figure.steps.Contact(step).time % kFrameOf24, 0) << step;
    EXPECT_EQ(figure.steps.Contact(step).dur % kFrameOf24, 0) << step;
  }
  for (const BodyPart part : kKeyedParts) {
    const TimingGraph& graph = *figure.TrackGraph(part);
    for (int key = 0; key < graph.Count(); ++key)
      EXPECT_EQ(graph.Frame(key) % kFrameOf24, 0) << PartIndex(part) << " " << key;
  }
  const auto snapped = CopyOfFigure(master);
  driver.Time(3);
  EXPECT_TRUE(SameKeys(master.Figure(), *snapped, kHorizontal));
  EXPECT_EQ(master.Figure().steps.Contact(3).time, snapped->steps.Contact(3).time);
}

}  // namespace
}  // namespace vantor::tav
