// Flat drawing in pixels, for the track view and for a dialog's own pictures.
//
// A canvas has no current pen or brush: every call says how it is to be drawn, so there is nothing
// to select, restore or free. y runs down, and only text is antialiased.
#pragma once

#include <span>
#include <string_view>

#include "host/geom/color.h"
#include "host/geom/pixels.h"

namespace vantor {

class Surface;

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kWhite{255, 255, 255};

struct Pen {
  enum class Style { kSolid, kDotted, kNone };

  Color color;
  int width = 1;  ///< In pixels; 0 is the thinnest line that the screen can show.
  Style style = Style::kSolid;
};

struct Brush {
  enum class Style { kSolid, kNone };

  Color color;
  Style style = Style::kSolid;
  const Surface* pattern = nullptr;  ///< When set, it is tiled in place of `color`.
};

inline constexpr Pen kNoPen{kBlack, 0, Pen::Style::kNone};
inline constexpr Brush kNoBrush{kBlack, Brush::Style::kNone};

enum class Font {
  kLabel,  ///< Small: a line fits 13 pixels.
  kBold,   ///< Heavy: a line fits 14 pixels.
};

enum class BlitMode { kCopy, kXor };

class Canvas {
 public:
  virtual ~Canvas() = default;

  /// The whole canvas; its top left corner is (0, 0).
  virtual Rect Bounds() const = 0;

  virtual void Line(IPoint2 from, IPoint2 to, const Pen& pen) = 0;
  virtual void Polyline(std::span<const IPoint2> points, const Pen& pen) = 0;
  /// Closed; with `kNoBrush` it is a ring.
  virtual void Polygon(std::span<const IPoint2> points, const Pen& pen, const Brush& brush) = 0;
  /// The outline runs through the outermost pixels of `box`; so it does for the next two.
  virtual void Rectangle(const Rect& box, const Pen& pen, const Brush& brush) = 0;
  virtual void Ellipse(const Rect& box, const Pen& pen, const Brush& brush) = 0;
  /// The wedge of the ellipse in `box` between two angles: degrees from +x towards +y, which is
  /// clockwise on the screen.
  virtual void Pie(const Rect& box, float fromAngle, float toAngle, const Pen& pen,
                   const Brush& brush) = 0;

  /// One line of UTF-8 with no background.
  virtual void Text(IPoint2 topLeft, std::string_view text, Color color, Font font) = 0;
  /// The width and height that `Text` would cover.
  virtual IPoint2 TextExtent(std::string_view text, Font font) const = 0;

  /// Brings the pixels of `area` from `source` to the same place on this canvas.
  virtual void Blit(const Surface& source, const Rect& area, BlitMode mode) = 0;

  void Clear(Color color) { Rectangle(Bounds(), kNoPen, Brush{color}); }
};

/// A canvas off the screen, from `Toolkit::CreateSurface` or `ResourceLibrary::LoadBitmap`.
class Surface : public Canvas {
 public:
  /// Black outside the bounds.
  virtual Color PixelAt(IPoint2 point) const = 0;

  void CopyTo(Canvas& target) const { target.Blit(*this, Bounds(), BlitMode::kCopy); }
};

}  // namespace vantor
