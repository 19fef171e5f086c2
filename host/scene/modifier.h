// A modifier moves the points of the objects that it is applied to. One modifier may serve many
// nodes; what it knows of each lives in that node's mod context.
//
// The host hands `DeformObject` the undeformed points every time, and keeps the result until the
// object's validity ends or the modifier sends any `RefMessage::kChanged`.

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "host/geom/box3.h"
#include "host/scene/picking.h"
#include "host/scene/reference.h"

namespace vantor {

class MouseCallBack;
struct SubObjectModes;
class TriObject;

/// A modifier's own data on one object.
class LocalModData {
 public:
  virtual ~LocalModData() = default;
  virtual std::unique_ptr<LocalModData> Clone() const = 0;
};

/// It keeps its address for as long as the node lives or an undo step can bring it back.
struct ModContext {
  std::optional<Matrix3> transform;  ///< The modifier's to use; the host saves it.
  std::unique_ptr<LocalModData> localData;
};

class ModContextEnumProc {
 public:
  /// False ends the enumeration.
  virtual bool ApplyToModContexts(ModContext& context) = 0;

 protected:
  ~ModContextEnumProc() = default;
};

class Modifier : public ReferenceTarget {
 public:
  SuperClassId SuperClassID() const override { return SuperClassId::kModifier; }

  virtual std::string DisplayName() const { return ClassNameText(); }
  virtual MouseCallBack* CreationMouseProc() { return nullptr; }

  // Evaluation.

  virtual Class_ID InputClassID() const { return defObjectClassID; }
  virtual Interval LocalValidity(TimeValue) { return kForever; }
  virtual void DeformObject(TimeValue t, ModContext& context, TriObject& object, Node& node) = 0;
  /// The object, or a modifier before this one, changed. A node that moves is no such change.
  virtual void InputChanged(const Notification&, ModContext&) {}

  /// Visits its context on every node in the scene. It may be called during an evaluation.
  void EnumModContexts(ModContextEnumProc& proc);

  /// `LoadObjectData` comes after the modifier's `Load` and its references.
  [[nodiscard]] virtual IOResult SaveObjectData(ISave&, LocalModData&) { return IOResult::kOk; }
  [[nodiscard]] virtual IOResult LoadObjectData(ILoad&, std::unique_ptr<LocalModData>&) {
    return IOResult::kOk;
  }

  // While it is being edited, for each of its contexts.

  virtual void ViewportDisplay(TimeValue, Node&, Viewport&, ModContext&) {}
  virtual Box3 WorldBounds(TimeValue, Node&, ModContext&) { return {}; }
  /// Logs the sub-objects that are hit with the viewport.
  virtual bool ViewportHitTest(TimeValue, Node&, const HitRegion&, PickFlags, Viewport&,
                               ModContext&) {
    return false;
  }

  virtual void SetSubObjectLevel(int /*level*/, SubObjectModes&) {}
  /// Only the first hit counts, unless `all`.
  virtual void SelectSubObjects(std::span<const HitRecord>, bool /*select*/, bool /*all*/) {}
  virtual void ClearSubObjectSelection(int /*level*/) {}
};

}  // namespace vantor
