// The one object behind all the nodes of a figure.
//
// A figure is a hierarchy of scene nodes, one for each link of each body part. Their controllers
// hold no animation: each names a part and a link, references the master, and hands every request
// on to it. The master owns the figure record, evaluates it once for each time, and answers all
// nodes from that one posture. It holds no references itself, and lives as long as its controllers.
//
// The operations are grouped by topic; each group names the file that defines it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "host/scene/control.h"
#include "host/scene/node.h"
#include "host/scene/reference.h"
#include "host/scene/transform_edit.h"
#include "host/ui/callbacks.h"
#include "host/ui/interface.h"
#include "tav/master/axis_permissions.h"
#include "tav/master/class_ids.h"
#include "tav/master/editing_state.h"
#include "tav/master/node_tables.h"
#include "tav/master/part_links.h"
#include "tav/master/settings.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/resources/string_ids.h"

namespace vantor {
class Dialog;
}

namespace vantor::tav {

class FootstepTrackController;

using MasterTimeCallback = TimeChangeCallback;
using MasterModeCallback = ModeChangeCallback;
using MasterNotifyCallback = ConstraintChangeCallback;
using DragState = TransformEdit;

/// How much of a figure an undo record keeps.
enum class UndoScope {
  kPosture = 1,  ///< Structure, posture and nodes.
  kMotion = 2,   ///< Those, and all keys and footsteps.
  kKeySelection = 4,
  kFootstepRange = 8,
  kPlacing = 0x22,  ///< As `kMotion`; undoing it prompts for the foot again.
};

/// Which drag last changed a link.
enum class EditMark { kNone = 0, kPrevious = 1, kCurrent = 2 };

/// Which keys `SelectKeysByState` is about: those of the chosen tracks, in the chosen states.
struct KeyStateFilter {
  bool leftLeg = false, rightLeg = false, horizontal = false, vertical = false;
  bool lift = false, touch = false, plant = false, trans = false;
};

/// The running program. A figure can be loaded and evaluated without one, but not edited.
inline Interface& Host() { return *GetCOREInterface(); }

class FigureMaster final : public ReferenceTarget,
                           public MasterTimeCallback,
                           public MasterModeCallback,
                           public MasterNotifyCallback {
 public:
  // ---- The object: figure_master.cpp ----

  FigureMaster();
  ~FigureMaster() override;

  std::string ClassNameText() const override;
  Class_ID ClassID() const override { return kFigureMasterClassId; }
  SuperClassId SuperClassID() const override { return SuperClassId::kSystem; }
  ReferenceTarget* Clone(RemapDir& remap) override;

  /// Before the first figure is built: the gaits' timings and the scratch figures.
  static void InitFirstUseDefaults();
  /// A figure of the creation settings' structure, standing on a point of the world.
  void CreateFigureRecord(const Point3& position, float height, float heading);

  bool HasFigureRecord() const { return figureRecord != nullptr; }
  FigureRecord& Figure() { return *figureRecord; }
  const FigureRecord& Figure() const { return *figureRecord; }
  bool InFigureMode() const { return figureRecord && figureRecord->mode; }
  bool IsMotionSwapped() const { return theFootstepEditState.MotionSwapped == this; }

  /// These are 0 without a figure record.
  int NumLinks(BodyPart part) const;
  int NumDigits(BodyPart part) const;
  int NumFingers(int side) const;
  int NumToes(int side) const;
  /// Changes the record alone; `SetDigitCounts` also changes the nodes.
  void SetNumFingers(int side, int count, int links);

  /// Null where the figure has no such node.
  Node* NodeOf(BodyPart part, int link = 0) const { return nodes[{part, link}]; }
  Node* LastNodeOf(BodyPart part) const { return NodeOf(part, NumLinks(part) - 1); }
  Node* BodyNode() const { return NodeOf(kBodyNodePart); }
  Node* FootstepsNode() const { return NodeOf(BodyPart::kFootsteps); }
  FootstepTrackController* FootstepController() const;
  /// Appends every node once.
  void CollectFigureNodes(std::vector<Node*>& list) const;

  /// Tells the dependents of one node's controller, if there is such a node.
  void NotifyNode(BodyPart part, int link = 0, PartMask parts = kPartAll) const;
  /// Tells every node that the figure has changed, and redraws the viewports.
  void NotifyAndRedraw(Redraw kind = Redraw::kNormal);

  // ---- Scene files: master_chunks.cpp ----

  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  // ---- Evaluation: evaluation.cpp ----

  /// The world transform of one link, or with `kLocal` that without the Body node's parent.
  void GetPartTransform(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method,
                        BodyPart part, int link);
  /// Poses the record from its keys, dropping any unkeyed edit, and updates its transforms. In
  /// figure mode the posture stays.
  void EvaluateAt(TimeValue t);
  /// The same, unless the record holds the posture of `t` already, edited or not.
  void EnsureEvaluated(TimeValue t);
  void InvalidateEvalCache() { evalValid = false; }

  /// Null unless the arm or leg follows a node.
  Node* FollowNode(BodyPart limb) const;
  void UpdateIKFollowTarget(TimeValue t, BodyPart limb);
  /// Solves again those keys of a limb that are held in the space of the node that it follows. In
  /// figure mode, where that would overwrite the pose, it is put off until the mode has ended.
  void RefreshIKFollowKeys(BodyPart limb, TimeValue t);
  void RefreshAllIKFollowKeys();
  void IKFollowChanged(BodyPart limb);

  // ---- Dragging a part: part_editing.cpp ----

  void SetPartTransform(BodyPart part, int link, TimeValue t, const TransformEdit& edit);
  /// False when the link cannot be moved.
  bool MovePart(BodyPart part, int link, TimeValue t, const TransformEdit& edit);
  void RotatePart(BodyPart part, int link, TimeValue t, const TransformEdit& edit);
  /// A factor that is not positive counts as 1.
  void ScalePart(BodyPart part, int link, TimeValue t, const TransformEdit& edit);
  void ScalePartBy(BodyPart part, int link, TimeValue t, const Point3& factors);
  void NotifyPartNodes(BodyPart part, int link, const TransformEdit& edit);
  /// Ends a drag in a viewport or in the track view: keys what was posed, checks what was moved.
  void EndPartDrag();

  // ---- Keys and postures: keying.cpp, selected_keys.cpp ----

  /// Whether a key may be set; with `warn`, a refusal is explained.
  bool CanKeyAt(TimeValue t, bool warn) const;
  bool CanKeyNow(bool warn) const;
  void KeyEditedParts();
  void SetKeysOnSelection(bool remove);
  void CopyPosture();
  void PastePosture(bool opposite);
  /// Repeats the last drag on every selected key of the links that it changed, on both sides.
  void ApplyEditToSelectedKeys();
  void SelectKeysByState(const KeyStateFilter& filter, bool select);
  /// For the track view, after it changed the times of a track's keys: `EndPartDrag` will take the
  /// edit back if they are out of order or outside the footsteps.
  void MarkKeysMoved(BodyPart track);

  // ---- The footsteps as a whole: footstep_motion.cpp ----

  /// From the first footstep's start to the last one's end. Untouched while it is overridden.
  void GetFootstepRange(Interval& range) const;
  void UpdateFootstepRange() { GetFootstepRange(footstepRange); }
  /// Widens the host's animation range to hold the footsteps.
  void ExtendAnimRange() const;
  /// False when footsteps and keys are selected together.
  bool NoKeysWithFootsteps() const;
  /// Refits the motion of the selected footsteps; of all, when none is selected.
  void RegenerateSelectedFootsteps(bool waitCursor);
  /// Discards every key and generates the motion anew.
  void RebuildMotion(bool waitCursor);

  // ---- Proportions: proportions.cpp ----

  void ScaleToHeight(float height);
  /// `ratio` is the heel's share of the foot.
  void SetFootLengthRatio(float ratio, int side);
  /// Adapts keys and footsteps to the legs as they now are. True when there are footsteps.
  bool RefitMotionToLegs();
  void RefreshSpineShapes();
  void RefreshFootShapes();

  // ---- Undo: undo_record.cpp ----

  /// Records the figure as it is, if a hold is open. The first record of a hold is the only one.
  void PutUndoRecord(UndoScope scope);
  /// Takes a refused edit back to `undoCopy`, and notifies. False when there is none.
  bool RollBackEdit();

  // ---- The selection and the host's tools: selection.cpp, transform_tools.cpp ----

  /// What a node of any figure stands for; nothing for another node.
  static std::optional<PartLink> GetNodePart(const Node& node);
  static PageKind ControllerKind(const Animatable* edited);
  /// `kNone` for a selection that is empty or mixed.
  static PageKind SelectionKind(bool* bodySelected = nullptr);
  /// This figure's selected nodes. The Body node counts as the tracks of `BodySubTrack`.
  std::vector<PartLink> SelectedLinks() const;
  PartSet SelectedParts() const;
  bool SelectionHasKeyAt(TimeValue t) const;

  static void UpdateBodySubTrack();
  void ModeChanged(CommandMode& previous, CommandMode& next) override;
  void Notify() override;
  static void ComputeAxisPermissions();
  /// The axes that all selected part nodes can be turned about.
  static AxisVotes SelectionAxisKind();
  void ApplyAxisConstraints(TransformKind kind) const;
  /// For the tool in use.
  void SyncAxisConstraints() const;
  /// True when it changed the constraint or the centre of the transform.
  static bool SetAxisButtons(TransformKind kind, const AxisVotes& votes, AxisConstraint current);

  // ---- How the nodes are shown: node_display.cpp ----

  void SetDisplayFlag1(bool bones);
  void SetDisplayFlag2(bool shapes);
  void SetFingerDisplay(bool on);
  void SetToeDisplay(bool on);
  void SetShowFootsteps(bool on);
  void SetFootstepOption(bool numbered);
  void ApplyPartDisplay();

  // ---- Which controls make sense now: control_states.cpp ----

  void RefreshRollups();
  void UpdateSetKeyButton() const;
  void UpdateDeleteKeyButton() const;
  void UpdateMoveOptionButton() const;
  void UpdateFootstepOpButtons() const;
  void UpdateFootstepCreateButtons() const;

  // ---- Making and naming nodes: tav/creation ----

  /// In the scene of `host`, or else of the panels' interface; null without either.
  Node* CreatePartNode(BodyPart part, int link, Interface* host = nullptr);
  /// Also enters them in the tables, and hangs each link from the one before it.
  void CreatePartNodes(BodyPart part, int count, Interface* host = nullptr);
  /// Hangs the first link of a part, or of each of its digits, where it belongs.
  void AttachPart(BodyPart part);
  /// If the node is selected, the first node of `selectInstead` is selected first.
  void DeleteNode(PartLink doomed, BodyPart selectInstead);

  std::string MakePartName(BodyPart part, int link) const;
  void NameNode(Node& node, BodyPart part, int link) const;
  void RenameNodes() const;
  /// The Body node's; empty while there is none.
  std::string FigureName() const;
  void SetFigureName(std::string name);

  /// Changes of structure. Without `changeRecord` only the nodes follow: the caller has changed the
  /// record, after `SaveStructureCounts`. A digit has three links, whatever `links` says.
  void SetLinkCount(BodyPart part, int count, bool changeRecord);
  void SetDigitCounts(BodyPart part, int digits, int links, bool changeRecord);
  void SetArms(bool on, bool changeRecord);
  void SaveStructureCounts();
  /// Grows or shrinks the run of nodes from `first` on, and hangs `end` from its new last one.
  void ResizeNodeChain(PartLink first, PartLink end, int oldCount, int newCount);

  // ---- The pages and their commands: tav/panels ----

  void OpenEditPanels(Interface& host, OpenReason reason, Animatable* previous) override;
  void CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) override;
  void TimeChanged(TimeValue t) override;
  void UpdateModeControls();

  void FillStructureRollup();
  void FillFigureStructureRollup();
  void SetFigureStructureEnabled(Dialog& page, bool enable);

  void EnterFigureMode();
  void LeaveFigureMode();
  void SwapInClipMotion();
  void SwapOutClipMotion();
  void OpenFileCommand();
  void SaveFileCommand();

  void SelectFigureNode(int command);
  void AddMirrorParts();
  void SelectMirrorParts();

  void UpdateKeyInfoFields(BodyPart limb);
  void SetIKFollowObject(Node* node);
  void UpdatePickCursor(Node* node);

  void FillFootstepCreationRollup(Dialog& page);
  void FindStepInsertPosition();
  bool CheckMultipleFootsteps(GaitParams& series);
  void CreateMultipleFootsteps(GaitParams& series);
  void ComputeStartTiming(GaitParams& series);
  void ComputeEndTiming(GaitParams& series);

  void PreparePlaceMode();
  PlacementCheck CheckPlacement();
  void PlaceFootstep(const Point3& point);
  void MoveLastFootstep(const Point3& point);
  void SwitchNextLeg(bool replacePrompt);

  void KeyUnkeyedFootsteps();
  void DeleteSelectedFootsteps();
  void CopySelectedFootsteps();
  void BendSelectedFootsteps(float angle);
  void ScaleSelectedFootsteps(float factor);
  void RegenerateAfterStepEdit(StringId undoName);
  void BeginFootstepPaste(bool continues);
  void StartFootstepPaste(const FigureRecord& clip);
  void DropPastedFootsteps();
  void EndFootstepPaste();

  // ---- The track view's dialog: tav/trackview ----

  void EnableChainKeySpinners();
  void ApplyChainKeySpinner(int component, float factor);

  // ---- State ----

  /// Null until the figure is created or loaded.
  std::unique_ptr<FigureRecord> figureRecord;
  NodeTables nodes;
  /// The figure is still being created or loaded, and an edit tells its nodes nothing.
  bool nodesPending = true;

  /// While `evalValid`, and outside figure mode, the record holds the posture of `evalTime`.
  TimeValue evalTime = 0;
  bool evalValid = false;
  TimeValue ticksPerFrame;  ///< As `TimeChanged` last saw it.

  /// By `FollowSlot`. The reference to a followed node is held by the limb's last controller.
  std::array<Node*, kFollowLimbs.size()> followNodes{};
  /// The times for which the limb's keys agree with that node.
  std::array<Interval, kFollowLimbs.size()> followValid{};

  bool showFootsteps = true;
  bool footstepDisplay = true;  ///< Footprints show their numbers.
  bool footstepPaste = false;   ///< The footprints of `StepPasteFigure` are being placed.
  Interval footstepRange;       ///< Of the footsteps' track.
  bool footstepRangeOverridden = false;

  /// What leaving figure mode has to do: fit the motion to new proportions, or only to new feet.
  bool refitPending = false;
  bool regeneratePending = false;

  DragState drag;  ///< The last move or rotation.
  LinkTable<EditMark> keyFlags;
  bool dragStateSet = false;  ///< `drag` is of the drag under way.
  bool dragging = false;
  bool applyingDialog = false;  ///< `drag` is being repeated on keys.

  /// The figure with its motion as the open hold recorded it; null when the hold has no such
  /// record.
  const FigureRecord* undoCopy = nullptr;

  /// The track view's dialogs for this figure while they are open. They close with the master.
  Dialog* trackParamsDialog = nullptr;
  Dialog* footstepTrackDialog = nullptr;

 private:
  /// A copy of the record, as it will be once its creation is over.
  std::unique_ptr<FigureRecord> FinishedCopy() const;
  void RewriteFollowKeys(BodyPart limb);
  void RememberDrag(PartLink dragged, const TransformEdit& edit);
  void CheckMovedKeys();
  void KeyParts(const PartSet& parts, bool remove);
  bool RepeatDragOnKeys(BodyPart part);
  void RefreshForBodyTrack();
  void SetDigitDisplay(bool fingers, bool on);
  void AttachNode(PartLink child);
  void ResizeLeg(BodyPart leg, int oldCount);
  void RemoveArms(bool changeRecord);
  void AddArms(bool changeRecord);
  void StructureChanged();

  bool answering_ = false;  ///< `GetPartTransform` is further up the call stack.
  PartSet followRefreshDeferred_;
  PartSet movedTracks_;
};

}  // namespace vantor::tav
