// The controller of the Body node, the root of a figure.
//
// The body's motion is three tracks, each with a slave controller below this one. A move goes to
// Vertical and Horizontal, a rotation to Turning, and a key operation to whichever of them the tool
// in use stands for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tav/controllers/figure_controller.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/class_ids.h"

namespace vantor::tav {

class BodyTrackController final : public FigureController {
 public:
  static constexpr char kClassName[] = "Vertical/Horizontal/Turn";

  /// With `loading`, the references are left for the host or a cloning to fill.
  explicit BodyTrackController(bool loading);
  BodyTrackController(FigureMaster& master, SlaveTrackController& vertical,
                      SlaveTrackController& horizontal, SlaveTrackController& turning);

  std::string ClassNameText() const override { return kClassName; }
  Class_ID ClassID() const override { return kBodyControllerClassId; }
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Load(ILoad& load) override;

  int NumRefs() const override { return kFirstTrackSlot + kBodyTrackCount; }
  ReferenceTarget* GetReference(int slot) const override;
  void SetReference(int slot, ReferenceTarget* target) override;

  int NumSubs() const override { return kBodyTrackCount; }
  Control* SubAnim(int index) const override;
  std::string SubAnimName(int index) const override;

  void ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method) override;
  void ApplyValue(TimeValue t, const TransformEdit& edit) override;
  void CommitEdit(TimeValue t) override;

  std::optional<TimeValue> NextKeyTime(TimeValue t, KeyDirection direction) const override;
  void AddKey(TimeValue source, TimeValue t) override;

  // ---- Asked by nothing in the program: spare_operations.cpp ----

  std::string ClassDisplayName() const override;
  /// The current key is the Turning track's.
  void SetCurrentKey(int index) override;
  int GetCurrentKey() const override;

 private:
  static constexpr int kFirstTrackSlot = 1;
  static constexpr int kBodyTrackCount = 3;

  bool IsWhole() const override;
  SlaveTrackController& Slave(BodyPart track) const;

  std::array<SlaveTrackController*, kBodyTrackCount> tracks_{};  ///< Vertical, Horizontal, Turning.
};

}  // namespace vantor::tav
