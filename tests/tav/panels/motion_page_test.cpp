#include "tav/panels/motion_page.h"

#include <fstream>

#include "host/ui/dialog.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/tracks/motion_options.h"
#include "tav/panels/keyframing_page.h"
#include "tav/panels/option_dialogs.h"
#include "tav/panels/selection_page.h"
#include "tav/playback/figure_playback.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kMotionPage = 149;

class MotionPage : public FigureTest {
 protected:
  /// Clicks the page's open or save button, and answers the file dialog with these names in turn.
  void ChooseFiles(const char* button, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
      driver.WhenWaiting([=, this] { driver.File(TempPath(name)); });
    driver.Click(kMotionPage, button);
  }

  Dialog& Page() { return driver.DialogNamed(kMotionPage); }
  Node& Foot(const FigureMaster& figure) const { return *figure.NodeOf(kLeftLeg, 2); }

  FigureMaster& hero = MakeWalker("Hero");
};

TEST_F(MotionPage, FigureModeIsOneStepEachWayAndLeavingItIsUndoneExactly) {
  const auto animated = CopyOfFigure(hero);
  driver.Click(kMotionPage, "figure-mode");
  EXPECT_TRUE(hero.InFigureMode());
  EXPECT_EQ(driver.UndoName(), "Enter Figure Mode");
  EXPECT_TRUE(hero.FootstepsNode()->IsFrozen());
  EXPECT_FALSE(Page().Button(kPlayButton).IsEnabled());
  EXPECT_FALSE(Page().Spinner(kGravitySpinner).IsEnabled());
  EXPECT_TRUE(driver.DialogNamed(214).Spinner(1017).IsEnabled());
  EXPECT_FALSE(driver.DialogNamed(138).Button(kSetKeyButton).IsEnabled());
  EXPECT_FALSE(driver.DialogNamed(137).Button(kEditFootstepsButton).IsEnabled());

  driver.Set(214, "legs", "4");
  EXPECT_TRUE(hero.refitPending);
  const auto posed = CopyOfFigure(hero);
  driver.Click(kMotionPage, "figure-mode");
  EXPECT_FALSE(hero.InFigureMode());
  EXPECT_EQ(driver.UndoName(), "Leave Figure Mode");
  EXPECT_TRUE(Page().Button(kPlayButton).IsEnabled());
  EXPECT_FALSE(driver.DialogNamed(214).Spinner(1017).IsEnabled());
  EXPECT_TRUE(driver.DialogNamed(137).Button(kEditFootstepsButton).IsEnabled());
  // The footsteps stay, and the motion is fitted to the longer legs.
  EXPECT_EQ(hero.Figure().steps.score, animated->steps.score);
  EXPECT_EQ(hero.NumLinks(kLeftLeg), 4);
  ExpectSoundMotion(hero.Figure());

  driver.Undo();
  EXPECT_TRUE(hero.InFigureMode());
  ExpectSameMotion(hero.Figure(), *posed);
  driver.Undo();
  driver.Undo();
  EXPECT_FALSE(hero.InFigureMode());
  ExpectSameMotion(hero.Figure(), *animated);
  EXPECT_EQ(hero.NumLinks(kLeftLeg), 3);
}

TEST_F(MotionPage, LeavingFigureModeAfterMovingTheBodyMakesTheMotionAnew) {
  const auto before = CopyOfFigure(hero);
  driver.Click(kMotionPage, "figure-mode");
  driver.Tool(CommandId::kMove);
  driver.Click(kMotionPage, "stretch");  // A move of the Body shifts the centre of mass.
  driver.Move({0, 0, -20});
  driver.Click(kMotionPage, "figure-mode");
  EXPECT_FALSE(SameKeys(hero.Figure(), *before, kVertical));
  EXPECT_EQ(hero.Figure().steps.score, before->steps.score);
  ExpectSoundMotion(hero.Figure());
  ExpectFeetOnFootsteps(hero.Figure());
}

TEST_F(MotionPage, GravityTakesEffectOnceADragEnds) {
  driver.Set(kMotionPage, "gravity", "3000");
  EXPECT_EQ(hero.Figure().gravity, 3000.f / 900);
  EXPECT_EQ(hero.Figure().steps.gravity, hero.Figure().gravity);
  EXPECT_EQ(driver.UndoName(), "Change Gravity");
  ExpectSoundMotion(hero.Figure());

  driver.Spin(kMotionPage, "gravity", 30);
  const float dragged = hero.Figure().gravity;
  EXPECT_NEAR(dragged * 900, Page().Spinner(kGravitySpinner).Value(), 1e-2f);
  EXPECT_GT(dragged, 3000.f / 900);
  driver.Undo();
  EXPECT_EQ(hero.Figure().gravity, 3000.f / 900);
  driver.Spin(kMotionPage, "gravity", 30, app::DragEnd::kDrop);
  EXPECT_EQ(hero.Figure().gravity, 3000.f / 900);
}

TEST_F(MotionPage, AMotionOrFootstepFileKeepsTheFootstepTimesAndItsLoadIsOneStep) {
  FigureMaster& other = MakeFigure("Other", {300, 0, 0});
  for (const char* name : {"walk.tav", "walk.stp"}) {
    SCOPED_TRACE(name);
    driver.Select({"Hero"});
    ChooseFiles("save", {name});
    driver.Select({"Other"});
    ChooseFiles("open", {name});
    EXPECT_EQ(driver.TakeMessages(), std::vector<std::string>{});
    EXPECT_EQ(other.Figure().steps.score, hero.Figure().steps.score);
    for (int step = 0; step < hero.Figure().steps.Count(); ++step) {
      EXPECT_THAT(other.Figure().steps[step].placement.Translation(),
                  IsNear(hero.Figure().steps[step].placement.Translation(), 1e-3f));
    }
    EXPECT_EQ(driver.UndoName(), "Open File");
    ExpectSoundMotion(other.Figure());
    driver.Undo();
    EXPECT_TRUE(other.Figure().steps.Empty());
  }
}

TEST_F(MotionPage, ACutOrForeignFileLeavesTheFigureAsItWas) {
  ChooseFiles("save", {"walk.tav"});
  const auto whole = std::filesystem::file_size(TempPath("walk.tav"));
  std::filesystem::resize_file(TempPath("walk.tav"), whole / 2);
  WriteTempFile("other.stp", "Not a file of footsteps\n");
  const auto before = CopyOfFigure(hero);
  const std::string tree = TreeOf(*hero.BodyNode());
  const std::string lastStep = driver.UndoName();
  for (const char* name : {"walk.tav", "other.stp"}) {
    SCOPED_TRACE(name);
    ChooseFiles("open", {name});
    EXPECT_THAT(driver.TakeMessages(), ElementsAre(StartsWith("The file could not be read")));
    ExpectSameMotion(hero.Figure(), *before);
    EXPECT_EQ(TreeOf(*hero.BodyNode()), tree);
    EXPECT_EQ(driver.UndoName(), lastStep);
  }
}

TEST_F(MotionPage, ACutFigureFileLeavesTheBuildAndRestPoseAsTheyWere) {
  driver.Click(kMotionPage, "figure-mode");
  ChooseFiles("save", {"hero.fig"});
  // A figure of other proportions and pose, which a whole file would change.
  driver.Set(214, "legs", "4");
  driver.Set(214, "height", "300");
  hero.Figure().headKeyStored.neck[0] += 0.5f;
  hero.Figure().pelvisAngleStored += 0.25f;
  const auto before = CopyOfFigure(hero);
  const std::string tree = TreeOf(*hero.BodyNode());
  std::filesystem::resize_file(TempPath("hero.fig"),
                               std::filesystem::file_size(TempPath("hero.fig")) * 9 / 10);
  ChooseFiles("open", {"hero.fig"});
  EXPECT_THAT(driver.TakeMessages(), ElementsAre(StartsWith("The file could not be read")));
  EXPECT_EQ(TreeOf(*hero.BodyNode()), tree);
  EXPECT_EQ(hero.Figure().headKeyStored, before->headKeyStored);
  EXPECT_EQ(hero.Figure().pelvisAngleStored, before->pelvisAngleStored);
  EXPECT_NEAR(AniFigureHeight(hero.Figure()), 300, 1e-4f * 300);
}

TEST_F(MotionPage, AFileOfTheWrongKindIsRefusedAndTheDialogShownAgain) {
  ChooseFiles("save", {"walk.tav"});
  WriteTempFile("notes.txt", "Remember the milk\n");
  ChooseFiles("open", {"notes.txt", "walk.tav"});
  EXPECT_THAT(driver.TakeMessages(),
              ElementsAre(AllOf(StartsWith("This kind of file cannot be used here (txt)."),
                                HasSubstr("a motion file (.tav)"))));
  EXPECT_EQ(driver.UndoName(), "Open File");

  // In figure mode, a motion file is of the wrong kind.
  driver.Click(kMotionPage, "figure-mode");
  ChooseFiles("open", {"walk.tav"});
  EXPECT_THAT(driver.TakeMessages(), ElementsAre(HasSubstr("choose a figure file (.fig)")));
  EXPECT_EQ(driver.UndoName(), "Enter Figure Mode");
}

TEST_F(MotionPage, AMotionWithKeysBeyondItsFootstepsLoadsAndSaysSo) {
  TimingGraph& spine = *hero.Figure().TrackGraph(kSpine);
  TimeValue first = 0, end = 0;
  ASSERT_TRUE(FootTimeRange(hero.Figure().steps, first, end));
  SetGraphPointFrame(spine, spine.Count() - 1, end + 10 * kFrame);
  ChooseFiles("save", {"walk.tav"});
  SetGraphPointFrame(spine, spine.Count() - 1, end);
  ChooseFiles("open", {"walk.tav"});
  EXPECT_THAT(driver.TakeMessages(), ElementsAre(LoadResString(StringId::kLoadedKeysOutsideSteps)));
  EXPECT_EQ(hero.Figure().TrackGraph(kSpine)->Frame(spine.Count() - 1), end + 10 * kFrame);
}

TEST_F(MotionPage, ASaveThatFailsSaysSo) {
  // A folder of that name stands where the file would go.
  std::filesystem::create_directories(TempPath("walk.tav/inside"));
  ChooseFiles("save", {"walk.tav"});
  EXPECT_THAT(driver.TakeMessages(), ElementsAre(StartsWith("The file could not be written")));
}

// The nodes follow the structure of a loaded figure: here four-link legs and no arms.
TEST_F(MotionPage, AFigureFileRebuildsTheNodesToItsStructure) {
  FigureMaster& model = MakeFigure("Model", {300, 0, 0});
  driver.Click(kMotionPage, "figure-mode");
  driver.Set(214, "legs", "4");
  driver.Click(214, "arms");
  driver.Set(214, "tail", "2");
  ChooseFiles("save", {"model.fig"});
  EXPECT_EQ(driver.TakeMessages(), std::vector<std::string>{});

  driver.Select({"Hero"});
  driver.Click(kMotionPage, "figure-mode");
  ChooseFiles("open", {"model.fig"});
  EXPECT_EQ(driver.TakeMessages(), std::vector<std::string>{});
  EXPECT_EQ(TreeOf(*hero.BodyNode()), TreeOf(*model.BodyNode()));
  EXPECT_EQ(hero.NodeOf(kLeftArm), nullptr);
  EXPECT_NE(hero.NodeOf(kTail, 1), nullptr);
  EXPECT_TRUE(hero.refitPending);

  driver.Click(kMotionPage, "figure-mode");
  ExpectSoundMotion(hero.Figure());
  ExpectFeetOnFootsteps(hero.Figure());
}

// Arms that stay take the loaded figure's fingers.
TEST_F(MotionPage, AFigureFileGivesKeptArmsItsFingers) {
  FigureMaster& model = MakeFigure("Model", {300, 0, 0});
  driver.Click(kMotionPage, "figure-mode");
  driver.Set(214, "fingers", "2");
  ChooseFiles("save", {"model.fig"});

  driver.Select({"Hero"});
  driver.Click(kMotionPage, "figure-mode");
  ASSERT_NE(hero.NumDigits(kLeftFingers), 2);
  ChooseFiles("open", {"model.fig"});
  EXPECT_EQ(driver.TakeMessages(), std::vector<std::string>{});
  EXPECT_EQ(hero.NumDigits(kLeftFingers), 2);
  EXPECT_EQ(TreeOf(*hero.BodyNode()), TreeOf(*model.BodyNode()));
}

TEST_F(MotionPage, TheTailKeysDialogScalesOneAngleOfTheSelectedKeys) {
  driver.Click(kMotionPage, "figure-mode");
  driver.Set(214, "tail", "2");
  driver.Click(kMotionPage, "figure-mode");
  ChainPath& path = hero.Figure().tail.path;
  ASSERT_GT(path.Count(), 2);
  path.graph.Marks(1).selected = true;
  const std::vector<ChainKey> before = path.keys;
  hero.ApplyChainKeySpinner(1, 2);
  EXPECT_EQ(driver.UndoName(), "Scale Tail Keys");
  EXPECT_EQ(path.keys[0], before[0]);
  EXPECT_EQ(path.keys[2], before[2]);
  for (int value = 0; value < kMaxChainValues; ++value) {
    const bool scaled = value < 2 * kValuesPerChainLink && value % kValuesPerChainLink == 1;
    EXPECT_EQ(path.keys[1][value], before[1][value] * (scaled ? 2 : 1)) << value;
  }
  driver.Undo();
  EXPECT_EQ(hero.Figure().tail.path.keys, before);
}

TEST_F(MotionPage, PlayStepsAFrameAtEachTickUntilItIsPressedAgain) {
  driver.RealTime(false);
  driver.Click(kMotionPage, "play");
  EXPECT_TRUE(ThePlayback().Playing());
  EXPECT_TRUE(Page().Button(kPlayButton).IsChecked());
  for (int tick = 0; tick < 3; ++tick) driver.Wait(33);
  const auto before = CopyOfFigure(hero);
  driver.Click(kMotionPage, "play");
  EXPECT_FALSE(ThePlayback().Playing());
  EXPECT_FALSE(Page().Button(kPlayButton).IsChecked());
  EXPECT_EQ(host.GetTime(), 3 * GetTicksPerFrame());
  ExpectSameMotion(hero.Figure(), *before);

  driver.Click(kMotionPage, "figure-mode");
  EXPECT_FALSE(Page().Button(kPlayButton).IsEnabled());
}

TEST_F(MotionPage, TheDrawingOfPlaybackIsChosenAndACancelTakesItBack) {
  for (const auto& [radio, button, drawing] :
       {std::tuple{"viewport", "cancel", PlaybackDrawing::kPicture},
        {"viewport", "ok", PlaybackDrawing::kViewport},
        {"picture", "cancel", PlaybackDrawing::kViewport}}) {
    driver.WhenWaiting([&] {
      driver.Click(213, radio);
      driver.Click(213, button);
    });
    driver.Key("Alt+P");
    EXPECT_EQ(ThePlayback().drawingChoice, drawing) << radio << " " << button;
  }
}

class MotionSwap : public MotionPage {
 protected:
  /// What copying the footsteps of `source` on the footstep page leaves in the clipboard.
  void CopyMotionOf(const FigureMaster& source) {
    CopyWholeFigure(StepClipFigure, source.Figure());
    theFootstepEditState.footstepsCopied = true;
  }
};

TEST_F(MotionSwap, TheCopiedMotionIsShownByOneFigureAndItsOwnComesBackExactly) {
  FigureMaster& runner = MakeFigure("Runner", {300, 0, 0});
  GiveMotion(runner, kRun, 8);
  CopyMotionOf(runner);
  driver.Select({"Hero"});
  const auto own = CopyOfFigure(hero);
  ASSERT_TRUE(Page().Button(kSwapMotionButton).IsEnabled());

  driver.Click(kMotionPage, "swap");
  EXPECT_TRUE(hero.IsMotionSwapped());
  EXPECT_EQ(hero.Figure().steps.score, runner.Figure().steps.score);
  EXPECT_EQ(driver.UndoName(), "Show Copied Motion");
  EXPECT_FALSE(Page().Button(kFigureModeButton).IsEnabled());
  ExpectSoundMotion(hero.Figure());

  // Another figure can neither show the clipboard meanwhile, nor put its own motion back.
  driver.Select({"Runner"});
  EXPECT_FALSE(Page().Button(kSwapMotionButton).IsEnabled());
  EXPECT_TRUE(Page().Button(kFigureModeButton).IsEnabled());

  driver.Select({"Hero"});
  ASSERT_TRUE(Page().Button(kSwapMotionButton).IsEnabled());
  driver.Click(kMotionPage, "swap");
  EXPECT_FALSE(hero.IsMotionSwapped());
  ExpectSameMotion(hero.Figure(), *own);
  EXPECT_EQ(StepClipFigure.steps.score, runner.Figure().steps.score);
  EXPECT_EQ(driver.UndoName(), "Show Own Motion");

  driver.Undo();
  EXPECT_TRUE(hero.IsMotionSwapped());
  while (driver.UndoName() != "Show Copied Motion") driver.Undo();
  driver.Undo();
  EXPECT_FALSE(hero.IsMotionSwapped());
  ExpectSameMotion(hero.Figure(), *own);
}

TEST_F(MotionPage, TheOptionsDialogSetsWhichKeysAreKept) {
  driver.Click(kMotionPage, "options");
  driver.Click(167, "turning");
  driver.Click(167, "left-leg");
  EXPECT_TRUE(theMotionOptions.KeepTurningKeys);
  EXPECT_TRUE(theMotionOptions.KeepLeftLegKeys);
  EXPECT_FALSE(theMotionOptions.KeepRightLegKeys);
  driver.Click(167, "ok");
  EXPECT_EQ(driver.FindDialog(167), nullptr);
  driver.Click(kMotionPage, "options");
  EXPECT_TRUE(driver.DialogNamed(167).Button(1102).IsChecked());
  theMotionOptions = {};
}

TEST_F(MotionPage, ShortcutsSelectFootstepEndsAndSetTheRange) {
  FootstepSequence& steps = hero.Figure().steps;
  steps.startSelected.Set(2);
  steps.endSelected.Set(3);
  driver.Key("Alt+3");
  EXPECT_FALSE(steps.startSelected[2] || steps.startSelected[3]);
  EXPECT_TRUE(steps.endSelected[2] && steps.endSelected[3]);
  EXPECT_FALSE(steps.endSelected[1] || steps.endSelected[4]);
  driver.Key("Alt+2");
  EXPECT_TRUE(steps.startSelected[2] && steps.startSelected[3]);
  EXPECT_TRUE(steps.endSelected[2] && steps.endSelected[3]);
  driver.Key("Alt+1");
  EXPECT_TRUE(steps.startSelected[2] && steps.startSelected[3]);
  EXPECT_FALSE(steps.endSelected[2] || steps.endSelected[3]);
  EXPECT_FALSE(steps.startSelected[1] || steps.startSelected[4]);

  driver.Key("Alt+R");
  TimeValue first = 0, end = 0;
  ASSERT_TRUE(FootTimeRange(steps, first, end));
  EXPECT_EQ(host.GetAnimRange(), (Interval{first, end}));
}

}  // namespace
}  // namespace vantor::tav
