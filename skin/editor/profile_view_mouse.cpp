// The mouse in the profile view: whole sections along the link, and keys set from the side.

#include <cmath>

#include "skin/deform/links/link.h"
#include "skin/deform/math/angles.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/editor/editor_cursors.h"
#include "skin/editor/section_drag.h"
#include "skin/undo/editor_restore.h"

namespace vantor::carnelle {
namespace {

constexpr int kPickReach = 3;
// Compared with > for x, while the y limit is compared with >=, so five pixels start a drag in
// either direction.
constexpr int kDragStartX = 4;
constexpr int kDragStartY = 5;
constexpr float kBelowAngle = 90.0f;
constexpr float kAboveAngle = 270.0f;
constexpr float kMuscleRingScale = 1.5f;

// The callers subtract the view angle from 90 or 270, which can go below zero (90 - 120 = -30),
// hence the wrap.
float OwnRadius(const CrossSection& section, float degrees) {
  return section.RadiusAtAngle(WrapOnce(degrees));
}

}  // namespace

// Returns one index over both lists: the link's rows come first, then the child's, offset by the
// link's section count. With 5 link sections, the child's row 2 is index 7, and PlaceOf takes such
// an index apart again. The link is tried first, so it wins where markers overlap.
std::optional<int> CrossSectionEditor::PickSectionMarker(IPoint2 point) const {
  const ProfileGeometry& g = profileGeometry;
  const float below = kBelowAngle - viewAngle;
  const float above = kAboveAngle - viewAngle;
  // A marker is a vertical line from the ring's upper edge to its lower one, at the angles that
  // the turned view shows there. Both ends count as hits.
  const auto hits = [&](bool partner, float u, float lower, float upper) {
    const int x = g.X(u, partner);
    return std::abs(point.x - x) <= kPickReach && point.y <= g.Y(lower, true) &&
           point.y >= g.Y(upper, false);
  };
  const int linkCount = SectionCount(false);
  for (const bool partner : {false, true}) {
    const Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
    if (!link) continue;
    const int offset = partner ? linkCount : 0;
    if (IsMuscleMode()) {
      const std::vector<MuscleSection>& sections = link->muscle.sections;
      for (int i = 0; i < std::ssize(sections); ++i) {
        const float u = sections[i].position;
        if (hits(partner, u, link->RadiusAt(Query(kMuscleRingScale, below, u)),
                 link->RadiusAt(Query(kMuscleRingScale, above, u))))
          return offset + i;
      }
      continue;
    }
    const CrossSectionList& list = link->sections[partner ? kSecondList : kFirstList];
    for (int group = 0; group < std::ssize(list.groups); ++group) {
      if (!groups[group]) continue;
      const std::vector<CrossSection>& sections = list.groups[group].sections;
      // The child's last row is left out, so a list of 5 offers rows 0 to 3 there but 0 to 4 on
      // the link. A continuous link also loses its row 0.
      const int last = static_cast<int>(sections.size()) - (partner ? 1 : 0);
      for (int row = link->continuous ? 1 : 0; row < last; ++row) {
        const CrossSection& section = sections[row];
        if (hits(partner, section.position, OwnRadius(section, below), OwnRadius(section, above)))
          return offset + row;
      }
    }
  }
  return {};
}

// Finds a section by its column alone, whatever the height, because the key tools take the height
// as the new radius. It may change `currentGroup`, even when the mouse merely hovers.
std::optional<int> CrossSectionEditor::PickSectionAtX(IPoint2 point) {
  if (!groups[currentGroup]) {
    // The current group is hidden, so the first shown group takes its place; -1 stays if none is
    // shown.
    currentGroup = -1;
    for (int g = 0; g < groups.Size() && currentGroup < 0; ++g)
      if (groups[g]) currentGroup = g;
  }
  if (currentGroup < 0) return {};
  const bool partner = profileGeometry.InPartnerHalf(point.x);
  const CrossSectionList* list = partner ? PartnerList() : LinkList();
  if (!list || currentGroup >= std::ssize(list->groups)) return {};
  const std::vector<CrossSection>& sections = list->groups[currentGroup].sections;
  const int last = static_cast<int>(sections.size()) - (partner ? 1 : 0);
  // Row 0 is never offered here, whether or not the link is continuous, unlike in
  // PickSectionMarker.
  for (int row = 1; row < last; ++row) {
    if (std::abs(point.x - profileGeometry.X(sections[row].position, partner)) <= kPickReach)
      return (partner ? SectionCount(false) : 0) + row;
  }
  return {};
}

// Writes to the current section, so the caller must first make the picked section current. The
// side of the centre line picks the angle, and the distance from it gives the radius: 100 pixels
// at 50 pixels a unit make 2.
void CrossSectionEditor::SetKeyFromProfile(IPoint2 point) {
  CrossSection* section = CurrentSection();
  const CrossSectionList* list = LinkList();
  if (!section || !list || list->Empty() || list->Row(0).PointCount() == 0) return;
  // Half the spacing between two ring points, 11.25 degrees for 16 points. PointToPolar adds the
  // same amount in the section view, so both views address ring points alike.
  const float half = kHalfTurn / static_cast<float>(list->Row(0).PointCount());
  const int yc = profileGeometry.centreY;
  const float unit = static_cast<float>(profileGeometry.unit);
  if (point.y > yc) {
    section->SetKeyAtAngle(half - viewAngle + kBelowAngle, static_cast<float>(point.y - yc) / unit);
  } else {
    section->SetKeyAtAngle(half - viewAngle + kAboveAngle, static_cast<float>(yc - point.y) / unit);
  }
}

// Moves the selected sections by what the mouse has travelled since the last call.
// `sectionDragApplied` holds the pixels already used, and zero there means that the drag has not
// begun.
void CrossSectionEditor::DragSections() {
  const int moved = dragCurrent.x - dragStart.x;
  if (sectionDragApplied == 0.0f && std::abs(moved) <= kDragStartX) return;
  // With `half` at 200, 30 pixels moved and 20 already applied, this is 10 / 200 = 0.05 of the
  // link.
  const float du = (static_cast<float>(moved) - sectionDragApplied) / profileGeometry.half;
  if (IsMuscleMode()) {
    if (LinkMuscle* muscle = LinkMuscleOf(false))
      MoveMuscleSections(muscle->sections, linkSections, du);
  } else {
    for (const bool partner : {false, true}) {
      CrossSectionList* list = partner ? PartnerList() : LinkList();
      if (!list) continue;
      for (int group = 0; group < std::ssize(list->groups); ++group) {
        if (groups[group]) MoveGroupSections(list->groups[group].sections, SectionsOf(partner), du);
      }
    }
  }
  // Stores the mouse's travel, not the distance the sections covered, which a neighbour may have
  // cut short.
  sectionDragApplied = static_cast<float>(moved);
  // Runs once both lists have moved, so that it sees their final positions.
  if (!IsMuscleMode()) NormalizeBoth();
}

// A plain drag replaces the selection, ctrl adds to it and alt takes away from it. Needs
// `dragCurrent` to be up to date, since the box spans from there to `dragStart`.
void CrossSectionEditor::SelectSectionsInRect(const MouseFlags& flags) {
  if (!flags.ctrl && !flags.alt) {
    linkSections.ClearAll();
    partnerSections.ClearAll();
  }
  const ProfileGeometry& g = profileGeometry;
  const Rect box = Rect::Spanning(dragStart, dragCurrent);
  const float below = kBelowAngle - viewAngle;
  const float above = kAboveAngle - viewAngle;
  const auto caught = [&](bool partner, float u, float lower, float upper) {
    const int x = g.X(u, partner);
    // Touching is enough: a marker counts when its column is in the box and its height overlaps
    // it, even if its ends stick out. The right and bottom edges are outside.
    return x >= box.left && x < box.right && g.Y(lower, true) >= box.top &&
           g.Y(upper, false) < box.bottom;
  };
  if (IsMuscleMode()) {
    const LinkMuscle* muscle = LinkMuscleOf(false);
    const Link* link = CurrentLinkPtr();
    for (int i = 0; muscle && link && i < std::ssize(muscle->sections); ++i) {
      const float u = muscle->sections[i].position;
      if (!caught(false, u, link->RadiusAt(Query(kMuscleRingScale, below, u)),
                  link->RadiusAt(Query(kMuscleRingScale, above, u))))
        continue;
      if (flags.alt) {
        linkSections.Clear(i);
        continue;
      }
      // At most one muscle section comes out of a box: the first one caught replaces the
      // selection, with ctrl too. Under alt the loop goes on and clears each one caught.
      linkSections.ClearAll();
      partnerSections.ClearAll();
      linkSections.Set(i);
      return;
    }
    return;
  }
  std::optional<SectionPlace> lastCaught;
  for (const bool partner : {false, true}) {
    const Link* link = partner ? PartnerPtr() : CurrentLinkPtr();
    if (!link) continue;
    const CrossSectionList& list = link->sections[partner ? kSecondList : kFirstList];
    // Counts the shown groups passed in this list, so it is still 0 in the first shown group, even
    // if hidden ones come before it.
    int ordinal = 0;
    for (int group = 0; group < std::ssize(list.groups); ++group) {
      if (!groups[group]) continue;
      const std::vector<CrossSection>& sections = list.groups[group].sections;
      const int last = static_cast<int>(sections.size()) - (partner ? 1 : 0);
      for (int row = link->continuous ? 1 : 0; row < last; ++row) {
        const CrossSection& section = sections[row];
        if (!caught(partner, section.position, OwnRadius(section, below),
                    OwnRadius(section, above)))
          continue;
        if (flags.alt) {
          SectionsOf(partner).Clear(row);
          continue;
        }
        // Sections of two groups at once cannot be told apart: the first group's last one wins.
        if (ordinal > 0) {
          // If the box covers rows 2 and 3 of two shown groups, the first group selects both, then
          // row 2 of the second group leads here and row 3 alone stays selected.
          linkSections.ClearAll();
          partnerSections.ClearAll();
          if (lastCaught) SectionsOf(lastCaught->partner).Set(lastCaught->row);
          return;
        }
        SectionsOf(partner).Set(row);
        lastCaught = SectionPlace{partner, row};
      }
      ++ordinal;
    }
  }
}

// Decides from the tool, the modifier keys and the marker under the mouse which drag follows. It
// leaves that in `drag`, which the move and release handlers act on.
void CrossSectionEditor::ProfileViewMouseDown(IPoint2 point, const MouseFlags& flags) {
  dragStart = dragCurrent = point;
  if (flags.right) {
    if (sectionDragApplied != 0.0f) {
      // `dragStart` and `dragCurrent` have just been set to the same point, so the movement is 0
      // and the step becomes minus what was applied. After a drag of 30 pixels the sections go
      // back by 30.
      DragSections();
      sectionDragApplied = 0;
      Redraw();
    }
    return;
  }
  // Comes before the first change to a section or the selection; the release closes the edit with
  // AcceptEdit.
  HoldEdit<SectionListRestore>();
  const auto choose = [&](int index) {
    IsMuscleMode() ? ChooseCurrentMuscleSection(index) : ChooseCurrentSection(index);
  };
  sectionDragApplied = 0;
  if (currentTool == kAddKeyTool || (currentTool == kInsertKeyTool && flags.shift)) {
    if (const std::optional<int> hit = PickSectionAtX(point)) {
      // Must come first, because SetKeyFromProfile writes to whichever section is current.
      SetCurrentSection(*hit);
      SetKeyFromProfile(point);
      SetEditorCursor(profileView, CursorOfTool(currentTool));
    }
    // With a key tool this state lets further moves go on setting keys, in whichever section the
    // mouse reaches.
    drag = DragState::kNone;
    Redraw(false);
    return;
  }
  const std::optional<int> hit = PickSectionMarker(point);
  if (!hit) {
    if (currentTool == kSectionInsertTool) {
      drag = DragState::kNone;
      if (!flags.ctrl && !flags.alt) {
        linkSections.ClearAll();
        partnerSections.ClearAll();
      }
      choose(InsertSectionAt(point, flags));
      RedrawSection();
      RedrawPanel();
      RedrawProfile();
    } else {
      drag = DragState::kRubberBand;
      if (profilePane.Ready()) {
        // Puts the content on the work surface and empties the overlay, so that the band can be
        // redrawn at each move without drawing the sections again.
        DrawProfileContent(*profilePane.work);
        ClearOverlay(profilePane);
      }
    }
    return;
  }
  const SectionPlace place = PlaceOf(*hit);
  // A reference to one of the two selections, so clearing both below also clears `rows`.
  BitArray& rows = SectionsOf(place.partner);
  EditorCursor cursor = EditorCursor::kSelect;
  drag = DragState::kNone;
  if (flags.alt) {
    rows.Clear(place.row);
    choose(-1);
  } else {
    if (rows[place.row]) {
      if (flags.ctrl) {
        rows.Clear(place.row);
        choose(-1);
      } else if (!flags.shift) {
        // The other selected sections stay selected, so that a press on one of them can drag them
        // together. With shift the current section does not change either.
        choose(*hit);
      }
    } else {
      if (!flags.ctrl) {
        linkSections.ClearAll();
        partnerSections.ClearAll();
      }
      rows.Set(place.row);
      choose(*hit);
    }
    // Tested after the selection has changed: a ctrl press that has just deselected the section
    // starts no drag.
    if (currentTool == kSectionMoveTool && rows[place.row]) {
      cursor = EditorCursor::kSectionMove;
      drag = DragState::kPoints;
    }
  }
  SetEditorCursor(profileView, cursor);
  Redraw();
}

void CrossSectionEditor::ProfileViewMouseMove(IPoint2 point, const MouseFlags& flags) {
  dragCurrent = point;
  const bool keyTool = currentTool == kAddKeyTool || (currentTool == kInsertKeyTool && flags.shift);
  if (!flags.left) {
    if (keyTool) {
      // Hovering runs the same pick as a press would, so the cursor shows beforehand whether a key
      // can be set here.
      SetEditorCursor(profileView,
                      PickSectionAtX(point) ? CursorOfTool(currentTool) : EditorCursor::kArrow);
    } else if (currentTool == kSectionInsertTool) {
      SetEditorCursor(profileView,
                      PickSectionMarker(point) ? EditorCursor::kSelect : CursorOfTool(currentTool));
    } else if (const std::optional<int> hit = PickSectionMarker(point)) {
      const SectionPlace place = PlaceOf(*hit);
      SetEditorCursor(profileView,
                      currentTool == kSectionMoveTool && SectionsOf(place.partner)[place.row]
                          ? EditorCursor::kSectionMove
                          : EditorCursor::kSelect);
    } else {
      SetEditorCursor(profileView, EditorCursor::kArrow);
    }
    return;
  }
  switch (drag) {
    case DragState::kNone:
      // Reached after a press that started no drag. Key tools set a key at each move, while other
      // tools turn to a selection box once the mouse has gone five pixels.
      if (keyTool) {
        if (const std::optional<int> hit = PickSectionAtX(point)) {
          SetCurrentSection(*hit);
          SetKeyFromProfile(point);
          RedrawProfile();
        }
      } else if (std::abs(point.x - dragStart.x) > kDragStartX ||
                 std::abs(point.y - dragStart.y) >= kDragStartY) {
        drag = DragState::kRubberBand;
        if (profilePane.Ready()) {
          DrawProfileContent(*profilePane.work);
          ClearOverlay(profilePane);
        }
      }
      return;
    case DragState::kPoints:
      // Can be called from the first move on, since it ignores travel of up to four pixels itself.
      DragSections();
      RedrawProfile();
      return;
    case DragState::kRubberBand:
      DrawRubberBand(profilePane);
      RedrawProfile(Repaint::kOverlay);
      return;
    // The handle belongs to the section view, so there is nothing to move here.
    case DragState::kViewHandle:
      return;
  }
}

void CrossSectionEditor::ProfileViewMouseUp(IPoint2 point, const MouseFlags& flags) {
  dragCurrent = point;
  if (drag == DragState::kRubberBand) {
    // Uses the end point stored above, and must run before `drag` is reset and the current section
    // is dropped by choosing -1.
    SelectSectionsInRect(flags);
    profilePane.BaseOntoWork();
    drag = DragState::kNone;
    IsMuscleMode() ? ChooseCurrentMuscleSection(-1) : ChooseCurrentSection(-1);
    RedrawProfile();
  } else {
    // Left until the release, so the moves in between change just the positions.
    if (IsMuscleMode() && currentTool == kSectionMoveTool) ResyncMuscleSections();
    drag = DragState::kNone;
  }
  Redraw();
  // Reached from both branches, so the edit held at the press is closed after a box, a drag or a
  // plain click.
  AcceptEdit(StringId::kPointEdit);
  InvalidateLinks();
}

}  // namespace vantor::carnelle
