/*
 * Checks that playback draws a figure where its nodes are, in its own picture or through the
 * viewport, and that it keeps time correctly. Drawing tests start a playback without real time,
 * ask for single frames, and look for white pixels where node positions project to. Timing tests
 * let the clock or the page's timer advance and compare the frames shown with the scene's time,
 * which changes only when playback stops. The playback object is shared by all tests, so each must
 * leave it stopped and with its usual drawing choice.
 */
#include "tav/playback/figure_playback.h"

#include <QImage>
#include <QSpinBox>

#include "host/app/viewport/viewport_widget.h"
#include "host/app/window/main_window.h"
#include "host/geom/angle.h"
#include "host/scene/camera_object.h"
#include "host/scene/dummy_object.h"
#include "host/ui/viewport.h"
#include "tav/motion/figure/transforms.h"
#include "tav/playback/camera_view.h"
#include "tav/playback/line_clipping.h"
#include "tav/playback/playback_commands.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::View;
using enum BodyPart;

class Playback : public FigureTest {
 protected:
  // The projections below and the playback work on the active viewport, so it is made the
  // perspective one before anything is drawn.
  Playback() { host.ActivateViewport(driver.ViewportOf(View::kPerspective)); }
  // ThePlayback outlives the fixture. A playback left running would go on holding this test's
  // figure after its scene is gone.
  ~Playback() override {
    if (playback.Playing()) playback.Stop(master);
  }

  Viewport& ActiveViewport() { return host.ActiveViewport(); }

  /// The frame in the time bar's field.
  int ShownFrame() {
    // The field has no id to ask for, so it is found by its tip; a changed tip text makes this
    // fail with the message below.
    for (const QSpinBox* field : driver.Window().findChildren<QSpinBox*>()) {
      if (field->toolTip() == "The current frame") return field->value();
    }
    ADD_FAILURE() << "no field shows the frame";
    return 0;
  }

  /// Where the playback's picture shows a world point of the view.
  std::optional<IPoint2> PixelOf(const Point3& world) {
    // Repeats the steps of the picture's projection: a view matrix, from the scene camera if there
    // is one and otherwise from the window, then the pixel about the picture's centre. The
    // window's transform is reset first so that points are taken as world points.
    GraphicsWindow& window = ActiveViewport().Graphics();
    window.SetTransform({});
    Mat4 view;
    if (Node* camera = ActiveViewport().CameraNode()) {
      const auto* lens = dynamic_cast<const CameraObject*>(&camera->EvalObject(host.GetTime()));
      view = *CameraViewMatrix(camera->GetNodeTM(host.GetTime()), lens->FieldOfView(),
                               window.Width(), window.Height());
    } else {
      const CameraMatrix m = window.GetCameraMatrix();
      // The window's matrix has four rows of three columns, the last row being the translation;
      // the fourth column of the view is left as Mat4 sets it up.
      for (int i = 0; i < 4; ++i) view[i] = {m[i][0], m[i][1], m[i][2], m[i][3]};
    }
    const Vec4 seen = TransformPoint({world.x, world.y, world.z}, view);
    const PictureCenter center = PictureCenterOf(window.Width(), window.Height());
    // Without perspective nothing is divided by depth, so a point has a pixel at any depth. With
    // it, a point level with the eye or behind it has none, which is why the depth is tested after
    // this line.
    if (!ActiveViewport().CameraNode() && !window.IsPerspective()) return OrthoPixel(seen, center);
    if (seen.z <= 0) return std::nullopt;
    return PerspectivePixel(seen, center);
  }

  /// Where the viewport's own camera shows a world point.
  IPoint2 PixelSeenByViewport(const Point3& world) {
    // Uses the window's own matrix even when looking through a camera, and so gives a reference
    // independent of CameraViewMatrix. Depth is not tested, so it is meant for points in front of
    // the eye.
    GraphicsWindow& window = ActiveViewport().Graphics();
    window.SetTransform({});
    const CameraMatrix m = window.GetCameraMatrix();
    const Vec4 seen{world.x * m[0][0] + world.y * m[1][0] + world.z * m[2][0] + m[3][0],
                    world.x * m[0][1] + world.y * m[1][1] + world.z * m[2][1] + m[3][1],
                    world.x * m[0][2] + world.y * m[1][2] + world.z * m[2][2] + m[3][2]};
    return PerspectivePixel(seen, PictureCenterOf(window.Width(), window.Height()));
  }

  /// Whether the picture has a white pixel within one of `at`.
  bool WhiteNear(IPoint2 at) {
    const Surface& picture = *playback.Picture();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (picture.PixelAt(at + IPoint2{dx, dy}) == kWhite) return true;
      }
    }
    return false;
  }

  int WhitePixels() {
    const Surface& picture = *playback.Picture();
    int count = 0;
    for (int y = 0; y < picture.Bounds().bottom; ++y) {
      for (int x = 0; x < picture.Bounds().right; ++x) count += picture.PixelAt({x, y}) == kWhite;
    }
    return count;
  }

  /// Starts a playback that draws into its own picture, which must then be stopped.
  void StartPicturePlayback() {
    // In real time Start would not return until the playback is stopped. With it off, the test
    // itself asks for each frame.
    driver.RealTime(false);
    playback.Start(master, PlaybackDrawing::kPicture);
  }

  FigureMaster& master = MakeWalker();
  FigurePlayback& playback = ThePlayback();
};

TEST_F(Playback, TheLinesOfThePictureEndWhereTheNodesAre) {
  const TimeValue t = 40 * kFrame;
  StartPicturePlayback();
  playback.DrawFrame(host, t);
  ASSERT_NE(playback.Picture(), nullptr);
  for (const auto& [part, link] :
       {std::pair{kLeftArm, 2}, {kRightLeg, 1}, {kSpine, 1}, {kNeck, 0}}) {
    // The expected place comes from the scene's nodes and the drawn one from the playback's own
    // evaluation, so agreement checks one against the other.
    const auto pixel = PixelOf(master.NodeOf(part, link)->GetNodeTM(t).Translation());
    ASSERT_TRUE(pixel);
    EXPECT_TRUE(WhiteNear(*pixel)) << PartIndex(part) << " " << link;
  }
  driver.Shot(TempPath("picture.png"), View::kPerspective);
}

// Both ways of drawing put the Body's parent after each link, as the nodes have it.
TEST_F(Playback, AFigureBelowAnotherNodeIsDrawnWhereThatNodePutsItInBothWays) {
  const TimeValue t = 40 * kFrame;
  // Taken before the figure gets a parent, to measure below how far the parent moves it.
  const Point3 alone = master.NodeOf(kNeck)->GetNodeTM(t).Translation();
  Node& carrier = scene.CreateNode(*new DummyObject, "Carrier");
  carrier.AttachChild(*master.BodyNode());
  carrier.SetNodeTM(0, RotateZMatrix(Radians(40)) * TranslationMatrix({60, 80, 30}));
  // The move must be large. If it were small, lines drawn without the parent could still pass
  // within a pixel of the expected places.
  ASSERT_GT(Length(master.NodeOf(kNeck)->GetNodeTM(t).Translation() - alone), 100);
  const std::vector<std::pair<BodyPart, int>> links{
      {kLeftArm, 2}, {kRightLeg, 1}, {kSpine, 1}, {kNeck, 0}};
  StartPicturePlayback();
  playback.DrawFrame(host, t);
  ASSERT_NE(playback.Picture(), nullptr);
  for (const auto& [part, link] : links) {
    const auto pixel = PixelOf(master.NodeOf(part, link)->GetNodeTM(t).Translation());
    ASSERT_TRUE(pixel);
    EXPECT_TRUE(WhiteNear(*pixel)) << PartIndex(part) << " " << link;
  }
  // The first playback has to end before the other way of drawing is started on the same object.
  playback.Stop(master);

  playback.Start(master, PlaybackDrawing::kViewport);
  playback.DrawFrame(host, t);
  const std::filesystem::path file = TempPath("through-viewport.png");
  driver.Shot(file, View::kPerspective);
  const QImage shot(QString::fromStdString(file.string()));
  ASSERT_FALSE(shot.isNull());
  const GraphicsWindow& window = ActiveViewport().Graphics();
  // Equal widths mean that a pixel of the saved image is a pixel of the window, so projected
  // coordinates can be used on it unscaled.
  ASSERT_EQ(shot.width(), window.Width());
  for (const auto& [part, link] : links) {
    // Drawn through the viewport, the lines are placed as the viewport places the nodes.
    const auto seen = driver.ViewportOf(View::kPerspective)
                          .Camera()
                          .PixelOf(master.NodeOf(part, link)->GetNodeTM(t).Translation());
    ASSERT_TRUE(seen);
    const IPoint2 pixel{static_cast<int>(seen->x), static_cast<int>(seen->y)};
    bool white = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Accepts nearly white as well, by lightness, where the playback's own picture is searched
        // for exact white.
        white |= QColor(shot.pixel(pixel.x + dx, pixel.y + dy)).lightness() > 200;
      }
    }
    EXPECT_TRUE(white) << PartIndex(part) << " " << link;
  }
}

TEST_F(Playback, ThePictureJoinsTheHipsAndFollowsTheViewportsSize) {
  StartPicturePlayback();
  playback.DrawFrame(host, 0);
  const Point3 left = master.NodeOf(kLeftLeg)->GetNodeTM(0).Translation();
  const Point3 right = master.NodeOf(kRightLeg)->GetNodeTM(0).Translation();
  // The point halfway between the two leg nodes has no node of its own, so white there means that
  // a line joins the hips.
  const auto between = PixelOf((left + right) / 2);
  ASSERT_TRUE(between);
  EXPECT_TRUE(WhiteNear(*between));

  const Rect before = playback.Picture()->Bounds();
  driver.Maximize(View::kPerspective);
  // The picture takes the new size when the next frame is drawn, so a frame is needed between
  // maximizing and comparing.
  playback.DrawFrame(host, 0);
  const GraphicsWindow& window = ActiveViewport().Graphics();
  EXPECT_NE(playback.Picture()->Bounds(), before);
  EXPECT_EQ(playback.Picture()->Bounds(), (Rect{0, 0, window.Width(), window.Height()}));
}

TEST_F(Playback, AFigureWithoutItsShapesShownIsNotDrawnAndOneInFigureModeKeepsItsPose) {
  StartPicturePlayback();
  playback.DrawFrame(host, 0);
  // Shows that there is something to lose; otherwise the zero count after clearing the flag would
  // prove nothing.
  EXPECT_GT(WhitePixels(), 0);
  AniSetFigureFlag(master.Figure(), FIGF_DISPLAY2, false);
  playback.DrawFrame(host, 0);
  // No white at all also means that the lines of the frame before were wiped.
  EXPECT_EQ(WhitePixels(), 0);
  AniSetFigureFlag(master.Figure(), FIGF_DISPLAY2, true);

  PutInFigureMode(master);
  const NodePoses pose = PosesOf(master, 0);
  // Frame 50 would have another pose if the motion were followed. In figure mode the figure keeps
  // the pose it was put in, and drawing must not disturb it.
  playback.DrawFrame(host, 50 * kFrame);
  EXPECT_EQ(master.Figure().bodyMatrix, CopyOfFigure(master)->bodyMatrix);
  ExpectSamePoses(PosesOf(master, 0), pose, 1e-6f);
}

TEST_F(Playback, ThroughACameraThePictureIsTheViewportsOwn) {
  Node& camera = scene.CreateNode(*new CameraObject(Radians(50)), "Eye");
  camera.SetNodeTM(0, RotateXMatrix(Radians(80)) * TranslationMatrix({100, -900, 250}));
  driver.LookThrough("Eye");
  // Points at different heights and sides, so that an error in the field of view or the tilt shows
  // and not just one in the offset. Both ways of projecting may differ by a pixel.
  for (const Point3& world : {Point3{0, 0, 0}, {50, 30, 300}, {-80, 0, 150}}) {
    const IPoint2 own = PixelSeenByViewport(world);
    const std::optional<IPoint2> ours = PixelOf(world);
    ASSERT_TRUE(ours);
    EXPECT_NEAR(ours->x, own.x, 1) << world.z;
    EXPECT_NEAR(ours->y, own.y, 1) << world.z;
  }
}

TEST_F(Playback, ThroughACameraTheLinesOfThePictureEndWhereTheViewportSeesTheNodes) {
  Node& camera = scene.CreateNode(*new CameraObject(Radians(50)), "Eye");
  camera.SetNodeTM(0, RotateXMatrix(Radians(80)) * TranslationMatrix({100, -900, 250}));
  driver.LookThrough("Eye");
  const TimeValue t = 40 * kFrame;
  StartPicturePlayback();
  playback.DrawFrame(host, t);
  ASSERT_NE(playback.Picture(), nullptr);
  for (const auto& [part, link] : {std::pair{kLeftArm, 2}, {kRightLeg, 1}, {kNeck, 0}}) {
    const Point3 world = master.NodeOf(part, link)->GetNodeTM(t).Translation();
    // The expected pixel comes from the viewport's matrix and not from PixelOf, which uses the
    // same CameraViewMatrix as this file's other checks and would not notice an error in it.
    EXPECT_TRUE(WhiteNear(PixelSeenByViewport(world))) << PartIndex(part) << " " << link;
  }
  driver.Shot(TempPath("through_camera.png"), View::kPerspective);
}

TEST_F(Playback, InRealTimeTheClockDecidesTheFrameAndStoppingStaysThere) {
  const auto before = CopyOfFigure(master);
  driver.RealTime(true);
  driver.Wait(0);  // From now on the clock moves only when it is told to.
  // The range is 40 frames long from 0 and play begins at 30, so the first stretch already runs
  // past the end.
  host.SetAnimRange({0, 40 * kFrame});
  host.SetTime(30 * kFrame);
  std::vector<TimeValue> shown;
  std::vector<int> fields;  // The time bar follows the drawing.
  const auto look = [&] {
    shown.push_back(playback.CurrentTime());
    fields.push_back(ShownFrame());
  };
  // The callbacks run one after another while Start waits, so all are queued before it is called.
  // Waits advance the clock; looks between them record what is shown.
  driver.WhenWaiting([&] { driver.Wait(400); });
  driver.WhenWaiting(look);
  driver.WhenWaiting([&] { driver.Wait(800); });
  driver.WhenWaiting(look);
  // So long a jump has to be reduced by whole ranges at once: taking off one range of 40 frames
  // would still leave a time far beyond the end.
  driver.WhenWaiting([&] { driver.Wait(3600 * 1000 + 80); });
  // The clock that runs is stopped, whatever the setting says now.
  driver.WhenWaiting([&] { driver.RealTime(false); });
  driver.WhenWaiting([&] { playback.Stop(master); });
  // Returns only when the last queued callback has stopped the playback.
  playback.Start(master, PlaybackDrawing::kViewport);
  EXPECT_FALSE(playback.Playing());
  EXPECT_FALSE(playback.TimerRunning());
  // 50 periods of 8 ms are 1920 ticks, 12 frames, which wrap round to frame 2; 150 to frame 26.
  ASSERT_EQ(shown.size(), 2u);
  // In real time the wrap takes off the length of the range, 40 frames, so 30 + 12 = 42 becomes 2.
  EXPECT_EQ(shown[0], 42 * kFrame - 40 * kFrame);
  // 5760 ticks are 36 frames, and 30 + 36 - 40 = 26.
  EXPECT_EQ(shown[1], 30 * kFrame + 5760 - 40 * kFrame);
  EXPECT_THAT(fields, testing::ElementsAre(2, 26));
  // An hour is 2700 whole ranges of 40 frames; 10 periods more are 384 ticks.
  EXPECT_EQ(host.GetTime(), shown[1] + 384);
  // Playing reads the motion and must leave the figure's record unchanged.
  ExpectSameMotion(master.Figure(), *before);

  host.SetTime(kFrame);
  // Stopping when nothing plays must not carry the old playback time into the scene.
  playback.Stop(master);
  EXPECT_EQ(host.GetTime(), kFrame);
}

TEST_F(Playback, AFigureIsFoundByItsBodyAndNotInsideAnothersHierarchy) {
  FigureMaster& rider = MakeFigure("Rider", {0, 600, 0});
  FigureMaster& third = MakeFigure("Third", {0, -600, 0});
  // The rider's body now hangs below the first figure's, so the search for figures does not go on
  // to it and the list holds two masters out of three.
  master.BodyNode()->AttachChild(*rider.BodyNode());
  driver.RealTime(false);
  driver.Select({});  // Which closes the motion page.
  playback.Start(master, PlaybackDrawing::kViewport);
  EXPECT_FALSE(playback.Playing());  // Nothing steps it without the motion page.
  EXPECT_THAT(playback.Masters(), testing::ElementsAre(&master, &third));
  driver.New();
  // The list holds pointers to masters, so it has to be emptied with the scene that owned them.
  EXPECT_TRUE(playback.Masters().empty());
}

TEST_F(Playback, TheDrawingIsChosenAtOnceAndCancellingTakesTheChoiceBack) {
  constexpr int kDialog = 213, kViewportRadio = 1116;
  ASSERT_EQ(playback.drawingChoice, PlaybackDrawing::kPicture);
  // The choice takes effect with the click, before "ok", so cancelling has to restore the value
  // from when the dialog opened. The callback is queued first because the dialog blocks.
  driver.WhenWaiting([&] {
    driver.Click(kDialog, kViewportRadio);
    EXPECT_EQ(playback.drawingChoice, PlaybackDrawing::kViewport);
    driver.Click(kDialog, "cancel");
  });
  ChoosePlaybackDrawing();
  EXPECT_EQ(playback.drawingChoice, PlaybackDrawing::kPicture);
  driver.WhenWaiting([&] {
    driver.Click(kDialog, kViewportRadio);
    driver.Click(kDialog, "ok");
  });
  ChoosePlaybackDrawing();
  EXPECT_EQ(playback.drawingChoice, PlaybackDrawing::kViewport);
  // Its close box cancels too.
  driver.WhenWaiting([&] {
    // The starting choice is now the viewport, so this goes the other way: the picture is chosen,
    // and closing brings the viewport back.
    driver.Click(kDialog, 1117);
    EXPECT_EQ(playback.drawingChoice, PlaybackDrawing::kPicture);
    driver.CloseDialog(kDialog);
  });
  ChoosePlaybackDrawing();
  EXPECT_EQ(playback.drawingChoice, PlaybackDrawing::kViewport);
  // The choice lives in the shared playback object, and the assertion at the top of this test
  // relies on finding the picture chosen.
  playback.drawingChoice = PlaybackDrawing::kPicture;
}

TEST_F(Playback, WithoutRealTimeThePlayButtonStepsAFrameForEachTickOfThePagesTimer) {
  constexpr int kMotionPage = 149, kPlayButton = 2055;
  driver.RealTime(false);
  driver.Wait(0);
  host.SetAnimRange({0, 40 * kFrame});
  // Two frames before the end, so that four ticks cover the last frame and the wrap. Stepping
  // shows frame 40 before going to 0, unlike real time, where the wrap is by the range's length.
  host.SetTime(38 * kFrame);
  driver.Click(kMotionPage, kPlayButton);
  EXPECT_TRUE(PlaybackPlaying());
  std::vector<int> shown;
  for (int tick = 0; tick < 4; ++tick) {  // Frames 39, 40, then 0 and 1.
    // Each wait is long enough for one tick of the page's timer, and so for one step.
    driver.Wait(33);
    shown.push_back(ShownFrame());
  }
  // The time bar follows the drawing, while the scene stays at its own time until the end.
  EXPECT_THAT(shown, testing::ElementsAre(39, 40, 0, 1));
  EXPECT_EQ(host.GetTime(), 38 * kFrame);
  // The same button stops the playback. Only then does the scene take over the last frame drawn,
  // going from 38 to 1.
  driver.Click(kMotionPage, kPlayButton);
  EXPECT_FALSE(PlaybackPlaying());
  EXPECT_EQ(host.GetTime(), kFrame);
  EXPECT_EQ(ShownFrame(), 1);
  host.SetTime(5 * kFrame);
  // Lets the window catch up with the new time; the field now follows the scene again and no
  // longer the playback.
  driver.Settle();
  EXPECT_EQ(ShownFrame(), 5);
}

}  // namespace
}  // namespace vantor::tav
