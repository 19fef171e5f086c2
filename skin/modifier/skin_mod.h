// The skin modifier: it binds the points of its objects to a hierarchy of nodes and moves them with
// it.
//
// The modifier owns one link tree and references the node of each bone, so that it hears when one
// moves; each object keeps its own attachments, in a `SkinModData`. Attaching only gives the tree a
// new stamp. An object that finds another stamp than its own attaches its points while it is being
// evaluated, which is the one moment when its undeformed points are at hand.

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/scene/modifier.h"
#include "host/scene/node.h"
#include "host/scene/plugin.h"
#include "host/ui/interface.h"
#include "skin/deform/links/link_tree.h"
#include "skin/modifier/skin_mod_data.h"
#include "skin/modifier/skin_settings.h"

namespace vantor::carnelle {

class EditorObserver;
struct SkinModes;

inline constexpr Class_ID kSkinModClassId{0x100, 0};

/// The plug-in's one class.
ClassDesc& SkinModDesc();

/// The host while a skin modifier is edited in the command panel, else null.
inline Interface* EditInterface = nullptr;

/// What `SkinMod::ForEachObject` does to each attachment set.
enum class PendingOp {
  kMarkChangedLinks = 0,
  kToLocalOffsets = 1,
  kFromLocalOffsets = 2,
  kHidePoints = 7,
  kClearPointSelection = 8,
  kHoldAttachments = 9,
  kFitEditor = 10,
  kRefitSelectedLinks = 11,
};

class SkinMod final : public Modifier, public ModContextEnumProc, public SkinSettings {
 public:
  /// Null until a root is picked, and again once one of its nodes is deleted. Use `ReplaceTree`.
  std::unique_ptr<musc> linkTree;
  int refCount = 0;  ///< Reference slot i belongs to link i.
  PendingOp pendingOp = PendingOp::kMarkChangedLinks;
  std::filesystem::path settingsPath;

  SkinMod();
  ~SkinMod() override;

  // The class and its references.

  std::string ClassNameText() const override { return "SkinMod"; }
  Class_ID ClassID() const override { return kSkinModClassId; }
  std::string DisplayName() const override;

  int NumRefs() const override { return refCount; }
  /// Of the links over one bone, only the one that stands for it reports the node.
  ReferenceTarget* GetReference(int slot) const override;
  void SetReference(int slot, ReferenceTarget* target) override;
  void OnRefChanged(ReferenceTarget& target, const Notification& notification) override;
  /// The clone follows the same nodes, or the copies of those that are cloned along with it.
  ReferenceTarget* Clone(RemapDir& remap) override;

  /// Takes `tree`, which may be null, and references its nodes in place of the old one's.
  void ReplaceTree(std::unique_ptr<musc> tree);

  /// Null without a tree, and for an index outside it.
  Link* LinkAt(int index) const { return linkTree ? linkTree->table.Get(index) : nullptr; }

  // The modified objects.

  /// Those in the scene, whether or not the modifier is being edited.
  std::vector<ModifiedNode> Objects() const;
  bool Modifies(const Node& node) const { return node.ContextOf(*this) != nullptr; }

  /// Whether the object's points are attached to the tree as it is now.
  bool IsAttached(const ModContext& context) const;

  void ForEachObject(PendingOp operation);
  bool ApplyToModContexts(ModContext& context) override;

  /// Has them evaluated again when they are next needed.
  void NotifyChanged(PartMask parts);
  /// The same, and redraws. Nothing unless a modifier is being edited.
  void NotifyAndRedraw(Redraw kind = Redraw::kNormal);

  // Evaluation.

  void DeformObject(TimeValue t, ModContext& context, TriObject& object, Node& node) override;
  void InputChanged(const Notification& notification, ModContext& context) override;

  /// Whether the points follow their joints rigidly, in place of the links' curves.
  bool IsRigid() const { return !deformFlags.Has(DeformStage::kLinks); }
  /// Convert the attachments for a rigid skin, and back.
  void StoreRestToLocal();
  void StoreRestFromLocal();

  /// Gives the selected points of the selected objects to the selected links, as the kind of point
  /// that the filter names.
  void ReattachSelectedObjects();

  // Attaching. Each is one undo step.

  /// Binds the objects to the hierarchy from `root` down, in its pose at `t`.
  void AttachToNode(Node& root, TimeValue t);
  /// Attaches to a selected node that is not one of the objects, or else lets the user click one.
  void PickFromSelection();
  /// Runs the steps of `attachOptions`; at the link level, measures the selected links' points
  /// anew.
  void ReattachWithOptions();

  // Files.

  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
  IOResult SaveObjectData(ISave& save, LocalModData& data) override;
  IOResult LoadObjectData(ILoad& load, std::unique_ptr<LocalModData>& data) override;

  void SetSettingsPath(std::filesystem::path path) { settingsPath = std::move(path); }
  /// The links' settings, to and from `settingsPath`; the user is told of a failure. Reading asks
  /// which link takes which, and is true also when that is cancelled.
  bool WriteCrnFile();
  bool ReadCrnFile();

  // The command panel.

  void OpenEditPanels(Interface& host, OpenReason reason, Animatable* previous) override;
  void CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) override;
  void SetSubObjectLevel(int level, SubObjectModes& slots) override;
  bool IsBeingEdited() const { return objectFlags.Has(ObjectFlag::kBeingEdited); }

  /// The tools of the point level.
  void PushPointMode();
  void PushLinkMode();
  void PushTransformMode();
  /// The kinds of point among `modeBits`.
  Flags<ModeBit> PointFilter() const;
  /// Lets a kind of point in or out. In transform mode letting one in puts the others out.
  void SetPointFilter(ModeBit kind, bool on);

  // The viewports.

  /// From the space of the links to the world, for one object: the skin hangs from its own node,
  /// not from the root, and the links are shown inside it.
  Matrix3 DisplayTM(TimeValue t, ModContext& context, Node& node) const;
  void ViewportDisplay(TimeValue t, Node& node, Viewport& viewport, ModContext& context) override;
  Box3 WorldBounds(TimeValue t, Node& node, ModContext& context) override;
  bool ViewportHitTest(TimeValue t, Node& node, const HitRegion& region, PickFlags flags,
                       Viewport& viewport, ModContext& context) override;

  void SelectSubObjects(std::span<const HitRecord> hits, bool select, bool all) override;
  void ClearSubObjectSelection(int level) override;

  // The link selection. Link 0 has no bone and never counts, so 0 stands for no link.

  /// None, one or several.
  EditMode SelectedLinkCount() const;
  /// The editor's link while that is selected, else the first that is.
  int CurrentLink() const;
  /// Makes `link` the selection, unless it is part of it, and returns it.
  int SelectLinkForEditor(int link);
  /// The neighbouring selected link, round the table. When there is no other, the selection moves
  /// to the neighbouring active link.
  int NextSelectedLink(int link) { return StepSelectedLink(link, 1); }
  int PrevSelectedLink(int link) { return StepSelectedLink(link, -1); }
  /// The link's first child unless that is inactive, else kNoLink. Nothing calls it at present
  /// (see spare_operations.cpp).
  int ActiveChildIndex(int link) const;
  /// Selects `link` alone, and has the host ready to pick links.
  void SelectOnlyLink(int link);
  /// Whether the host is at a sub-object level, or could enter one.
  bool EditorMaySelect() const;
  void ClearLinkSelection();

  // Edits that leave no undo step.

  void SetSelectedLinksState(LinkState state);
  void SetSelectedLinkOption(bool continuous);
  void SetSelectedPreserveVolume(bool on);
  void SetSelectedRatioScale(bool on);
  void SetSelectedFalloffFlag(LinkEnd end, bool on);

  /// Hides or shows the nodes of the links, and tells whether the first is hidden.
  void SetLinkNodesState(bool hidden);
  bool LinkNodesState() const;

  /// Resamples every section to `count` radii, rounded up to a multiple of `keyPoints` (down, where
  /// that would pass kMaxSectionPoints). Returns the remainder: 0 when nothing was rounded.
  int SetSectionPoints(int count);
  int SectionPointsLimit() const { return 2 * keyPoints; }

  // The cross-section editor.

  /// Null unless it is open on this modifier.
  EditorObserver* Editor() const;
  /// Nothing when it is already open, or closed.
  void OpenEditorWindow(bool redraw);
  void CloseEditorWindow();
  /// Hands the editor the attachments of every object.
  void EditorUpdateAll() { ForEachObject(PendingOp::kFitEditor); }
  /// To be called at once after sections or muscles were made anew outside the editor.
  void RechooseEditorLink();
  void AfterMuscleCreate() {}

 private:
  bool BindObject(TimeValue t, ModContext& context, const TriObject& object, Node& node);
  void AttachForNewStamp(TimeValue t, SkinModData& data, const TriObject& object,
                         const Matrix3& objectTM);
  void RunAttachSteps(TimeValue t, AttachmentSet& set, const TriObject& object,
                      const Matrix3& objectTM);
  void RefitSelectedLinks(AttachmentSet& set, const TriObject* object, bool withChildren);
  void RefreshPagesAndEditor();
  void UpdateTree(TimeValue t, Interval& valid, bool force);

  void HoldTreeAndAttachments();
  std::unique_ptr<musc> BuildTree(Node& root, TimeValue t) const;
  void RebuildSections(musc& tree) const;
  int NextStamp() const;
  void PrepareForSaving(SkinModData& data);

  void ShowNewTree();
  void ShowPointsOfSelectedObjects();
  void ShowSelection();
  void HoldSelection(std::span<const HitRecord> hits);
  void SelectPointsOfSelectedLinks();
  int StepSelectedLink(int from, int step);
  void EditSelectedLinks(const std::function<void(Link&)>& edit);

  std::vector<Pin<Node>> previousNodes_;  ///< By slot: what `SetReference` replaced.
  std::unique_ptr<SkinModes> modes_;      ///< While it is being edited.
  std::uint64_t updates_ = 0;             ///< How often the tree has reported changed links.
};

}  // namespace vantor::carnelle
