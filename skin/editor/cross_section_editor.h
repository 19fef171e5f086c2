// The cross-section editor: a floating window in which the sections and muscles of one link and of
// its first child are shaped with the mouse.
//
// The window shows a section seen along the link on the left and the profile of the two links from
// the side beside it (or above it, in a tall window), with the tool bars at the top and a column of
// panels on the right. It edits the link's first section list and the child's second one, which
// together describe the joint between them; in muscle mode it edits the two links' muscle sections.
//
// The editor keeps indices, never pointers, into the link tree: the tree may be replaced, and its
// sections moved, by undo or by the pages at any time. What an index no longer names is skipped.

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/geom/bit_array.h"
#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "skin/deform/attach/vertex_attachment.h"
#include "skin/editor/editor_layout.h"
#include "skin/editor/key_drag.h"
#include "skin/editor/working_pair.h"
#include "skin/modifier/editor_observer.h"
#include "skin/modifier/skin_mod.h"
#include "skin/resources/string_ids.h"

namespace vantor::carnelle {

struct CrossSection;
struct CrossSectionList;
struct Link;
struct LinkMuscle;
struct MuscleSection;
class SectionListRestore;

enum class EditorMode { kGroups = 0, kSections = 1, kMuscles = 2 };

/// The tool buttons, and the buttons of the editor's own commands.
enum EditorControl {
  kSelectTool = 5020,
  kRadialMoveTool = 5001,
  kRotateTool = 5002,
  kMoveTool = 5003,
  kAddKeyTool = 5004,
  kInsertKeyTool = 5005,
  kDeletePointsButton = 5006,
  kCopyButton = 5025,
  kPasteButton = 5026,
  kDiameterTool = 5010,
  kDiameterDrawing = 5011,  ///< The diameter tool while its button is held.
  kSectionMoveTool = 5021,
  kSectionInsertTool = 5022,
  kDeleteSectionsButton = 5023,
  kAlignTool = 5030,
  kNewGroupButton = 5031,
  kDeleteGroupsButton = 5032,
  kPreviousLinkButton = 1027,
  kNextLinkButton = 1028,
  kGroupCombo = 1149,
  kOpenSidePanelCommand = 1051,
  kGroupModeButton = 5060,
  kSectionModeButton = 5061,
  kMuscleModeButton = 5062,
};

enum class DragState { kNone = 0, kPoints = 1, kRubberBand = 2, kViewHandle = 156 };
enum class Repaint { kContent = 1, kOverlay = 2, kEverything = 3 };

/// The mouse as the views see it.
struct MouseFlags {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool left = false;
  bool right = false;
};

/// A view's three pictures off the screen: the background alone, the background with the content,
/// and the overlay of drag feedback that is combined with the second by exclusive or.
struct PaneSurface {
  std::unique_ptr<Surface> base;
  std::unique_ptr<Surface> work;
  std::unique_ptr<Surface> overlay;
  int width = 0;
  int height = 0;

  void Rebuild(int newWidth, int newHeight);
  bool Ready() const { return base && work && overlay; }
  /// Inside the three-pixel frame.
  Rect Inner() const { return {3, 3, width - 3, height - 3}; }
  void XorOverlay() const;
  void BaseOntoWork() const;
};

/// A place in one of the two edited lists.
struct SectionPlace {
  bool partner = false;  ///< The child's second list, or the link's first.
  int row = 0;
};

class CrossSectionEditor final : public EditorObserver {
 public:
  CrossSectionEditor(SkinMod& skin, Dialog& window);
  ~CrossSectionEditor();

  // What the modifier asks of it.

  int CurrentLinkIndex() const override { return currentLink; }
  void SetCurrentLink(int index) override;
  void RechooseLink() override;
  void RefreshAtTime(TimeValue t) override;
  void FitFromAttachments(const AttachmentSet& set) override;
  void DrawViewportOverlay(GraphicsWindow& window, LinkDrawCallback& drawer) override;
  void EnterMuscleMode() override;
  void CloseWindow() override;

  SkinMod& Skin() const { return *skin_; }
  Dialog& Window() const { return *window_; }

  // The links, sections and muscles being edited; null for what is missing.

  Link* CurrentLinkPtr() const;
  Link* PartnerPtr() const;
  CrossSectionList* LinkList() const;
  CrossSectionList* PartnerList() const;
  LinkMuscle* LinkMuscleOf(bool partner) const;
  /// Section positions of the link's list, or its muscle sections in muscle mode.
  int SectionCount(bool partner) const;
  int GroupCount() const;
  /// Where an index over both lists lies.
  SectionPlace PlaceOf(int index) const;
  CrossSection* SectionAt(int group, int index) const;
  CrossSection* CurrentSection() const { return SectionAt(currentGroup, currentIndex); }
  MuscleSection* MuscleSectionAt(int index) const;
  MuscleSection* CurrentMuscleSection() const;
  /// The link whose muscle section is current, for the viewport drawing; 0 for none.
  int CurrentMuscleLink() const;
  const BitArray* MusclePointSelection() const;
  BitArray& SectionsOf(bool partner) { return partner ? partnerSections : linkSections; }
  bool IsMuscleMode() const { return mode == EditorMode::kMuscles; }

  // Choosing what is current.

  void ChooseCurrentSection(int index);
  void ChooseCurrentMuscleSection(int index);
  void SetCurrentSection(int index);
  int NearestGroup() const;

  // The window.

  void Layout(bool readSettings);
  void SelectTool(int id, bool checked);
  void SetViewAngle(float degrees);
  void Redraw(bool panel = true);
  void RedrawSection(Repaint level = Repaint::kContent);
  void RedrawProfile(Repaint level = Repaint::kContent);
  void RedrawPanel();
  void SetMode(EditorMode newMode);
  void OpenSidePanel();
  void OpenModePanel();
  void EnableMuscleTools();
  void EnableAllTools();
  /// Writes the settings file from the window as it stands.
  void WriteSettings() const;

  // Drawing, into the views' surfaces.

  void DrawSectionBackground(Canvas& canvas);
  void DrawSectionContent(Canvas& canvas) const;
  void DrawProfileBackground(Canvas& canvas);
  void DrawProfileContent(Canvas& canvas) const;
  void PaintSection(Canvas& screen);
  void PaintProfile(Canvas& screen);
  void ClearOverlay(const PaneSurface& pane) const;
  void DrawRubberBand(const PaneSurface& pane) const;

  // The mouse.

  void SectionViewMouseDown(IPoint2 point, const MouseFlags& flags);
  void SectionViewMouseMove(IPoint2 point, const MouseFlags& flags);
  void SectionViewMouseUp(IPoint2 point, const MouseFlags& flags);
  void ProfileViewMouseDown(IPoint2 point, const MouseFlags& flags);
  void ProfileViewMouseMove(IPoint2 point, const MouseFlags& flags);
  void ProfileViewMouseUp(IPoint2 point, const MouseFlags& flags);

  std::optional<int> PickKeyPoint(IPoint2 point) const;
  std::optional<int> PickRingPoint(IPoint2 point) const;
  std::optional<int> PickSectionMarker(IPoint2 point) const;
  std::optional<int> PickSectionAtX(IPoint2 point);
  bool HitViewHandle(IPoint2 point) const;
  /// Radius, and degrees on the section: its point 0 at 0 (or half a point before it).
  Polar PointToPolar(IPoint2 point) const;
  /// Where a point of the current section (or muscle section) is drawn.
  IPoint2 SectionPointPixel(int point) const;
  IPoint2 MusclePointPixel(int point) const;
  int AddKeyAtMouse(IPoint2 point);
  int MakeKeyAtPoint(int point);
  void SetKeyFromProfile(IPoint2 point);
  void BeginPointDrag();
  void DragPoints();
  void DragSections();
  void SelectPointsInRect(const MouseFlags& flags);
  void SelectSectionsInRect(const MouseFlags& flags);
  void ViewAngleFromPoint(IPoint2 point);

  // The operations of the buttons, the combo box and the panels.

  void NextLink(int step);
  void InvalidateLinks(bool notify = true);
  void FillGroupCombo();
  void ShowCurrentGroup();
  void RenameGroup(std::string_view text);
  void AlignGroup(bool duringEvaluation = false);
  void NewBulgeGroup();
  void DeleteGroups();
  int InsertSectionAt(IPoint2 point, const MouseFlags& flags);
  int InsertSection(float u, int link, bool partner);
  void DeleteSections();
  void DeletePoints();
  void SpreadSectionKeys(int keys);
  void SetGroupAngle(float degrees);
  void SetGroupExponent(float exponent);
  void SetGroupStrength(float strength);
  void SetTargetDistance(float distance);
  void SetTargetGain(int which, float gain);
  void RetargetMusclePoints(int link);
  void ResyncMusclePoints();
  void ResyncMuscleSections();
  void CopySections();
  void PasteSections();
  bool WholeListPaste() const;
  void MakeMusclePicking(bool checked);
  void ShowGroupParams(Dialog& panel) const;
  void ShowSectionParams(Dialog& panel) const;
  void ShowMuscleParams(Dialog& panel);

  /// Opens a hold if none is, and puts the record.
  template <typename Record>
  void HoldEdit();
  /// Accepts the hold under `name` if this editor put a record into it.
  void AcceptEdit(StringId name);

  // The state, which the undo records take and give back.

  EditorMode mode = EditorMode::kGroups;
  int currentTool = 0;
  DragState drag = DragState::kNone;
  Repaint sectionRepaint = Repaint::kContent;
  Repaint profileRepaint = Repaint::kContent;
  IPoint2 dragStart;
  IPoint2 dragCurrent;
  IPoint2 diameterPoint;

  int currentLink = 0;
  int partnerLink = -1;
  BitArray linkSections;     ///< By row of the link's list, or by its muscle section.
  BitArray partnerSections;  ///< The same for the child.
  BitArray groups;
  BitArray points;        ///< Of the current section, or the targets of the current muscle section.
  int currentIndex = -1;  ///< Over both lists: the link's rows first, then the child's.
  int currentGroup = -1;
  float sectionDragApplied = 0;  ///< Pixels.
  KeyDrag keyDrag;
  std::vector<float> muscleStartAngles;
  float viewAngle = 0;
  IPoint2 viewHandle;
  bool musclePicking = false;  ///< Button 1075 is down: a chosen link becomes the targets' link.

  WorkingPair workingPair;
  SectionGeometry sectionGeometry;
  ProfileGeometry profileGeometry;
  PaneSurface sectionPane;
  PaneSurface profilePane;

  Dialog* sectionView = nullptr;
  Dialog* profileView = nullptr;
  Dialog* modePanel = nullptr;
  Dialog* sidePanel = nullptr;

 private:
  void ResizeSelections();
  void FitWorkingPair();
  void NormalizeBoth();
  void InvalidateTreeMuscles();
  void StoreRest();
  VertexAttachment Query(float scale, float degrees, float u) const {
    return {.weight = 1.0f, .distance = scale, .angle = degrees, .u = u};
  }

  Pin<SkinMod> skin_;
  Dialog* window_;
};

/// The editor that is open, if any.
CrossSectionEditor* OpenEditor();

}  // namespace vantor::carnelle
