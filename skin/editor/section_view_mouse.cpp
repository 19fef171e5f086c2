// The mouse in the section view: keys of the current section, or points of the current muscle
// section, and the handle that turns the view.

#include <cmath>

#include "skin/deform/links/link.h"
#include "skin/deform/math/angles.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/editor/editor_cursors.h"
#include "skin/editor/view_rules.h"
#include "skin/undo/editor_restore.h"

namespace vantor::carnelle {
namespace {

// A square of three pixels to each side, not a circle, so a corner three across and three down
// still counts.
bool Near(IPoint2 a, IPoint2 b) {
  return std::abs(a.x - b.x) <= kPickReach && std::abs(a.y - b.y) <= kPickReach;
}

/// Edges included.
bool InBox(IPoint2 a, IPoint2 b, IPoint2 p) {
  // The corners may come in any order, as the mouse can be dragged in any direction.
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

}  // namespace

// Gives the angle on the ring rather than on the screen, by taking off the view's turn. It is not
// wrapped and may be negative.
Polar CrossSectionEditor::PointToPolar(IPoint2 point) const {
  Polar polar = ToPolar(sectionGeometry, point);
  polar.degrees -= viewAngle;
  const CrossSectionList* list = LinkList();
  if (!IsMuscleMode() && list && !list->Empty() && list->Row(0).PointCount() > 0) {
    // Half the spacing of the ring points, 11.25 degrees for 16 of them. It drops out of a drag,
    // which takes the difference of two such angles, and muscle angles go without it because they
    // are not tied to ring points.
    polar.degrees += kHalfTurn / static_cast<float>(list->Row(0).PointCount());
  }
  return polar;
}

IPoint2 CrossSectionEditor::SectionPointPixel(int point) const {
  const CrossSection* section = CurrentSection();
  if (!section) return {};
  return sectionGeometry.At(RingAngle(point, section->PointCount()) + viewAngle,
                            section->Radius(point));
}

// A muscle point stores an angle but no radius, so its place is worked out from the link's surface
// at the section's position, with the same scale as the pick in PickRingPoint.
IPoint2 CrossSectionEditor::MusclePointPixel(int point) const {
  const MuscleSection* section = CurrentMuscleSection();
  const Link* link = Skin().LinkAt(CurrentMuscleLink());
  if (!section || !link || point >= section->TargetCount()) return {};
  const float degrees = section->targets[point].attach[0].angle;
  return sectionGeometry.At(degrees + viewAngle,
                            link->RadiusAt(Query(kMuscleRingScale, degrees, section->position)));
}

bool CrossSectionEditor::HitViewHandle(IPoint2 point) const { return Near(point, viewHandle); }

// Where several points lie within reach, the lowest index wins.
std::optional<int> CrossSectionEditor::PickKeyPoint(IPoint2 point) const {
  if (IsMuscleMode()) {
    const MuscleSection* section = CurrentMuscleSection();
    for (int i = 0; section && i < section->TargetCount(); ++i)
      if (Near(point, MusclePointPixel(i))) return i;
    return {};
  }
  const CrossSection* section = CurrentSection();
  for (int i = 0; section && i < section->PointCount(); ++i)
    if (section->IsKey(i) && Near(point, SectionPointPixel(i))) return i;
  return {};
}

// Finds a place where a key could be made, which MakeKeyAtPoint then takes. On a ring these are
// the points that are not keys yet.
std::optional<int> CrossSectionEditor::PickRingPoint(IPoint2 point) const {
  if (IsMuscleMode()) {
    const MuscleSection* section = CurrentMuscleSection();
    const Link* link = Skin().LinkAt(CurrentMuscleLink());
    if (!section || !link) return {};
    for (int i = 0; i < section->Samples(); ++i) {
      // In muscle mode the index counts evenly spaced samples, not targets. MakeKeyAtPoint turns
      // it back into the same angle with the same sample count.
      const float degrees = RingAngle(i, section->Samples());
      const float radius = link->RadiusAt(Query(kMuscleRingScale, degrees, section->position));
      if (Near(point, sectionGeometry.At(degrees + viewAngle, radius))) return i;
    }
    return {};
  }
  const CrossSection* section = CurrentSection();
  for (int i = 0; section && i < section->PointCount(); ++i)
    if (!section->IsKey(i) && Near(point, SectionPointPixel(i))) return i;
  return {};
}

// Returns the index of the new key for the caller to select. With no section it returns 0 too, so
// callers check for a section first.
int CrossSectionEditor::AddKeyAtMouse(IPoint2 point) {
  const Polar polar = PointToPolar(point);
  if (IsMuscleMode()) {
    MuscleSection* section = CurrentMuscleSection();
    if (!section) return 0;
    section->AddPoint(CurrentMuscleLink(), WrapOnce(polar.degrees));
    // The new target is index 0, so a bit goes in at the front to keep the older targets matched
    // with their selection.
    points.Insert(0, false);
    return 0;
  }
  CrossSection* section = CurrentSection();
  if (!section || section->PointCount() == 0) return 0;
  section->SetKeyAtAngle(polar.degrees, polar.radius);
  // Uses the same angle as the call above, so that the index names the key just set.
  return RingIndex(polar.degrees, section->PointCount());
}

int CrossSectionEditor::MakeKeyAtPoint(int point) {
  if (IsMuscleMode()) {
    MuscleSection* section = CurrentMuscleSection();
    if (!section || section->Samples() == 0) return 0;
    section->AddPoint(CurrentMuscleLink(), RingAngle(point, section->Samples()));
    points.Insert(0, false);
    return 0;
  }
  CrossSection* section = CurrentSection();
  if (!section) return point;
  // The point becomes a key at the radius it already has, so the ring does not jump there when the
  // drag begins.
  section->SetKey(point, section->Radius(point));
  section->InterpolateKeys();
  return point;
}

// Records what the drag is measured from. It must run after the pressed key has been made and
// selected, since it copies the ring and the selection as they stand.
void CrossSectionEditor::BeginPointDrag() {
  keyDrag.radialApplied = 0;
  const Polar start = PointToPolar(dragStart);
  keyDrag.startRadius = start.radius;
  keyDrag.startDegrees = start.degrees;
  if (IsMuscleMode()) {
    muscleStartAngles.clear();
    if (const MuscleSection* section = CurrentMuscleSection()) {
      for (const MuscleTarget& target : section->targets)
        muscleStartAngles.push_back(target.attach[0].angle);
    }
  } else if (const CrossSection* section = CurrentSection()) {
    keyDrag.start = *section;
  }
  // A copy is needed because TurnKeys rewrites `points` at each step, while the stored selection
  // goes on naming the places in the stored ring.
  keyDrag.selected = points;
}

// Works from the total movement since the press. Angles are set anew from the stored start each
// time, so small steps do not add up to an error.
void CrossSectionEditor::DragPoints() {
  const Polar now = PointToPolar(dragCurrent);
  const float dR = now.radius - keyDrag.startRadius;
  const float dA = now.degrees - keyDrag.startDegrees;
  if (IsMuscleMode()) {
    MuscleSection* section = CurrentMuscleSection();
    if (!section || (currentTool != kRotateTool && currentTool != kInsertKeyTool)) return;
    for (int i = 0; i < section->TargetCount() && i < std::ssize(muscleStartAngles); ++i) {
      // The sum is wrapped again: 350 degrees turned by 20 ends at 10.
      if (keyDrag.selected[i])
        section->targets[i].attach[0].angle = WrapOnce(muscleStartAngles[i] + dA);
    }
    return;
  }
  CrossSection* section = CurrentSection();
  // Relies on the order of the tool values: the tools that drag keys lie between these two.
  if (!section || currentTool < kRadialMoveTool || currentTool > kInsertKeyTool) return;
  // One pixel in radius units. At 100 pixels a unit it is 0.01, so a radial drag begins beyond
  // 0.04 and keys stop at 2.92.
  const float pixel = 1.0f / static_cast<float>(sectionGeometry.unit);
  if (currentTool == kRadialMoveTool) {
    // Changes the live ring in place, so `radialApplied` must carry over from one move to the
    // next.
    if (DragRadially(*section, points, dR, keyDrag.radialApplied, pixel))
      section->InterpolateKeys();
    return;
  }
  if (currentTool != kRotateTool) {
    // The radius goes into the stored ring, because TurnKeys rebuilds the section from there and
    // would lose a change made to the section itself. The result can be ignored, as the turn runs
    // either way.
    DragRadially(keyDrag.start, keyDrag.selected, dR, keyDrag.radialApplied, pixel);
  }
  TurnKeys(*section, points, keyDrag, dA);
}

void CrossSectionEditor::SelectPointsInRect(const MouseFlags& flags) {
  if (!flags.ctrl && !flags.alt) points.ClearAll();
  const int count = IsMuscleMode()
                        ? (CurrentMuscleSection() ? CurrentMuscleSection()->TargetCount() : 0)
                        : (CurrentSection() ? CurrentSection()->PointCount() : 0);
  // The count is 0 without a current section, so the loop body can use the section without testing
  // it again.
  for (int i = 0; i < count; ++i) {
    if (!IsMuscleMode() && !CurrentSection()->IsKey(i)) continue;
    const IPoint2 at = IsMuscleMode() ? MusclePointPixel(i) : SectionPointPixel(i);
    // Alt clears the points in the box; otherwise they are set, on top of the old selection if
    // ctrl kept it.
    if (InBox(dragStart, dragCurrent, at)) points.Set(i, !flags.alt);
  }
}

void CrossSectionEditor::BeginSectionRubberBand() {
  // Set before the pane is tested, so the box still selects at the release even if it could not be
  // drawn.
  drag = DragState::kRubberBand;
  if (!sectionPane.Ready()) return;
  DrawSectionContent(*sectionPane.work);
  ClearOverlay(sectionPane);
}

// The cursor's tool is passed in because it can differ from the current one: a key just inserted
// is dragged under the move cursor.
void CrossSectionEditor::BeginKeyDrag(int cursorTool) {
  SetEditorCursor(sectionView, CursorOfTool(cursorTool));
  drag = DragState::kPoints;
  BeginPointDrag();
}

// An unselected key is selected and dragged, and ctrl keeps the others with it. A plain press on a
// selected key drags the whole selection, while alt, or ctrl on a selected key, takes the key out
// and starts no drag.
void CrossSectionEditor::PressOnKey(IPoint2 point, const MouseFlags& flags) {
  const std::optional<int> hit = PickKeyPoint(point);
  if (!hit) return BeginSectionRubberBand();
  if (!flags.alt && !points[*hit]) {
    if (!flags.ctrl) points.ClearAll();
    points.Set(*hit);
    BeginKeyDrag(currentTool);
    Redraw(false);
  } else if (!flags.alt && !flags.ctrl) {
    BeginKeyDrag(currentTool);
  } else {
    points.Clear(*hit);
    SetEditorCursor(sectionView, EditorCursor::kSelect);
    drag = DragState::kNone;
    RedrawSection();
    RedrawPanel();
  }
}

void CrossSectionEditor::AddKeyAndSelect(IPoint2 point, const MouseFlags& flags) {
  // The key is added before the selection changes, because in muscle mode adding shifts the
  // selection bits by one.
  const int key = AddKeyAtMouse(point);
  if (!flags.ctrl && !flags.alt) points.ClearAll();
  if (!flags.alt) points.Set(key);
  Redraw(false);
}

void CrossSectionEditor::SectionViewMouseDown(IPoint2 point, const MouseFlags& flags) {
  dragStart = dragCurrent = point;
  // Comes before the test for a section and before an edit is held, so the view can be turned with
  // no section chosen.
  if (HitViewHandle(point)) {
    SetEditorCursor(sectionView, EditorCursor::kViewHandle);
    drag = DragState::kViewHandle;
    return;
  }
  if (IsMuscleMode() ? !CurrentMuscleSection() : !CurrentSection()) return;
  // Held before the tools change anything, with the restore type that fits what the mode edits.
  IsMuscleMode() ? HoldEdit<MusclePointRestore>() : HoldEdit<SectionPointRestore>();
  switch (currentTool) {
    case kRadialMoveTool:
    case kRotateTool:
    case kMoveTool:
    case kSelectTool:
      return PressOnKey(point, flags);
    case kInsertKeyTool:
      // Without shift this tool turns an existing ring point into a key and drags it on at once.
      // With shift it falls through and sets a key wherever the mouse is.
      if (!flags.shift) {
        const std::optional<int> hit = PickRingPoint(point);
        if (!hit) return BeginSectionRubberBand();
        const int key = MakeKeyAtPoint(*hit);
        if (!flags.ctrl && !flags.alt) points.ClearAll();
        if (flags.alt) return;
        points.Set(key);
        BeginKeyDrag(kMoveTool);
        Redraw(false);
        return;
      }
      [[fallthrough]];
    case kAddKeyTool:
      drag = DragState::kNone;
      SetEditorCursor(sectionView, CursorOfTool(currentTool));
      return AddKeyAndSelect(point, flags);
    case kDiameterTool:
      diameterPoint = point;
      drag = DragState::kNone;
      // This value marks a line being drawn while the button is down; the release sets the tool
      // back.
      currentTool = kDiameterDrawing;
      return;
    default:
      return;
  }
}

void CrossSectionEditor::SectionViewMouseMove(IPoint2 point, const MouseFlags& flags) {
  // Stored first, since the drag and the selection box read the mouse from here and not from the
  // argument.
  dragCurrent = point;
  if (!flags.left) {
    const auto elsewhere = [&] {
      SetEditorCursor(sectionView,
                      HitViewHandle(point) ? EditorCursor::kViewHandle : EditorCursor::kArrow);
    };
    if (currentTool == kAddKeyTool) {
      return HitViewHandle(point) ? SetEditorCursor(sectionView, EditorCursor::kViewHandle)
                                  : SetEditorCursor(sectionView, CursorOfTool(currentTool));
    }
    if (currentTool == kInsertKeyTool && (flags.shift || PickRingPoint(point)))
      return SetEditorCursor(sectionView, CursorOfTool(currentTool));
    if (const std::optional<int> key = PickKeyPoint(point)) {
      return SetEditorCursor(sectionView,
                             points[*key] ? CursorOfTool(currentTool) : EditorCursor::kSelect);
    }
    return elsewhere();
  }
  switch (drag) {
    case DragState::kNone:
      if (currentTool == kDiameterDrawing) {
        diameterPoint = point;
        RedrawSection();
      } else if (currentTool == kAddKeyTool || (currentTool == kInsertKeyTool && flags.shift)) {
        // Without this test AddKeyAtMouse would return 0 for a missing section and point 0 would
        // be selected.
        if (IsMuscleMode() ? !CurrentMuscleSection() : !CurrentSection()) return;
        AddKeyAndSelect(point, flags);
      } else if (MovedEnough(dragStart, point)) {
        SetEditorCursor(sectionView, EditorCursor::kArrow);
        BeginSectionRubberBand();
      }
      return;
    case DragState::kPoints:
      DragPoints();
      Redraw(false);
      return;
    case DragState::kRubberBand:
      DrawRubberBand(sectionPane);
      RedrawSection(Repaint::kOverlay);
      return;
    case DragState::kViewHandle:
      ViewAngleFromPoint(point);
      RedrawSection(Repaint::kEverything);
      // The profile is drawn again as well, since it shows the ring at 90 and 270 degrees less the
      // view angle.
      RedrawProfile(Repaint::kEverything);
      return;
  }
}

void CrossSectionEditor::SectionViewMouseUp(IPoint2 point, const MouseFlags& flags) {
  dragCurrent = point;
  if (drag == DragState::kRubberBand) {
    AcceptEdit(StringId::kPointEdit);
    SelectPointsInRect(flags);
  } else if (drag == DragState::kViewHandle) {
    ViewAngleFromPoint(point);
    // The background is drawn anew at the final angle before the base is copied onto the work
    // surface below.
    if (sectionPane.Ready()) DrawSectionBackground(*sectionPane.base);
  } else {
    // Accepts both values, as the press normally leaves the drawing one set.
    if (currentTool == kDiameterTool || currentTool == kDiameterDrawing) {
      diameterPoint = point;
      currentTool = kDiameterTool;
      Redraw(false);
    } else if (IsMuscleMode()) {
      // Both tools turn the selected targets; a target tied to a second link follows there too.
      if (currentTool == kRotateTool || currentTool == kInsertKeyTool) ResyncMusclePoints();
      Redraw(false);
    }
    drag = DragState::kNone;
    AcceptEdit(StringId::kPointEdit);
    // This branch ends here, as no box or handle has left anything to wipe off the work surface.
    InvalidateLinks();
    return;
  }
  // Shared by the box and the handle: the base goes back over the work surface before the views
  // are redrawn.
  sectionPane.BaseOntoWork();
  drag = DragState::kNone;
  RedrawSection();
  Redraw();
  InvalidateLinks();
}

}  // namespace vantor::carnelle
