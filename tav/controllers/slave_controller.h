// The controller of one link of one body part.
//
// It holds no animation. Its value is the master's answer for its part and link, and its keys are
// those of the part's track in the figure record. The markers at the ends of digits, tail and head
// have no track, and every key operation leaves them alone.
#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "tav/controllers/figure_controller.h"
#include "tav/master/class_ids.h"
#include "tav/motion/figure/body_part.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

class SlaveTrackController final : public FigureController {
 public:
  /// The node that the limb follows, in the controller of a hand or foot.
  static constexpr int kFollowSlot = 1;

  SlaveTrackController() = default;
  /// `canFollow` gives it the second reference.
  SlaveTrackController(FigureMaster& master, BodyPart part, int link, bool canFollow);
  ~SlaveTrackController() override;

  BodyPart Part() const { return part_; }
  int Link() const { return link_; }
  void SetLink(int link) { link_ = link; }
  void AllowFollowing() { canFollow_ = true; }

  // ---- The controller: slave_controller.cpp ----

  std::string ClassNameText() const override;
  Class_ID ClassID() const override { return kSlaveControllerClassId; }
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  int NumRefs() const override { return canFollow_ ? 2 : 1; }
  ReferenceTarget* GetReference(int slot) const override;
  void SetReference(int slot, ReferenceTarget* target) override;
  void OnRefChanged(ReferenceTarget& target, const Notification& notification) override;

  void ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method) override;
  void ApplyValue(TimeValue t, const TransformEdit& edit) override;
  void CommitEdit(TimeValue t) override;

  // ---- Finding, adding and deleting keys: slave_keys.cpp ----

  /// A part has one row in the track view: that of its first link, or of the limb that it ends.
  bool SecondaryTrack() const override;

  int KeyCount() const override;
  int KeyIndexAtTime(TimeValue t) const override;
  /// Wraps round at both ends.
  std::optional<TimeValue> NextKeyTime(TimeValue t, KeyDirection direction) const override;
  int CollectKeyTimes(std::vector<TimeValue>& times, Interval span) const override;
  int SelectedKeyCount() const override;
  void SetCurrentKey(int index) override;

  void AddKey(TimeValue source, TimeValue t) override;
  void AddKeyAtTime(TimeValue t) override;
  /// Keys that are locked to a footstep stay.
  void DeleteKeyAt(TimeValue t) override;
  void DeleteKeys(KeyScope scope) override;

  // ---- In the track view: tav/trackview ----

  TrackParams TrackParamsKind() const override { return TrackParams::kWholeTrack; }
  void EditTrackParams() override;

  bool PaintTrack(Canvas& canvas, const Rect& track, const Rect& paint, const TimeAxis& time,
                  Flags<TrackPaintFlag> flags) override;
  void HitTestTrack(TrackHits& hits, const Rect& hit, const Rect& track, const TimeAxis& time,
                    Flags<TrackHitFlag> flags) override;
  void SelectKeys(std::span<const TrackHit> hits, Flags<KeySelectFlag> flags) override;
  CommonKeyTime SelectedKeysTime() const override;
  void MapKeys(const TimeMap& map, Flags<MapFlag> flags) override;
  void MoveSelectedKeys(TimeValue t) override;

  /// The curve is the key parameter, in per cent of its range.
  std::optional<ValueRange> GetFCurveExtents() const override { return ValueRange{0, 100}; }
  void PaintFCurves(Canvas& canvas, const Rect& paint, const TimeAxis& time, const ValueAxis& value,
                    Flags<CurvePaintFlag> flags) override;
  CurveHit HitTestFCurves(TrackHits& hits, const Rect& hit, const Rect& view, const TimeAxis& time,
                          const ValueAxis& value, Flags<TrackHitFlag> flags) override;
  void DragFCurveKey(TrackHit handle, const ValueAxis& value, int pixelsDown) override;

  bool CanCopyTrack() const override { return true; }
  std::unique_ptr<TrackClipBase> CopyTrack(Interval span) override;
  bool CanPasteTrack(const TrackClipBase& clip, Interval span) const override;
  void PasteTrack(const TrackClipBase& clip, Interval span, Flags<PasteFlag> flags) override;

  // ---- Asked by nothing in the program: spare_operations.cpp ----

  std::string ClassDisplayName() const override;
  bool IsAnimated() const override;
  TimeValue KeyTime(int index) const override;
  /// Never in figure mode.
  bool IsKeyAt(TimeValue t) const override;
  int CollectKeySelection(BitArray& selection, Interval span) override;
  int GetCurrentKey() const override;

 private:
  bool IsWhole() const override;

  /// The times of the part's keys; null for a marker.
  TimingGraph* Graph() const;
  /// The indices of the keys inside `span`.
  static std::ranges::iota_view<int, int> KeysWithin(const TimingGraph& graph, Interval span);
  /// After any edit of keys: has the figure evaluated again, and tells the nodes that it can move.
  void KeysChanged();
  /// After keys came or went: that, and what the pages and the footsteps' range need.
  void KeyCountChanged();
  void KeyPostureOf(TimeValue source, TimeValue t);
  /// False, with a message, while some footstep has no motion.
  bool CanDeleteKeys() const;

  BodyPart part_ = BodyPart::kLeftArm;
  int link_ = 0;
  bool canFollow_ = false;
  Node* followed_ = nullptr;  ///< The master has it too, for the whole limb.
  int currentKey_ = 0;
};

/// Null for no node, and for one with another controller.
SlaveTrackController* SlaveOf(const Node* node);

}  // namespace vantor::tav
