/*
 * Checks the arithmetic that turns a window size into rectangles and a view's size into drawing
 * scales, without opening a window. LayoutEditor places two views and two panels;
 * SectionGeometry::Of and ProfileGeometry::Of then take a view's width and height and give its
 * centre and pixels per unit. ToPolar and At convert between pixels and an angle with a radius,
 * and must undo each other.
 */
#include "skin/editor/editor_layout.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace vantor::carnelle {
namespace {

struct LayoutCase {
  int width, height;
  Rect section, profile;
};

TEST(EditorLayout, PlacesTheViewsSideBySideStackedOrOutOfSight) {
  // Rect::Sized takes left, top, width and height: in the first case the section ends at 11 + 380
  // = 391 and the profile at 396 + 139 = 535, five pixels short of the panels at 540.
  const LayoutCase cases[] = {
      // Wide: the profile beside the section view.
      {640, 426, Rect::Sized(11, 34, 380, 380), Rect::Sized(396, 34, 139, 380)},
      // Tall: the profile above it.
      {300, 626, Rect::Sized(4, 424, 190, 190), Rect::Sized(4, 38, 190, 380)},
      // No room above, or beside: the profile goes beyond the views' area.
      {290, 226, Rect::Sized(4, 41, 181, 181), Rect::Sized(216, 30, 181, 9)},
      {340, 226, Rect::Sized(5, 30, 190, 190), Rect::Sized(266, 30, 41, 190)},
  };
  for (const auto& [width, height, section, profile] : cases) {
    const EditorLayout layout = LayoutEditor(width, height);
    EXPECT_EQ(layout.sectionView, section) << width << "x" << height;
    EXPECT_EQ(layout.profileView, profile) << width << "x" << height;
    EXPECT_EQ(layout.modePanel, Rect::Sized(width - 100, 32, 100, 172));
    EXPECT_EQ(layout.sidePanel, Rect::Sized(width - 100, 206, 100, 32));
  }
}

TEST(EditorLayout, AWindowTooSmallForItsPanelsStillGetsViewsOfAPixel) {
  // The panels take 100 pixels, so these widths leave -50, -100 and 1 for the views.
  for (const auto& [width, height] : {std::pair{50, 20}, {0, 0}, {101, 27}}) {
    const EditorLayout layout = LayoutEditor(width, height);
    EXPECT_GE(layout.sectionView.Width(), 1);
    EXPECT_GE(layout.sectionView.Height(), 1);
    EXPECT_GE(layout.profileView.Width(), 1);
    EXPECT_GE(layout.profileView.Height(), 1);
    const SectionGeometry view =
        SectionGeometry::Of(layout.sectionView.Width(), layout.sectionView.Height());
    EXPECT_GE(view.unit, 1);
    EXPECT_GE(ProfileGeometry::Of(layout.profileView.Width(), layout.profileView.Height()).unit, 1);
  }
}

// A profile put out of sight beside a section view of 1.9e9 pixels had its right edge past the
// last int, and so left of its left one.
TEST(EditorLayout, AWindowOfNearlyTheLargestSizeKeepsEveryEdgeInOrder) {
  // In the small cases a hidden profile starts at width - 74. At a width of 2'000'000'000 that
  // leaves about 147 million pixels before INT_MAX, too few for a view 1.9e9 wide.
  for (const auto& [width, height] :
       {std::pair{2'000'000'000, 1'999'999'936}, {INT_MAX, INT_MAX}, {INT_MAX, 500}}) {
    const EditorLayout layout = LayoutEditor(width, height);
    for (const Rect& view : {layout.sectionView, layout.profileView, layout.sidePanel}) {
      EXPECT_GE(view.right, view.left) << width << "x" << height;
      EXPECT_GE(view.bottom, view.top) << width << "x" << height;
    }
  }
}

TEST(EditorLayout, ViewScalesFollowTheirSizes) {
  // rnd(380 / 3) = 127, so a radius unit is trunc(127.5 / 2) = 63 pixels.
  const SectionGeometry section = SectionGeometry::Of(380, 380);
  EXPECT_EQ(section.centre, 190);
  EXPECT_EQ(section.unit, 63);
  EXPECT_FLOAT_EQ(section.handle, 185.25f);

  const ProfileGeometry profile = ProfileGeometry::Of(139, 380);
  EXPECT_EQ(profile.centreX, 70);
  EXPECT_EQ(profile.centreY, 190);
  EXPECT_EQ(profile.unit, 64);
  EXPECT_EQ(profile.left, 6);
  EXPECT_NEAR(profile.half, 63.18f, 0.01f);
  // The flag picks the half: the end of the first and the start of the second share pixel 69.
  EXPECT_EQ(profile.X(1.0f, false), 6 + 63);
  EXPECT_EQ(profile.X(0.0f, true), 6 + 63);
  EXPECT_EQ(profile.Y(1.0f, true), 190 + 64);
  EXPECT_EQ(profile.Y(1.0f, false), 190 - 64);
}

TEST(EditorLayout, PolarAnglesRunClockwiseOnTheScreenAndTheCentreHasAngleZero) {
  const SectionGeometry view = SectionGeometry::Of(380, 380);
  struct Case {
    IPoint2 point;
    float radius, degrees;
  };
  // With a unit of 63, x = 253 is radius 1. Screen y grows downwards, so 90 degrees lies below the
  // centre.
  for (const auto& [point, radius, degrees] : {Case{{253, 190}, 1, 0},
                                               {{190, 253}, 1, 90},
                                               {{127, 190}, 1, 180},
                                               {{190, 127}, 1, 270},
                                               {{190 + 126, 190 - 126}, std::sqrt(8.0f), 315},
                                               {{190, 190}, 0, 0}}) {
    const Polar polar = ToPolar(view, point);
    EXPECT_NEAR(polar.radius, radius, 1e-5f);
    EXPECT_NEAR(polar.degrees, degrees, 1e-3f);
    EXPECT_FALSE(std::isnan(polar.degrees));
    if (radius > 0) {
      const IPoint2 back = view.At(degrees, radius);
      EXPECT_EQ(back, point);
    }
  }
}

}  // namespace
}  // namespace vantor::carnelle
