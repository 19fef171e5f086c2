// What the two views show, drawn off the screen and copied onto it.

#include <array>
#include <cmath>
#include <vector>

#include "skin/deform/links/link.h"
#include "skin/deform/math/angles.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/editor/editor_palette.h"
#include "skin/editor/view_rules.h"

namespace vantor::carnelle {
namespace {

namespace p = palette;

// Draws the section view and the profile view into off-screen surfaces and copies them to the
// screen. The background methods also compute sectionGeometry and profileGeometry from the canvas
// size; the content methods place their points with these, so a background has to be drawn before
// content of that size. Section angles become screen directions by adding viewAngle, while the
// profile goes the other way and looks radii up at a fixed direction less viewAngle. Feedback of a
// drag is combined by exclusive or and taken out again after the copy.
constexpr int kQuarters = 4;
constexpr float kQuarterTurn = 90.0f;
constexpr int kSpokes = 36;
constexpr float kSpokeDegrees = 10.0f;
constexpr int kOuterInset = 6;
constexpr double kCentreMarkerShare = 0.075;
constexpr int kProfileSamples = 30;
constexpr int kTicks = 22;
constexpr double kArrowTipShare = 0.45;
constexpr float kDiameterReach = 2.75f;
constexpr float kMuscleTieRadius = 2.8f;
constexpr float kTiedMuscleScale = 2.5f;
constexpr int kKeyMarker = 2;
constexpr int kMuscleMarker = 3;

/// A white square with a black edge for a selected point, a black cross for another.
void PointMarker(Canvas& canvas, IPoint2 at, bool selected, int reach) {
  if (selected) {
    canvas.Rectangle({at.x - reach, at.y - reach, at.x + reach + 1, at.y + reach + 1},
                     p::kBlackEdge, p::kMarkerFill);
  } else {
    canvas.Line({at.x - reach - 1, at.y}, {at.x + reach, at.y}, p::kPointCross);
    canvas.Line({at.x, at.y - reach - 1}, {at.x, at.y + reach}, p::kPointCross);
  }
}

/// The frame that makes a view look sunk into the window.
void SunkenFrame(Canvas& canvas, int across, int down) {
  // Takes four corners, clockwise from the top left. The first pen draws the top and left edges,
  // the second the right and bottom ones; dark above and light below is what looks sunken.
  const auto path = [&](std::initializer_list<IPoint2> corners, const Pen& first,
                        const Pen& second) {
    const std::vector<IPoint2> points(corners);
    canvas.Line(points[0], points[1], first);
    canvas.Line(points[1], points[2], second);
    canvas.Line(points[2], points[3], second);
    canvas.Line(points[3], points[0], first);
  };
  path({{1, 1}, {across + 1, 1}, {across + 1, down + 1}, {1, down + 1}}, p::kDarkEdge,
       p::kLightEdge);
  path({{2, 2}, {across, 2}, {across, down}, {2, down}}, p::kBlackEdge, p::kThinGrid);
}

}  // namespace

void CrossSectionEditor::DrawSectionBackground(Canvas& canvas) {
  const Rect bounds = canvas.Bounds();
  const int W = bounds.Width();
  const int H = bounds.Height();
  sectionGeometry = SectionGeometry::Of(W, H);
  const SectionGeometry& g = sectionGeometry;
  // One value serves both axes, so this view is taken to be square.
  const IPoint2 centre{g.centre, g.centre};
  canvas.Rectangle(bounds, p::kBackgroundEdge, p::kBackground);
  canvas.Line({g.centre, g.centre + (g.centre - 2)}, {g.centre, g.centre - (g.centre - 2)},
              p::kProfilePlane);
  const Rect outer{kOuterInset, kOuterInset, W - kOuterInset, W - kOuterInset};
  for (int k = 0; k < kQuarters; ++k) {
    // Each pie ends at theta: for a view angle of 30 they span -60 to 30, 30 to 120, 120 to 210
    // and 210 to 300. Together they close the circle, and their straight sides are the quarter
    // lines.
    const float theta = viewAngle + k * kQuarterTurn;
    canvas.Pie(outer, theta - kQuarterTurn, theta, p::kGrid, p::kBackground);
  }
  for (int k = 0; k < kSpokes; ++k) {
    const float theta = viewAngle + k * kSpokeDegrees;
    canvas.Pie(outer, theta - kSpokeDegrees, theta, p::kThinGrid, p::kBackground);
  }
  // With H = 300 the inner circle lies in the square from 100 to 200. Its pies are filled with the
  // background and come after the spokes, so they cover the spokes there and leave the quarter
  // lines.
  const int third = Rnd(H / 3.0);
  const Rect inner{third, third, 2 * third, 2 * third};
  for (int k = 0; k < kQuarters; ++k) {
    const float theta = viewAngle + k * kQuarterTurn;
    canvas.Pie(inner, theta - kQuarterTurn, theta, p::kGrid, p::kBackground);
  }
  canvas.Ellipse(inner, p::kGrid, kNoBrush);

  const float marker = static_cast<float>(Rnd(kCentreMarkerShare * H));
  std::array<IPoint2, kQuarters> corner;
  for (int k = 0; k < kQuarters; ++k) {
    const auto [sine, cosine] = SinCosDegrees(viewAngle + k * kQuarterTurn);
    corner[k] = {Rnd(g.centre + marker * cosine), Rnd(g.centre + marker * sine)};
  }
  // The corners stand a quarter turn apart around the centre. The two triangles share the quarter
  // between corners 1 and 2, which shows the light shade because that one is painted second; the
  // quarter between corners 3 and 0 stays open.
  canvas.Polygon(std::array{corner[1], corner[2], corner[3]}, p::kDarkEdge, p::kDarkShade);
  canvas.Polygon(std::array{corner[0], corner[1], corner[2]}, p::kThinGrid, p::kLightShade);
  canvas.Ellipse(outer, p::kGrid, kNoBrush);

  // The angle is unchanged; the call comes after sectionGeometry is renewed and before viewHandle
  // serves as the end of the line.
  SetViewAngle(viewAngle);
  canvas.Line(centre, viewHandle, p::kViewAngleLine);
  SunkenFrame(canvas, W - 2, W - 2);
}

namespace {

/// A closed ring of `n` points, each at `radiusAt(its angle on the section)`.
template <typename RadiusAt>
void Ring(Canvas& canvas, const SectionGeometry& g, float view, int n, const RadiusAt& radiusAt,
          const Pen& pen) {
  if (n <= 0) return;
  std::vector<IPoint2> points;
  for (int i = 0; i < n; ++i) {
    const float degrees = RingAngle(i, n);
    // The radius is asked for at the section's own angle and the view angle is added just for
    // placing, so turning the view turns the picture and leaves the shape alone.
    points.push_back(g.At(degrees + view, radiusAt(degrees)));
  }
  canvas.Polygon(points, pen, kNoBrush);
}

/// A section's own ring, through each of its points; its markers lie on it.
void OwnRing(Canvas& canvas, const SectionGeometry& g, float view, const CrossSection& section,
             const Pen& pen) {
  const int n = section.PointCount();
  if (n <= 0) return;
  std::vector<IPoint2> points;
  points.reserve(n);
  // Radii are taken by point index, not looked up by angle, so the corners fall on the section's
  // own points.
  for (int i = 0; i < n; ++i) points.push_back(g.At(RingAngle(i, n) + view, section.Radius(i)));
  canvas.Polygon(points, pen, kNoBrush);
}

}  // namespace

void CrossSectionEditor::DrawSectionContent(Canvas& canvas) const {
  if (IsMuscleMode()) return DrawMuscleSection(canvas);
  DrawLinkRing(canvas);
  for (const bool partner : {false, true}) {
    const CrossSectionList* list = partner ? PartnerList() : LinkList();
    if (!list) continue;
    const BitArray& rows = partner ? partnerSections : linkSections;
    for (int row = 0; row < rows.Size(); ++row) {
      for (int group = 0; group < groups.Size() && rows[row]; ++group) {
        // The flags are kept apart from the lists, and groups may differ in length, so both group
        // and row are checked against the list at hand.
        if (!groups[group] || group >= std::ssize(list->groups)) continue;
        const std::vector<CrossSection>& sections = list->groups[group].sections;
        if (row < std::ssize(sections)) DrawSectionRing(canvas, sections[row]);
      }
    }
  }
  DrawCurrentSection(canvas);
  if (currentTool == kDiameterDrawing) DrawDiameterLine(canvas);
}

void CrossSectionEditor::DrawLinkRing(Canvas& canvas) const {
  const CrossSection* current = CurrentSection();
  const Link* link = PlaceOf(currentIndex).partner ? PartnerPtr() : CurrentLinkPtr();
  if (!current || !link) return;
  const int n = current->PointCount();
  std::vector<IPoint2> points;
  for (int i = 0; i < n; ++i) {
    // The link's radius is looked up at the section's position along the link, with a scale of 1.
    // Lookup and placing use different angles; the placing matches OwnRing, so corner i here lies
    // in the same direction as point i of the section.
    const float radius = link->RadiusAt(Query(1.0f, PointLookupAngle(i, n), current->position));
    points.push_back(sectionGeometry.At(RingAngle(i, n) + viewAngle, radius));
  }
  if (n > 0) canvas.Polygon(points, p::kLinkRadius, kNoBrush);
}

void CrossSectionEditor::DrawSectionRing(Canvas& canvas, const CrossSection& section) const {
  OwnRing(canvas, sectionGeometry, viewAngle, section, p::kShownSection);
}

void CrossSectionEditor::DrawCurrentSection(Canvas& canvas) const {
  const CrossSection* current = CurrentSection();
  if (!current) return;
  OwnRing(canvas, sectionGeometry, viewAngle, *current, p::kCurrent);
  for (int i = 0; i < current->PointCount(); ++i) {
    // Points between keys get no marker. `points` is sized to the section's full point count, keys
    // or not, so i indexes it directly.
    if (current->IsKey(i)) PointMarker(canvas, SectionPointPixel(i), points[i], kKeyMarker);
  }
}

void CrossSectionEditor::DrawDiameterLine(Canvas& canvas) const {
  const SectionGeometry& g = sectionGeometry;
  const float dx = static_cast<float>(diameterPoint.x - g.centre);
  const float dy = static_cast<float>(diameterPoint.y - g.centre);
  const float length = std::sqrt(dx * dx + dy * dy);
  // A pointer exactly on the centre gives no direction and would divide by zero below.
  if (length == 0.0f) return;
  // Stretches the offset so that both ends lie 2.75 units from the centre. With an offset of (30,
  // 40), a length of 50 and a unit of 20 the factor is 1.1, and the ends are (33, 44) away on
  // either side.
  const float reach = kDiameterReach * static_cast<float>(g.unit) / length;
  canvas.Line({Rnd(g.centre - dx * reach), Rnd(g.centre - dy * reach)},
              {Rnd(g.centre + dx * reach), Rnd(g.centre + dy * reach)}, p::kDiameterLine);
}

void CrossSectionEditor::DrawMuscleSection(Canvas& canvas) const {
  const SectionGeometry& g = sectionGeometry;
  const MuscleSection* section = CurrentMuscleSection();
  const Link* link = CurrentMuscleLink() > 0 ? Skin().LinkAt(CurrentMuscleLink()) : nullptr;
  if (!section || !link) return;
  const auto radius = [&](float degrees) {
    return link->RadiusAt(Query(kMuscleRingScale, degrees, section->position));
  };
  Ring(canvas, g, viewAngle, section->Samples(), radius, p::kMuscleSection);
  for (int i = 0; i < section->TargetCount(); ++i) {
    const MuscleTarget& target = section->targets[i];
    const float degrees = target.attach[0].angle;
    const IPoint2 at = g.At(degrees + viewAngle, radius(degrees));
    // The tie line tells two kinds of target apart: one on a single link is joined to the centre,
    // one that spans two links to a point at radius 2.8 in its own direction.
    const IPoint2 tie = target.SpansTwoLinks() ? g.At(degrees + viewAngle, kMuscleTieRadius)
                                               : IPoint2{g.centre, g.centre};
    canvas.Line(at, tie, p::kMuscleSection);
    PointMarker(canvas, at, points[i], kMuscleMarker);
  }
}

void CrossSectionEditor::DrawProfileBackground(Canvas& canvas) {
  const Rect bounds = canvas.Bounds();
  const int W = bounds.Width();
  const int H = bounds.Height();
  profileGeometry = ProfileGeometry::Of(W, H);
  const int cx = profileGeometry.centreX;
  const int cy = profileGeometry.centreY;
  const int third = Rnd(H / 3.0);
  // Side margin and half thickness of the wedges: with W = 400, m is 18 and t is 11, since 11.5 is
  // cut down.
  const int m = Rnd(0.045 * W);
  const int t = static_cast<int>(0.5 * m + 2.5);
  canvas.Rectangle(bounds, p::kBackgroundEdge, p::kBackground);
  canvas.Line({m, cy}, {W - m, cy}, p::kGrid);
  canvas.Line({m, third}, {W - m, third}, p::kGrid);
  canvas.Line({m, 2 * third}, {W - m, 2 * third}, p::kGrid);
  canvas.Line({m, third}, {m, 2 * third}, p::kGrid);
  canvas.Line({W - m, third}, {W - m, 2 * third}, p::kGrid);
  canvas.Line({cx, 2}, {cx, H - 2}, p::kCentreLine);
  const IPoint2 joint{cx, cy};
  canvas.Polygon(std::array{IPoint2{m, cy - t}, IPoint2{m, cy}, joint}, p::kThinGrid,
                 p::kLightShade);
  canvas.Polygon(std::array{IPoint2{m, cy}, IPoint2{m, cy + t}, joint}, p::kDarkEdge,
                 p::kDarkShade);
  // Doubling the rounded share puts the tip at about nine tenths of the width: with W = 400 it is
  // at 2 * 180 = 360.
  const IPoint2 tip{2 * Rnd(kArrowTipShare * W), cy};
  canvas.Polygon(std::array{IPoint2{cx, cy - t}, IPoint2{cx - t, cy}, tip}, p::kThinGrid,
                 p::kLightShade);
  canvas.Polygon(std::array{IPoint2{cx - t, cy}, IPoint2{cx, cy + t}, tip}, p::kDarkEdge,
                 p::kDarkShade);
  // Starts at 1 and stops before kTicks, so no tick falls on the view's edges: with W = 440 they
  // stand at 20, 40 and so on up to 420. The middle third is left free for the profile's axis.
  for (int k = 1; k < kTicks; ++k) {
    const int x = Rnd(static_cast<double>(W) * k / kTicks);
    canvas.Line({x, 2}, {x, third}, p::kThinGrid);
    canvas.Line({x, 2 * third}, {x, H - 2}, p::kThinGrid);
  }
  SunkenFrame(canvas, W - 2, H - 2);
}

namespace {

/// The lower and upper lines of a profile, `radiusAt(angle, u)` at the two angles of the view.
template <typename RadiusAt>
void ProfileLines(Canvas& canvas, const ProfileGeometry& g, float view, bool partner,
                  const RadiusAt& radiusAt, const Pen& pen) {
  for (const bool lower : {true, false}) {
    std::vector<IPoint2> line;
    for (int k = 0; k <= kProfileSamples; ++k) {
      const float u = static_cast<float>(k) / kProfileSamples;
      // The section view draws a section angle a at a + view. What lies in the fixed lower or
      // upper direction is therefore the section angle less the view, and turning the view shows
      // the profile from another side.
      const float degrees = (lower ? kBelowAngle : kAboveAngle) - view;
      line.push_back({g.X(u, partner), g.Y(radiusAt(degrees, u), lower)});
    }
    canvas.Polyline(line, pen);
  }
}

/// A vertical line at u between a lower and an upper radius.
void SectionMarker(Canvas& canvas, const ProfileGeometry& g, bool partner, float u, float lower,
                   float upper, const Pen& pen) {
  const int x = g.X(u, partner);
  canvas.Line({x, g.Y(lower, true)}, {x, g.Y(upper, false)}, pen);
}

}  // namespace

void CrossSectionEditor::DrawProfileContent(Canvas& canvas) const {
  for (const bool partner : {false, true}) {
    const CrossSectionList* list = partner ? PartnerList() : LinkList();
    if (!list || list->Empty()) continue;
    DrawLinkProfile(canvas, partner);
    if (IsMuscleMode()) {
      DrawMuscleProfile(canvas, partner);
      continue;
    }
    for (int group = 0; group < groups.Size(); ++group) {
      if (groups[group] && group != currentGroup) DrawGroupProfile(canvas, group, partner);
    }
    // The loop leaves the current group out so that its lines come last, over those of the other
    // flagged groups.
    if (groups[currentGroup]) DrawGroupProfile(canvas, currentGroup, partner);
  }
  // Comes after the profiles of both links, so the marker lies over their lines.
  if (!IsMuscleMode()) DrawCurrentSectionMarker(canvas);
}

void CrossSectionEditor::DrawLinkProfile(Canvas& canvas, bool partner) const {
  const Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
  if (!link) return;
  ProfileLines(
      canvas, profileGeometry, viewAngle, partner,
      [&](float degrees, float u) { return link->RadiusAt(Query(1.0f, degrees, u)); },
      p::kLinkRadius);
}

void CrossSectionEditor::DrawGroupProfile(Canvas& canvas, int group, bool partner) const {
  const Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
  const CrossSectionList* list = partner ? PartnerList() : LinkList();
  if (!link || !list || group >= std::ssize(list->groups)) return;
  const SectionListIndex which = partner ? kSecondList : kFirstList;
  ProfileLines(
      canvas, profileGeometry, viewAngle, partner,
      [&](float degrees, float u) {
        return link->GroupRadiusAt(Query(1.0f, degrees, u), which, group);
      },
      group == currentGroup ? p::kCurrent : p::kLightEdge);
  const BitArray& rows = partner ? partnerSections : linkSections;
  const Link* current = CurrentLinkPtr();
  // The current link's flag drops row 0 from both lists, and the child's own flag drops the
  // child's last row. With both set, 4 sections of the child leave markers for rows 1 and 2; a
  // list too short for that gives none.
  const bool skipFirst = current && current->continuous;
  const bool skipLast = partner && link->continuous;
  const std::vector<CrossSection>& sections = list->groups[group].sections;
  const int count = static_cast<int>(sections.size());
  for (int row = skipFirst ? 1 : 0; row < count - (skipLast ? 1 : 0); ++row) {
    const CrossSection& section = sections[row];
    SectionMarker(canvas, profileGeometry, partner, section.position,
                  OwnRadius(section, kBelowAngle - viewAngle),
                  OwnRadius(section, kAboveAngle - viewAngle),
                  rows[row] ? p::kShownSection : p::kLightEdge);
  }
}

void CrossSectionEditor::DrawMuscleProfile(Canvas& canvas, bool partner) const {
  const Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
  if (!link) return;
  // Continues the numbering of PlaceOf: with 3 muscle sections on the link, the child's i = 1 is
  // compared as index 4.
  const int first = partner ? SectionCount(false) : 0;
  const std::vector<MuscleSection>& sections = link->muscle.sections;
  for (int i = 0; i < std::ssize(sections); ++i) {
    const float u = sections[i].position;
    const float scale = sections[i].SpansTwoLinks() ? kTiedMuscleScale : kMuscleRingScale;
    SectionMarker(canvas, profileGeometry, partner, u,
                  link->RadiusAt(Query(scale, kBelowAngle - viewAngle, u)),
                  link->RadiusAt(Query(scale, kAboveAngle - viewAngle, u)),
                  first + i == currentIndex ? p::kCurrentMuscleMarker : p::kLightEdge);
  }
}

void CrossSectionEditor::DrawCurrentSectionMarker(Canvas& canvas) const {
  const CrossSection* section = CurrentSection();
  if (!section) return;
  SectionMarker(canvas, profileGeometry, PlaceOf(currentIndex).partner, section->position,
                OwnRadius(*section, kBelowAngle - viewAngle),
                OwnRadius(*section, kAboveAngle - viewAngle), p::kCurrentMarker);
}

void CrossSectionEditor::ClearOverlay(const PaneSurface& pane) const {
  if (!pane.Ready()) return;
  pane.overlay->Rectangle(pane.overlay->Bounds(), p::kOverlayClear, p::kMarkerFill);
  pane.XorOverlay();
}

void CrossSectionEditor::DrawRubberBand(const PaneSurface& pane) const {
  if (!pane.Ready()) return;
  pane.overlay->Rectangle(pane.overlay->Bounds(), p::kOverlayClear, p::kMarkerFill);
  const IPoint2 a = dragStart;
  const IPoint2 c = dragCurrent;
  // The start is repeated because a polyline does not close itself. The corners need no sorting,
  // so the drag may go in any direction. The band stays in the overlay until a paint at
  // Repaint::kOverlay shows it.
  pane.overlay->Polyline(std::array{a, IPoint2{a.x, c.y}, c, IPoint2{c.x, a.y}, a}, p::kRubberBand);
}

void CrossSectionEditor::PaintSection(Canvas& screen) {
  PaneSurface& pane = sectionPane;
  if (!pane.Ready()) return;
  switch (sectionRepaint) {
    case Repaint::kContent:
      DrawSectionContent(*pane.work);
      pane.work->CopyTo(screen);
      pane.BaseOntoWork();
      break;
    case Repaint::kOverlay:
      // The overlay is in `work` just for the copy; the second exclusive or restores the pixels.
      pane.XorOverlay();
      pane.work->CopyTo(screen);
      pane.XorOverlay();
      break;
    case Repaint::kEverything:
      DrawSectionBackground(*pane.base);
      DrawSectionContent(*pane.base);
      pane.base->CopyTo(screen);
      break;
  }
}

void CrossSectionEditor::PaintProfile(Canvas& screen) {
  PaneSurface& pane = profilePane;
  if (!pane.Ready()) return;
  if (profileRepaint == Repaint::kOverlay) {
    // The same pair of calls as in PaintSection, with the same need for an unchanged overlay
    // between them.
    pane.XorOverlay();
    pane.work->CopyTo(screen);
    pane.XorOverlay();
    return;
  }
  DrawProfileContent(*pane.work);
  pane.work->CopyTo(screen);
  pane.BaseOntoWork();
}

}  // namespace vantor::carnelle
