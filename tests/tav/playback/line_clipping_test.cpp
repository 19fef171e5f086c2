/*
 * Checks the geometry that takes playback from a camera to pixels. The camera's matrix puts points
 * in a view space with x to the right, y up and depth along z; segments are cut to the part in
 * view, and dividing by depth gives a pixel whose y runs down. The head's mesh is checked for its
 * winding too, since faces are kept or dropped by the way their corners turn. The cases share no
 * state.
 */
#include "tav/playback/line_clipping.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "host/geom/matrix3.h"
#include "tav/playback/camera_view.h"
#include "tav/playback/playback_head.h"

namespace vantor::tav {
namespace {

// Compares x, y and z one by one, so the tolerance spans a box and not a sphere; a difference
// equal to it passes.
MATCHER_P2(IsNearPoint, expected, tolerance, "") {
  return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
         std::abs(arg.z - expected.z) <= tolerance;
}

TEST(ClipSegment, KeepsWhatTheCameraSeesAndCutsTheRestAtTheViewsEdges) {
  struct Case {
    Vec4 from, to;
    std::optional<std::pair<Vec4, Vec4>> seen;
  };
  // The view ends where |x| or |y| equals the depth: at depth 1, a segment from x = 0 to x = 2 is
  // cut at x = 1.
  for (const Case& c : {
           Case{{0, 0, 2}, {0.5f, 0.5f, 2}, std::pair{Vec4{0, 0, 2}, Vec4{0.5f, 0.5f, 2}}},
           {{0, 0, -1}, {1, 0, -2}, std::nullopt},  // Behind the eye.
           {{2, 0, 1}, {3, 1, 1}, std::nullopt},    // Right of the view.
           {{0, 0, 1}, {2, 0, 1}, std::pair{Vec4{0, 0, 1}, Vec4{1, 0, 1}}},
           {{0, -3, 1}, {0, 0, 1}, std::pair{Vec4{0, -1, 1}, Vec4{0, 0, 1}}},
           {{0, 0, 1}, {0, 0, -1}, std::pair{Vec4{0, 0, 1}, Vec4{0, 0, 0}}},  // Through the eye.
       }) {
    const auto seen = ClipSegment(c.from, c.to);
    ASSERT_EQ(seen.has_value(), c.seen.has_value()) << c.to.x;
    if (!seen) continue;
    EXPECT_THAT(seen->first, IsNearPoint(c.seen->first, 1e-6f));
    EXPECT_THAT(seen->second, IsNearPoint(c.seen->second, 1e-6f));
  }
}

TEST(ClipSegment, AnEndAtTheEyeIsDrawnAsIfATenthAhead) {
  const PictureCenter center = PictureCenterOf(201, 101);
  EXPECT_EQ(center.cx, 100);
  EXPECT_EQ(center.cy, 50);
  EXPECT_EQ(PerspectivePixel({0, 0, 0}, center), (IPoint2{100, 50}));
  // Depth 0.00005 counts as 0.1, so x is 100 + 100 * 0.05 / 0.1 = 150. At depth 2 the real depth
  // divides: y is 50 - 50 * 1 / 2 = 25.
  EXPECT_EQ(PerspectivePixel({0.05f, 0, 0.00005f}, center), (IPoint2{150, 50}));
  EXPECT_EQ(PerspectivePixel({1, 1, 2}, center), (IPoint2{150, 25}));
  EXPECT_EQ(OrthoPixel({-1, -1, 7}, center), (IPoint2{0, 100}));
  // Far beyond the screen, and still a pixel.
  const IPoint2 far = PerspectivePixel({1e30f, -1e30f, 1}, center);
  // Converting a float too large for an int is undefined in C++, so the value must be limited
  // first, and with its sign kept: a large negative y lands far down the screen.
  EXPECT_GT(far.x, 1 << 20);
  EXPECT_GT(far.y, 1 << 20);
}

TEST(HeadFaces, OnlyThoseTurnedTowardsTheEyeAreDrawn) {
  // Anticlockwise on the screen, where y is up.
  const Vec4 a{0, 0, 5}, b{1, 0, 5}, c{1, 1, 5};
  EXPECT_FALSE(IsBackFacing(a, b, c, true));
  EXPECT_TRUE(IsBackFacing(a, c, b, true));
  EXPECT_FALSE(IsBackFacing(a, b, c, false));
  EXPECT_TRUE(IsBackFacing(a, c, b, false));
  // The corners turn as in the first triangle, but at depth 0 that no longer makes the face a
  // visible one.
  EXPECT_TRUE(IsBackFacing({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, true));

  const std::array<Vec4, 4> points{{{0, 0, 1}, {0.00005f, 0, 1}, {0, 0.00009f, 1}, {1, 0, 1}}};
  EXPECT_EQ(PolygonFirstThree(points, std::array{0, 1, 2}), std::nullopt);
  // Points 0 and 1 nearly coincide, so one of them must be passed over for the corner at x = 1 to
  // come second.
  const auto three = PolygonFirstThree(points, std::array{0, 1, 3, 2});
  ASSERT_TRUE(three);
  EXPECT_EQ((*three)[1].x, 1);
}

TEST(HeadFaces, TheHeadIsClosedAndEveryFaceLooksOutwards) {
  const PlaybackHead& head = ThePlaybackHead();
  const auto polygons = head.Polygons();
  ASSERT_EQ(polygons.size(), static_cast<std::size_t>(PlaybackHead::kPolygons));
  EXPECT_EQ(std::vector(head.polygons.begin(), head.polygons.begin() + 6),
            (std::vector{5, 4, 3, 2, 1, 0}));
  // Each edge is crossed once each way, so the surface is closed and consistently wound.
  std::map<std::pair<int, int>, int> edges;
  Vec4 middle{0, 0, 0};
  for (const Vec4& v : head.vertices)
    middle = {middle.x + v.x / PlaybackHead::kVertices, middle.y + v.y / PlaybackHead::kVertices,
              middle.z + v.z / PlaybackHead::kVertices};
  for (const auto polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
      ++edges[{polygon[i], polygon[(i + 1) % polygon.size()]}];
    const Vec4 &a = head.vertices[polygon[0]], &b = head.vertices[polygon[1]],
               &c = head.vertices[polygon[2]];
    const Vec4 e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - b.x, c.y - b.y, c.z - b.z};
    const Vec4 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const Vec4 out{a.x - middle.x, a.y - middle.y, a.z - middle.z};
    // Positive when the middle of the head lies behind the face's plane, which is what makes the
    // normal point outwards.
    EXPECT_GT(n.x * out.x + n.y * out.y + n.z * out.z, 0) << polygon[0];
  }
  for (const auto& [edge, count] : edges) {
    // A count of 2 would mean two faces wound against each other along this edge; a missing
    // reverse edge would mean a hole.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
  }
  for (const Vec4& v : head.vertices) {
    EXPECT_TRUE(v.x >= 0 && v.x <= 1 && std::abs(v.y) <= 0.556f && std::abs(v.z) <= 0.361f);
  }
}

TEST(CameraView, TheCameraLooksAlongItsAxisWhereverItPoints) {
  // Level and looking along +y; then straight down from above the origin.
  Matrix3 level = RotateXMatrix(1.5707964f);
  level.SetTranslation({0, -100, 50});
  Matrix3 down;
  down.SetTranslation({0, 0, 300});
  for (const Matrix3& camera : {level, down}) {
    const auto view = CameraViewMatrix(camera, 0.8f, 300, 200);
    ASSERT_TRUE(view);
    // A camera looks down its own negative z: for the second one this is (0, 0, 260), 40 below its
    // place at 300. The view turns that into a depth of +40.
    const Point3 ahead = Point3{0, 0, -40} * camera;
    EXPECT_THAT(TransformPoint({ahead.x, ahead.y, ahead.z}, *view),
                IsNearPoint(Vec4{0, 0, 40}, 1e-3f));
    // The camera's own up is up in the picture, and its right is right.
    const Point3 upRight = Point3{1, 1, -40} * camera;
    const Vec4 seen = TransformPoint({upRight.x, upRight.y, upRight.z}, *view);
    EXPECT_GT(seen.x, 0);
    EXPECT_GT(seen.y, 0);
  }
  EXPECT_EQ(CameraViewMatrix(level, 0.8f, 300, 1), std::nullopt);
}

TEST(CameraView, AHostTransformPlacesPointsAsTheHostDoes) {
  // A quarter turn about z, then a move: x goes to y, y to -x.
  Matrix3 tm = RotateZMatrix(1.5707964f);
  tm.SetTranslation({10, 20, 30});
  const Mat4 m = PlaybackHostMatrix(tm);
  EXPECT_THAT(TransformPoint({1, 0, 0}, m), IsNearPoint(Vec4{10, 21, 30}, 1e-5f));
  EXPECT_THAT(TransformPoint({0, 2, 0}, m), IsNearPoint(Vec4{8, 20, 30}, 1e-5f));
  // Only a point is moved: the fourth column is that of an affine map.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(m[row][3], 0) << row;
  // Points multiply from the left, so the move stands in the fourth row and this column leaves it
  // unscaled.
  EXPECT_EQ(m[3][3], 1);
}

}  // namespace
}  // namespace vantor::tav
