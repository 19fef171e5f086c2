// What the editor adds to the viewports: the edited sections and profiles, drawn on the skin's own
// fitted shape so that they lie on its surface.

#include "host/geom/color.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/link_tree.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {
namespace {

constexpr Color kRingColor = Color::FromUnit(0.0f, 0.5f, 0.0f);
constexpr Color kSelectedColor = Color::FromUnit(0.75f, 0.0f, 0.0f);
constexpr Color kProfileColor = Color::FromUnit(1.0f, 1.0f, 0.0f);
constexpr Color kMuscleColor = Color::FromUnit(0.5f, 0.0f, 0.5f);
constexpr Color kCurrentColor = Color::FromUnit(1.0f, 0.0f, 0.0f);

constexpr float kRingScale = 1.25f;
constexpr float kOuterProfileScale = 1.3f;
constexpr float kInnerProfileScale = 1.2f;
// Slightly more than kRingScale, so that the current section's ring stays apart from the green
// one, which a first or last row gets even when it is the current one.
constexpr float kCurrentScale = 1.26f;
constexpr float kBelowAngle = 90.0f;
constexpr float kAboveAngle = 270.0f;

}  // namespace

// Draws in two steps: first the rings and profiles of the current link and its partner, then the
// one section being edited, in its own colour. Every radius comes from `workingPair`, so the pair
// must have been fitted to these links beforehand. Without a tree nothing is drawn.
void CrossSectionEditor::DrawViewportOverlay(GraphicsWindow& window, LinkDrawCallback& drawer) {
  musc* tree = Skin().linkTree.get();
  if (!tree) return;
  for (const bool partner : {false, true}) {
    Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
    if (!link || !link->parent) continue;
    // RadiusAt is told the list by the captured `partner`; `selector` records the same choice for
    // the time of the drawing.
    workingPair.selector = partner;
    const RadiusRule rule = [this, partner](const VertexAttachment& query) {
      return workingPair.RadiusAt(query, partner);
    };
    const CrossSectionList& list = link->sections[kFirstList];
    // An empty list leaves `rows` null; the end rings are then drawn without a section, and the
    // loop over selected rows does not run.
    const std::vector<CrossSection>* rows = list.Empty() ? nullptr : &list.groups.front().sections;
    Flags<ProfileEnd> ends;
    drawer.SetLineColor(kRingColor);
    if (!partner) {
      link->DrawSection(drawer, rows ? &rows->front() : nullptr, rule, kRingScale);
      ends.Set(ProfileEnd::kFromStart);
      // With a partner, the ring at the joint is left out here, and the partner's pass adds only
      // the far one. The two links then read as one piece, with `ends` naming the outer end of
      // each.
      if (!PartnerPtr()) {
        link->DrawSection(drawer, rows ? &rows->back() : nullptr, rule, kRingScale);
        ends.Set(ProfileEnd::kToEnd);
      }
    } else {
      link->DrawSection(drawer, rows ? &rows->back() : nullptr, rule, kRingScale);
      ends.Set(ProfileEnd::kToEnd);
    }
    drawer.SetLineColor(kSelectedColor);
    const BitArray& selected = partner ? partnerSections : linkSections;
    // The partner's last row already has its green ring and is left out. With six rows each, the
    // current link tests rows 1 to 5 and the partner rows 1 to 4.
    const int last = rows ? static_cast<int>(rows->size()) - (partner ? 1 : 0) : 0;
    // A current section on the other link gives -1, which no row equals.
    const int currentRow =
        PlaceOf(currentIndex).partner == partner ? PlaceOf(currentIndex).row : -1;
    for (int row = 1; row < last; ++row) {
      if (selected[row] && row != currentRow)
        link->DrawSection(drawer, &(*rows)[row], rule, kRingScale);
    }
    drawer.SetLineColor(kProfileColor);
    link->DrawProfile(drawer, 0.0f, rule, kOuterProfileScale, ends);
    link->DrawProfile(drawer, 0.0f, rule, kInnerProfileScale, ends);
    drawer.SetLineColor(kRingColor);
    // Subtracting the view's turn keeps these lines at what the section view shows straight below
    // and above: turned by 30, they run at 60 and 240.
    link->DrawProfile(drawer, kBelowAngle - viewAngle, rule, kRingScale, {});
    link->DrawProfile(drawer, kAboveAngle - viewAngle, rule, kRingScale, {});
  }
  if (IsMuscleMode()) {
    MuscleSection* section = CurrentMuscleSection();
    Link* link = Skin().LinkAt(CurrentMuscleLink());
    if (section && link) {
      drawer.SetLineColor(kMuscleColor);
      link->DrawMuscleSection(drawer, *section);
      link->DrawMusclePoints(window, drawer, *section, tree->table, points);
    }
  } else if (const CrossSection* section = CurrentSection()) {
    const SectionPlace place = PlaceOf(currentIndex);
    Link* link = place.partner ? PartnerPtr() : CurrentLinkPtr();
    if (link) {
      workingPair.selector = place.partner;
      const RadiusRule rule = [this, partner = place.partner](const VertexAttachment& query) {
        return workingPair.RadiusAt(query, partner);
      };
      const CrossSectionList& first = link->sections[kFirstList];
      // For the partner the ring comes from its first list if that has such a row, while the
      // points below are always those of the edited section itself.
      const CrossSection* ring =
          place.partner && place.row < first.CountFirstGroup() ? &first.Row(place.row) : section;
      drawer.SetLineColor(kCurrentColor);
      link->DrawSection(drawer, ring, rule, kCurrentScale);
      link->DrawSectionPoints(window, *section, rule, points, kCurrentScale);
    }
  }
  // Both outlines are added even for a link that was skipped above for having no parent.
  for (const Link* link :
       {static_cast<const Link*>(CurrentLinkPtr()), static_cast<const Link*>(PartnerPtr())})
    if (link) tree->box += link->outlineBox;
}

}  // namespace vantor::carnelle
