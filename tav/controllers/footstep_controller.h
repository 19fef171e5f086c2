// The controller of the footsteps node.
//
// It draws the footprints, and lets the user select, move and turn them as the node's sub-objects.
// In the track view it shows when each foot is down. An edit changes only the footsteps while the
// mouse is down; the motion follows when it is released.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "host/ui/callbacks.h"
#include "tav/controllers/figure_controller.h"
#include "tav/master/class_ids.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

using FootstepDeleteCallback = DeleteCallback;

/// The times written on the footsteps' blocks. The values are those of the dialog's radio buttons.
enum class StepLabels {
  kStarts = 1119,
  kStartsAndEnds = 1120,
  kDurations = 1121,
  kDoubleSupport = 1123
};

/// What the track view shows and edits.
struct FootstepTrackOptions {
  bool spanMode = false;  ///< The flights between footsteps are edited, not the footsteps.
  StepLabels labelMode = StepLabels::kStartsAndEnds;
  bool gapLabels = false;       ///< How long each foot is in the air.
  bool airborneLabels = false;  ///< How long both are.
};

class FootstepTrackController final : public FigureController, public FootstepDeleteCallback {
 public:
  FootstepTrackController() = default;
  explicit FootstepTrackController(FigureMaster& master);
  ~FootstepTrackController() override;

  // ---- The controller: footstep_controller.cpp ----

  std::string ClassNameText() const override;
  Class_ID ClassID() const override { return kFootstepControllerClassId; }
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  void ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method) override;
  void OpenEditPanels(Interface& host, OpenReason reason, Animatable* previous) override;
  void CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) override;
  void ActivateSubSelection(bool on, SubObjectModes& modes) override;
  void DeleteSelection() override;

  // ---- Footprints in the viewports: footprint_display.cpp ----

  void DisplayInViewport(TimeValue t, Node& node, Viewport& viewport) override;
  Box3 ViewportBoundBox(TimeValue t, Node& node, Viewport& viewport) override;
  /// The footprints being pasted are numbered on from the figure's own.
  bool HitTestViewport(TimeValue t, Node& node, const HitRegion& region, PickFlags flags,
                       Viewport& viewport) override;

  // ---- Editing them: footprint_editing.cpp ----

  void SelectSubObjects(std::span<const HitRecord> hits, bool select, bool all) override;
  void ClearSubSelection() override;
  void SubObjectTMs(SubObjectAxes& axes) override;
  void SubObjectCenters(SubObjectAxes& axes) override;
  void MoveSubObjects(TimeValue t, const TransformEdit& edit) override;
  void RotateSubObjects(TimeValue t, const TransformEdit& edit) override;
  /// Drops a paste on its target, or has the motion follow what was moved or retimed. A retiming
  /// that leaves footsteps or keys out of order is taken back.
  void CommitEdit(TimeValue t) override;

  // ---- In the track view: tav/trackview ----

  static constexpr int kTrackRows = 4;

  int TrackHeight() const override { return kTrackRows; }
  TrackParams TrackParamsKind() const override { return TrackParams::kWholeTrack; }
  void EditTrackParams() override;

  int KeyCount() const override;
  std::optional<TimeValue> NextKeyTime(TimeValue t, KeyDirection direction) const override;
  int SelectedKeyCount() const override;
  void SetCurrentKey(int index) override;
  Interval GetTimeRange(KeyScope scope) const override;
  void SetTrackRange(Interval range, RangeSource source) override;

  bool PaintTrack(Canvas& canvas, const Rect& track, const Rect& paint, const TimeAxis& time,
                  Flags<TrackPaintFlag> flags) override;
  void HitTestTrack(TrackHits& hits, const Rect& hit, const Rect& track, const TimeAxis& time,
                    Flags<TrackHitFlag> flags) override;
  void SelectKeys(std::span<const TrackHit> hits, Flags<KeySelectFlag> flags) override;
  void MapKeys(const TimeMap& map, Flags<MapFlag> flags) override;
  void ScaleTimeSpan(Interval span, float factor) override;
  void InsertTimeSpan(TimeValue at, TimeValue amount) override;

  /// Tells `CommitEdit` that these footsteps have new times; with none, that a retiming was tried.
  void MarkRetimed(std::optional<StepRange> steps) {
    timingEdited_ = true;
    editedSteps_ = steps;
  }

  FootstepTrackOptions trackOptions;

  // ---- Asked by nothing in the program: spare_operations.cpp, and in tav/trackview ----

  std::string ClassDisplayName() const override;
  /// Takes the master and the flight mode of another footsteps controller.
  void CopyFrom(Control& other) override;
  bool IsAnimated() const override;
  int GetCurrentKey() const override;
  /// Footstep `index`'s touch-down, or its lift-off while only that is selected.
  TimeValue KeyTime(int index) const override;

 private:
  /// The figure's own footsteps.
  FootstepSequence& Steps() const;
  /// Those that the tools work on: during a paste, the ones being pasted.
  FootstepSequence& EditedSequence() const;

  void ChangeSelection(const std::function<void(FootstepSequence&)>& change);
  void TransformSelection(const std::function<Matrix3(int step)>& inWorld);
  void CommitMove(TimeValue t);
  void CommitRetiming(TimeValue t);

  Interface* host_ = nullptr;  ///< While its pages are shown.
  bool moved_ = false;
  bool timingEdited_ = false;
  std::optional<StepRange> editedSteps_;
  int currentKey_ = 0;
};

}  // namespace vantor::tav
