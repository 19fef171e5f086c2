/*
 * Draws the construction plane's grid around the point that the camera looks at. GridStep chooses
 * the spacing from the zoom, DrawGrid lays out two crossing sets of lines in the plane's own
 * space, and StyleOf styles each line by its count from the origin. In perspective a line is cut
 * into pieces that fade with distance. DrawGrid leaves the window's transform set to the plane.
 */
#include "host/app/viewport/grid.h"

#include <algorithm>
#include <cmath>

#include "host/app/viewport/view_colors.h"

namespace vantor::app {
namespace {

constexpr float kLeastPixelsToAStep = 9;
constexpr int kStepsToAMajorLine = 10;
constexpr int kMostLinesEachSide = 200;
constexpr int kFadingPieces = 14;

/// The line `index` steps from the origin that runs along `direction`.
LineStyle StyleOf(double index, Point3 direction) {
  // With no hidden opacity, the grid vanishes behind nearer surfaces.
  LineStyle style{.color = kGridColor, .opacity = 0.2f, .hiddenOpacity = 0, .width = 1};
  if (std::fmod(index, kStepsToAMajorLine) == 0) style.opacity = 0.42f;
  if (index != 0) return style;
  style.opacity = 0.6f;
  // On a plane square to the world's axes only one component is not zero, and it picks the colour.
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] != 0) style.color = kAxisColors[axis];
  }
  return style;
}

void DrawFadingLine(SoftwareWindow& window, Point3 from, Point3 to, const LineStyle& style,
                    Point3 center, float reach) {
  for (int i = 0; i < kFadingPieces; ++i) {
    const Point3 start = Lerp(from, to, static_cast<float>(i) / kFadingPieces);
    const Point3 end = Lerp(from, to, (i + 1.f) / kFadingPieces);
    const float left = 1 - LengthSquared((start + end) / 2 - center) / (reach * reach);
    if (!(left > 0)) continue;
    LineStyle faded = style;
    // Full strength holds until `left` falls below 2/3. A piece centred at 0.8 of the reach has
    // 0.36 left and keeps 0.54 of its opacity.
    faded.opacity *= std::min(1.f, 1.5f * left);
    window.SetLineStyle(faded);
    window.Line(start, end);
  }
}

}  // namespace

float GridStep(const ViewCamera& camera) {
  const float least = kLeastPixelsToAStep * camera.PixelSizeAt(camera.Target());
  // Rounds up to a power of ten: at 0.05 units a pixel, the least step is 0.45 and the result 1.
  return std::pow(10.f, std::ceil(std::log10(least)));
}

void DrawGrid(SoftwareWindow& window, const ViewCamera& camera, const Matrix3& plane) {
  const float step = GridStep(camera);
  const float diagonal = Length(camera.Size()) * camera.PixelSizeAt(camera.Target());
  const float reach = camera.IsPerspective() ? 1.3f * diagonal : diagonal / 2;
  const int lines = static_cast<int>(std::min<float>(kMostLinesEachSide, reach / step + 1));
  Point3 center = camera.Target() * Inverse(plane);
  center.z = 0;

  window.SetTransform(plane);
  for (const int along : {0, 1}) {
    const int across = 1 - along;
    for (int i = -lines; i <= lines; ++i) {
      // Counts from the plane's origin, so lines stay put as the view pans. With the centre at 23
      // and a step of 10, `i` = -1 gives index 1, the line at 10.
      const double index = std::round(center[across] / step) + i;
      Point3 from = center, to = center;
      from[across] = to[across] = static_cast<float>(index * step);
      from[along] -= reach;
      to[along] += reach;
      const LineStyle style = StyleOf(index, plane[along]);
      if (camera.IsPerspective()) {
        DrawFadingLine(window, from, to, style, center, reach);
      } else {
        window.SetLineStyle(style);
        window.Line(from, to);
      }
    }
  }
  window.SetLineStyle({});
}

}  // namespace vantor::app
