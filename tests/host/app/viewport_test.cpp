/*
 * Checks that projection, drawing and picking agree with each other in the top, front, left and
 * perspective views. PixelOf sends a world point through a viewport's camera, and PictureOf grabs
 * what that viewport painted. Tests compare the two with each other, with the node that the host
 * picks at a pixel, or with the matrix that the graphics window hands out. Scene edits come first,
 * since a picture is a snapshot and does not follow later changes.
 */
#include <limits>

#include <gmock/gmock.h>

#include "host/app/viewport/viewport_widget.h"
#include "host/geom/angle.h"
#include "host/scene/camera_object.h"
#include "tests/host/app/shapes.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

class ViewportTest : public WindowTest {
 protected:
  // Tests edit the scene and ask for the picture at once, so the window is settled before the
  // grab.
  QImage PictureOf(View view) {
    driver.Settle();
    return driver.ViewportOf(view).grab().toImage();
  }
  // The point must have a pixel in that view, as value() throws on an empty result.
  ViewPoint PixelOf(View view, Point3 point) {
    return driver.ViewportOf(view).Camera().PixelOf(point).value();
  }
  // Darker reds count, since shading may dim the colour, but a trace of green or blue does not:
  // (61, 0, 0) passes and (255, 1, 0) fails.
  static bool IsPureRed(QRgb pixel) {
    return qRed(pixel) > 60 && qGreen(pixel) + qBlue(pixel) == 0;
  }
};

// A pixel carries two coordinates, and PointAt finds the third from the view's construction plane.
// Each point therefore has a zero on the axis across that plane: z for top and perspective, y for
// front, x for left.
TEST_F(ViewportTest, APointOfTheConstructionPlaneMapsToTheScreenAndBack) {
  for (const auto& [view, point] : {std::pair(View::kTop, Point3{70, -110, 0}),
                                    {View::kFront, {70, 0, 230}},
                                    {View::kLeft, {0, -110, 230}},
                                    {View::kPerspective, {70, -110, 0}}}) {
    EXPECT_THAT(driver.ViewportOf(view).PointAt(PixelOf(view, point)), IsNear(point, 0.01f));
  }
}

TEST_F(ViewportTest, TheFlatViewsAreNotMirrored) {
  for (const auto& [view, right, up] : {std::tuple(View::kTop, Point3{1, 0, 0}, Point3{0, 1, 0}),
                                        {View::kFront, {1, 0, 0}, {0, 0, 1}},
                                        {View::kLeft, {0, -1, 0}, {0, 0, 1}}}) {
    // The second pixel is that of the origin. Pixel rows count downwards, so a point further up
    // has the smaller y.
    EXPECT_GT(PixelOf(view, right).x, PixelOf(view, {}).x);
    EXPECT_LT(PixelOf(view, up).y, PixelOf(view, {}).y);
  }
}

TEST_F(ViewportTest, ADragIsMeasuredAlongItsLineOrUpTheScreenWhenThatIsEndOn) {
  const Point3 foot{40, 30, 0}, up{0, 0, 1};
  for (const View view : {View::kFront, View::kLeft, View::kPerspective}) {
    const ViewPoint low = PixelOf(view, foot), high = PixelOf(view, foot + 381 * up);
    EXPECT_NEAR(driver.ViewportOf(view).DragLength(foot, up, low, high), 381, 0.01f);
    EXPECT_NEAR(driver.ViewportOf(view).DragLength(foot, up, high, low), -381, 0.01f);
  }
  // Seen from the top, the z axis shrinks to a point and gives no direction to measure along. The
  // drag runs 50 units up the screen, and that distance becomes the length.
  const ViewPoint from = PixelOf(View::kTop, {}), to = PixelOf(View::kTop, {0, 50, 0});
  EXPECT_NEAR(driver.ViewportOf(View::kTop).DragLength({}, up, from, to), 50, 0.01f);

  // The same viewport is asked before and after the orbit, so the answer has to follow the camera
  // and not the kind of view.
  EXPECT_FALSE(driver.ViewportOf(View::kPerspective).ConstructionPlaneEdgeOn());
  driver.Orbit(20, 0);
  EXPECT_TRUE(driver.ViewportOf(View::kPerspective).ConstructionPlaneEdgeOn());
}

TEST_F(ViewportTest, TheCameraMatrixPutsAPointWhereItIsDrawn) {
  const Point3 local{10, 20, 30}, offset{50, -40, 100};
  for (const View view : kViews) {
    GraphicsWindow& window = driver.ViewportOf(view).Graphics();
    // The camera matrix includes the window's transform, so feeding it the local point must give
    // the pixel of local + offset, which is {60, -20, 130}.
    window.SetTransform(TranslationMatrix(offset));
    const CameraMatrix m = window.GetCameraMatrix();
    Point3 seen;
    // Points are row vectors: component i is the dot product with column i plus the translation in
    // row 3.
    for (int i = 0; i < 3; ++i) seen[i] = Dot(local, {m[0][i], m[1][i], m[2][i]}) + m[3][i];
    if (window.IsPerspective()) seen /= seen.z;
    // The matrix ends in a square from -1 to 1 with y upwards. In a window 800 wide, x = 0 becomes
    // pixel 400, and y = 1 becomes row 0.
    const ViewPoint pixel{(seen.x + 1) * window.Width() / 2, (1 - seen.y) * window.Height() / 2};
    EXPECT_THAT(pixel, IsNear(PixelOf(view, local + offset), 0.01f));
  }
}

TEST_F(ViewportTest, WhatIsDrawnAtAPixelIsHitThere) {
  Node& cube = AddCube(scene, "Cube", {}, 70);
  // The negative x scale mirrors the cube and so turns its faces' winding round, which must not
  // change what is drawn or hit.
  cube.SetNodeTM(0, ScaleMatrix({-1, 1, 1}) * RotateXMatrix(0.5f) * RotateZMatrix(0.3f) *
                        TranslationMatrix({30, 20, 170}));
  cube.SetWireColor(kRed);
  for (const View view : kViews) {
    const QImage picture = PictureOf(view);
    const auto isRedNear = [&](int x, int y) {
      // Walks a 15 by 15 block around the pixel: i = 0 is the offset (-7, -7), i = 112 the pixel
      // itself and i = 224 the offset (7, 7). The 8 pixel margin of the loops below keeps the
      // block inside the picture.
      for (int i = 0; i < 15 * 15; ++i) {
        if (IsPureRed(picture.pixel(x + i % 15 - 7, y + i / 15 - 7))) return true;
      }
      return false;
    };
    int drawn = 0;
    for (int y = 8; y < picture.height() - 8; y += 11) {
      for (int x = 8; x < picture.width() - 8; x += 11) {
        const bool hit = host.PickNode(driver.ViewportOf(view), {x + 0.5f, y + 0.5f}) == &cube;
        const bool red = IsPureRed(picture.pixel(x, y));
        drawn += red;
        // The two directions differ in strictness. A red pixel must be hit exactly there, while a
        // hit needs red only within 7 pixels, because picking reaches a little beyond the drawn
        // lines.
        ASSERT_TRUE(hit ? isRedNear(x, y) : !red) << NameOf(view) << " at " << x << ", " << y;
      }
    }
    // With nothing drawn and nothing hit, each assertion above would hold, so a minimum of red
    // samples is required.
    EXPECT_GT(drawn, 30) << NameOf(view);
  }
}

TEST_F(ViewportTest, TheNearerOfTwoIsShownAndPickedUnlessItIsFrozenOrHidden) {
  Node& near = AddCube(scene, "Near", {50, -100, 150});
  Node& far = AddCube(scene, "Far", {50, 100, 150}, 40);
  near.SetWireColor(kRed);
  far.SetWireColor(kGreen);
  const ViewPoint pixel = PixelOf(View::kFront, {55, 0, 157});
  // Picks afresh at each call, so the same pixel can be asked again after each change.
  const auto picked = [&] { return host.PickNode(driver.ViewportOf(View::kFront), pixel); };

  EXPECT_TRUE(IsPureRed(PictureOf(View::kFront).pixel(pixel.x, pixel.y)));
  EXPECT_EQ(picked(), &near);
  near.Freeze(true);
  EXPECT_EQ(picked(), &far);
  // Near is still frozen at this point, so hiding Far leaves no node to pick.
  far.Hide(true);
  EXPECT_EQ(picked(), nullptr);
}

TEST_F(ViewportTest, ARegionHitsWhatItTouchesOrOnlyWhatItEncloses) {
  GraphicsWindow& window = driver.ViewportOf(View::kTop).Graphics();
  // With the identity as transform, the coordinates given to Line are world coordinates, like
  // those behind the regions.
  window.SetTransform({});
  const auto region = [&](Point3 a, Point3 b, bool crossing) {
    return MakeHitRegion(PixelOf(View::kTop, a), PixelOf(View::kTop, b), crossing);
  };
  const ViewPoint onLine = PixelOf(View::kTop, {50, 0, 0});
  // The line runs from x = 0 to 100. The box from 40 to 60 touches it without enclosing it, and
  // the box from 110 to -10 encloses it with its corners given in reverse. The last two cases
  // place the reach of a single point between 3.9 and 4.1 pixels.
  for (const auto& [hitRegion, expected] : {std::pair(region({40, -20}, {60, 20}, true), true),
                                            {region({40, -20}, {60, 20}, false), false},
                                            {region({110, 20}, {-10, -20}, false), true},
                                            {region({40, 20}, {60, 40}, true), false},
                                            {MakeHitRegion(onLine + ViewPoint{0, 3.9f}), true},
                                            {MakeHitRegion(onLine + ViewPoint{0, 4.1f}), false}}) {
    EXPECT_EQ(PickScope(window, hitRegion).Hits([&] { window.Line({}, {100, 0, 0}); }), expected);
  }
  // Each PickScope above was a temporary, so pick mode must have ended with it.
  EXPECT_EQ(window.GetRenderLimits() & kRenderPick, 0u);
}

TEST_F(ViewportTest, ACameraSeesItsFieldOfViewAndAFloorThatPassesBehindIt) {
  Node& camera = scene.CreateNode(*new CameraObject(Radians(90)), "Eye");
  // The turn points the camera along +y from a height of 50. Half of 90 degrees has a tangent of
  // 1, so a point 100 ahead and 100 to the right falls on the right edge at mid height.
  camera.SetNodeTM(0, RotateXMatrix(Radians(90)) * TranslationMatrix({0, 0, 50}));
  Node& floor = AddCube(scene, "Floor", {0, 0, -990}, 1000);
  floor.SetWireColor(kRed);
  driver.LookThrough("Eye");

  const QImage picture = PictureOf(View::kPerspective);
  EXPECT_THAT(PixelOf(View::kPerspective, {100, 100, 50}),
              IsNear(ViewPoint{picture.width() * 1.f, picture.height() / 2.f}, 0.01f));
  // The floor reaches behind the eye and has to be cut there to fill the lower half. The horizon
  // is at mid height, so a third of the way down shows no floor.
  EXPECT_TRUE(IsPureRed(picture.pixel(picture.width() / 2, picture.height() - 10)));
  EXPECT_FALSE(IsPureRed(picture.pixel(picture.width() / 2, picture.height() / 3)));

  driver.Select({"Eye"});
  // The viewport still looks through this node, and must let go of it when it is deleted.
  driver.Delete();
  EXPECT_EQ(driver.ViewportOf(View::kPerspective).CameraNode(), nullptr);
}

TEST_F(ViewportTest, WildCoordinatesLeaveTheRestOfThePictureAlone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  // Besides NaN and infinity there are finite values that overflow in later arithmetic: the square
  // of 1e20 is beyond the range of a float.
  Mesh wild{
      .vertices = {{}, {nan, 0, 0}, {0, infinity, 0}, {3e38f, -3e38f, 1e30f}, {1e20f, 1e20f, 5}}};
  wild.AddPolygon(std::array{0, 1, 2, 3, 4}, 1);
  scene.CreateNode(*new TriObject(wild), "Wild");
  AddCube(scene, "Cube", {-150, -150, 150}).SetWireColor(kRed);
  // Wire and shaded drawing both run with the wild mesh present, with a press in each mode.
  for (const bool shaded : {false, true}) {
    for (const View view : kViews) driver.Shade(view, shaded);
    driver.Press(View::kPerspective, {0, 0, 300});
  }
  const ViewPoint pixel = PixelOf(View::kTop, {-150, -150, 0});
  EXPECT_TRUE(IsPureRed(PictureOf(View::kTop).pixel(pixel.x, pixel.y)));
}

}  // namespace
}  // namespace vantor::app
