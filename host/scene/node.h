// A node places an object in the scene: a controller gives its transform, and modifiers may deform
// the object.
//
// Transform and deformed object are each cached for as long as they are valid. A node whose
// transform changes empties that cache in all its descendants, and each of them tells its own
// dependents. Parenthood is not a reference, so a skin may hang from a node that its modifier
// depends on.
//
// Every change here is recorded if the undo hold is open.

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/geom/color.h"
#include "host/scene/control.h"
#include "host/scene/modifier.h"
#include "host/scene/object.h"
#include "host/scene/tri_object.h"

namespace vantor {

class Scene;

/// A bone is a line from the node to each of its children.
enum class DisplayMode { kObject = 0, kObjectAndBone = 1, kBone = 2 };

class Node final : public ReferenceTarget {
 public:
  /// A modifier as this node uses it.
  struct Application {
    Pin<Modifier> modifier;
    std::shared_ptr<ModContext> context;
  };

  /// Nodes come from `Scene::CreateNode`.
  explicit Node(Scene& scene) : scene_(scene) {}
  ~Node() override;

  Scene& GetScene() const { return scene_; }
  /// False once it is removed, while an undo step keeps it.
  bool InScene() const { return inScene_; }
  bool Selected() const { return selected_; }

  // How it looks.

  const std::string& Name() const { return look_.name; }
  /// Tells the dependents, with `RefMessage::kRenamed`.
  void SetName(std::string name);
  Color WireColor() const { return look_.wireColor; }
  void SetWireColor(Color color) { SetLook(&Look::wireColor, color); }
  bool IsHidden() const { return look_.hidden; }
  void Hide(bool hidden) { SetLook(&Look::hidden, hidden); }
  /// A frozen node is drawn, but cannot be picked.
  bool IsFrozen() const { return look_.frozen; }
  void Freeze(bool frozen) { SetLook(&Look::frozen, frozen); }
  DisplayMode GetDisplayMode() const { return look_.displayMode; }
  void SetDisplayMode(DisplayMode mode) { SetLook(&Look::displayMode, mode); }
  /// Only stored.
  bool DisplaySwitch() const { return look_.displaySwitch; }
  void SetDisplaySwitch(bool on) { SetLook(&Look::displaySwitch, on); }

  // The hierarchy.

  /// Null at the top of the scene.
  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }
  /// Makes `child` the last child, keeping its world transform at `t` if its controller can. False,
  /// with nothing changed, if this is `child` or lies below it.
  bool AttachChild(Node& child, TimeValue t = 0);
  /// Moves it to the top of the scene in the same way.
  void Detach(TimeValue t = 0);
  /// Whether `target` has a say in where this node is, through controllers or ancestors.
  bool TransformDependsOn(const ReferenceTarget& target) const;

  // The transform.

  Control& GetController() const { return *controller_; }
  void SetController(Control& controller);
  /// To the world. `valid`, if given, is narrowed to the time for which that holds.
  Matrix3 GetNodeTM(TimeValue t, Interval* valid = nullptr);
  /// The same: an object has no offset from its node.
  Matrix3 GetObjectTM(TimeValue t, Interval* valid = nullptr) { return GetNodeTM(t, valid); }
  Matrix3 GetParentTM(TimeValue t) { return parent_ ? parent_->GetNodeTM(t) : Matrix3{}; }
  /// Only for a node with the host's own controller; others stay as they are.
  void SetNodeTM(TimeValue t, const Matrix3& world);
  /// Hands the controller one step of a drag, filling in `parentMatrix`.
  void ApplyEdit(TimeValue t, TransformEdit edit);
  /// The transform changed in a way that the controller did not report.
  void InvalidateTM();

  // The object.

  Object& GetObject() const { return *object_; }
  /// The object after its modifiers. It holds until the next change or evaluation.
  Object& EvalObject(TimeValue t);
  /// Has the modifiers run again at the next evaluation.
  void Refresh();

  /// In the order in which they work.
  const std::vector<Application>& Modifiers() const { return modifiers_; }
  /// False if the object cannot be deformed, or the modifier depends on this node or is on it.
  bool AddModifier(Modifier& modifier);
  void RemoveModifier(Modifier& modifier);
  /// Null unless the modifier is on this node.
  ModContext* ContextOf(const Modifier& modifier) const;

  // As a reference target.

  Class_ID ClassID() const override { return kNodeClassId; }
  SuperClassId SuperClassID() const override { return SuperClassId::kNode; }
  int NumRefs() const override { return kFirstModifierSlot + static_cast<int>(modifiers_.size()); }
  ReferenceTarget* GetReference(int slot) const override;
  void SetReference(int slot, ReferenceTarget* target) override;
  void OnRefChanged(ReferenceTarget& target, const Notification& notification) override;
  /// Nodes are cloned by `Scene::CloneNodes`; any other stands for itself.
  ReferenceTarget* Clone(RemapDir&) override { return this; }
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

 private:
  friend class Scene;

  enum Slot { kControllerSlot, kObjectSlot, kFirstModifierSlot };

  struct Look {
    std::string name;
    Color wireColor{176, 180, 188};
    DisplayMode displayMode = DisplayMode::kObject;
    bool hidden = false;
    bool frozen = false;
    bool displaySwitch = false;
  };

  struct Place {
    Pin<Node> parent;
    std::size_t index = 0;
  };

  template <typename Value>
  void SetLook(Value Look::*field, Value value) {
    if (look_.*field == value) return;
    Look look = look_;
    look.*field = std::move(value);
    SetLook(std::move(look));
  }
  void SetLook(Look look);
  Look ExchangeLook(Look look);

  void Reparent(Node* parent, TimeValue t);
  void MoveUnder(Node* parent);
  Place ExchangePlace(const Place& place);
  bool IsAtOrBelow(const Node& node) const;
  void ForgetTransforms(std::uint64_t wave, std::vector<Pin<Node>>& descendants);
  void TransformChanged(const Notification& notification);

  void SetModifiers(const std::vector<Application>& modifiers);
  std::vector<Application> ExchangeModifiers(const std::vector<Application>& modifiers);
  void RunModifiers(TimeValue t);
  void InputChanged(std::size_t firstModifier, const Notification& notification);

  void CopyFrom(const Node& original, RemapDir& remap);
  IOResult LoadLook(ILoad& load);
  IOResult LoadChildren(ILoad& load);
  IOResult LoadApplication(ILoad& load);
  bool FinishLoad();

  Scene& scene_;
  Look look_;
  bool inScene_ = false;
  bool selected_ = false;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;

  Control* controller_ = nullptr;
  Matrix3 world_;
  Interval worldValid_;
  std::uint64_t transformWave_ = 0;

  Object* object_ = nullptr;
  std::vector<Application> modifiers_;
  Pin<TriObject> undeformed_;
  Pin<TriObject> deformed_;
  Interval deformedValid_;
  bool deforming_ = false;
};

}  // namespace vantor
