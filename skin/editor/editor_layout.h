// Where the cross-section editor puts its views and panels, and the scales of its two views.
//
// The window keeps a column of 100 pixels on the right for the panels and a strip of 26 at the top
// for the tool bars. What is left holds a square section view and, beside or above it, the profile
// view, which is put out of sight when there is no room for it. All sizes are whole pixels; a view
// never shrinks below one pixel, however small the window.

#pragma once

#include <cmath>

#include "host/geom/pixels.h"

namespace vantor::carnelle {

inline constexpr int kPanelColumnWidth = 100;
inline constexpr int kToolStripHeight = 26;
inline constexpr int kModePanelTop = 32;
inline constexpr int kModePanelHeight = 172;
inline constexpr int kSidePanelTop = 206;
inline constexpr int kSidePanelHeight = 32;

/// Rounds half up, as every size of the editor is rounded.
inline int Rnd(double x) { return static_cast<int>(std::trunc(x + 0.5)); }

struct EditorLayout {
  Rect sectionView;
  Rect profileView;  ///< Beyond the right edge of the views' area when it has no room.
  Rect modePanel;
  Rect sidePanel;
};

/// For a window whose inside is `clientWidth` by `clientHeight` pixels.
EditorLayout LayoutEditor(int clientWidth, int clientHeight);

/// The section view, a square seen along the link. Radius 1 is one third of its height.
struct SectionGeometry {
  int centre = 0;    ///< x and y alike.
  int unit = 1;      ///< Pixels per radius unit; at least 1.
  float handle = 0;  ///< Distance of the view handle from the centre.

  static SectionGeometry Of(int width, int height);

  /// A ring point at `degrees` (already turned by the view) and `radius`.
  IPoint2 At(float degrees, float radius) const;
};

/// Radius and angle of a pixel about the centre. The angle is degrees on the screen, 0 to 360,
/// clockwise from +x; 0 at the centre itself.
struct Polar {
  float radius = 0;
  float degrees = 0;
};
Polar ToPolar(const SectionGeometry& view, IPoint2 point);

/// The profile view: the current link's half on the left, its child's on the right.
struct ProfileGeometry {
  int centreX = 0;
  int centreY = 0;
  int unit = 1;    ///< Pixels per radius unit up and down; at least 1.
  int left = 0;    ///< Where u = 0 of the current link lies.
  float half = 1;  ///< The width of one link.

  static ProfileGeometry Of(int width, int height);

  /// x of a place along the current link, or along its child.
  int X(float u, bool partner) const { return left + (partner ? Rnd(half) : 0) + Rnd(half * u); }
  /// Below the centre line for the lower radius, above it for the upper.
  int Y(float radius, bool lower) const {
    return lower ? centreY + Rnd(unit * radius) : centreY - Rnd(unit * radius);
  }
  bool InPartnerHalf(int x) const {
    return static_cast<float>(x) > static_cast<float>(left) + half;
  }
};

}  // namespace vantor::carnelle
