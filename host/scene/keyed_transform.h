// The host's own controller: a transform that stands still, or goes steadily from key to key.
//
// While animating, an edit makes a key at its time; otherwise it changes all keys alike.

#pragma once

#include <map>

#include "host/scene/control.h"

namespace vantor {

class KeyedTransform final : public Control {
 public:
  std::string ClassNameText() const override { return "Transform"; }
  Class_ID ClassID() const override { return kKeyedTransformClassId; }
  ReferenceTarget* Clone(RemapDir&) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  void ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method) override;
  void ApplyValue(TimeValue t, const TransformEdit& edit) override;

  /// The node has a new parent, and is to stay where it is.
  void ParentChanged(const Matrix3& oldParent, const Matrix3& newParent);
  /// Edits the transform so that it is `world` at `t`.
  void SetValue(TimeValue t, const Matrix3& world, const Matrix3& parent);

  bool IsAnimated() const override { return state_.keys.size() > 1; }
  bool IsKeyAt(TimeValue t) const override { return IsAnimated() && state_.keys.contains(t); }
  std::optional<TimeValue> NextKeyTime(TimeValue t, KeyDirection direction) const override;
  int CollectKeyTimes(std::vector<TimeValue>& times, Interval span) const override;
  void DeleteKeyAt(TimeValue t) override;

 private:
  struct State {
    std::map<TimeValue, Matrix3> keys{{0, {}}};  ///< Never empty. A lone key stands still.
    /// From the space of the keys to the parent's. Linking changes only this, so a parent that is
    /// unevenly scaled puts no shear into the keys.
    Matrix3 toParent;

    /// Whether every entry is one that a scene may hold: finite, and far from the largest floats.
    bool IsHeld() const;
  };

  Matrix3 KeyedValue(TimeValue t, Interval& valid) const;
  void Change(State state);

  State state_;
};

}  // namespace vantor
