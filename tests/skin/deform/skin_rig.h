// A skeleton of dummy nodes with a tube of skin around its bones, and the round of calls by which
// the modifier attaches and deforms that skin.

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "host/geom/angle.h"
#include "host/geom/matrix3.h"
#include "host/scene/dummy_object.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/scene/time_settings.h"
#include "host/scene/tri_object.h"
#include "skin/deform/attach/attachment_set.h"
#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {

inline constexpr TimeValue kRestTime = 0;
inline constexpr TimeValue kPoseTime = 100;

inline constexpr DeformFlags kBendOnly{DeformStage::kLinks};
inline constexpr DeformFlags kWithSections{DeformStage::kLinks, DeformStage::kSections};
inline constexpr DeformFlags kNoMuscles{DeformStage::kLinks, DeformStage::kJointPlanes,
                                        DeformStage::kSections};

/// A shape that is left out of the picture, as the marker of a figure's footsteps is.
class UnrenderedShape final : public Object {
 public:
  Class_ID ClassID() const override { return kUnrenderedShapeClassId; }
  SuperClassId SuperClassID() const override { return SuperClassId::kGeometry; }
  ReferenceTarget* Clone(RemapDir&) override { return new UnrenderedShape; }
  const Mesh& GetRenderMesh(TimeValue) override { return mesh_; }
  bool IsRenderable() const override { return false; }

 private:
  static constexpr Class_ID kUnrenderedShapeClassId{0x51AE, 0};
  Mesh mesh_;
};

/// Nodes with their rest transforms; a pose is a turn of each node in its own frame.
class Rig {
 public:
  /// A node whose rest transform is `world`, below node `parent` (-1 for the top). It shows a
  /// dummy, unless given another object.
  int Add(int parent, const Matrix3& world, Object* object = nullptr) {
    Node& node = scene.CreateNode(object ? *object : *new DummyObject,
                                  "bone" + std::to_string(nodes.size()));
    node.SetNodeTM(kRestTime, world);
    if (parent >= 0) nodes[parent]->AttachChild(node);
    nodes.push_back(&node);
    parents.push_back(parent);
    rest.push_back(world);
    return static_cast<int>(nodes.size()) - 1;
  }

  /// One node at each place, each below the one before; all turned alike by `orientation`.
  void Chain(const std::vector<Point3>& places, const Matrix3& orientation = {}) {
    int parent = -1;
    for (const Point3& place : places) {
      Matrix3 world = orientation;
      world.SetTranslation(place);
      parent = Add(parent, world);
    }
  }

  /// The nodes at time `t` with each node's frame turned by `turns[i]` (no translation) about its
  /// own origin, so that its children swing about it. Parents come first.
  void Pose(TimeValue t, const std::vector<Matrix3>& turns) {
    std::vector<Matrix3> posed(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const int parent = parents[i];
      const Matrix3 local = parent < 0 ? rest[i] : rest[i] * Inverse(rest[parent]);
      const Matrix3 above = parent < 0 ? Matrix3{} : posed[parent];
      const Matrix3 turn = i < turns.size() ? turns[i] : Matrix3{};
      posed[i] = turn * local * above;
      SetAnimating(true);
      nodes[i]->SetNodeTM(t, posed[i]);
      SetAnimating(false);
    }
  }

  /// The same pose for every node but one.
  void PoseOne(TimeValue t, int node, const Matrix3& turn) {
    std::vector<Matrix3> turns(nodes.size());
    turns[node] = turn;
    Pose(t, turns);
  }

  Point3 Place(int node) const { return rest[node].Translation(); }

  /// Rings of points about every bone at rest, none at the joints themselves.
  Mesh Tube(float radius, int ringsPerBone, int pointsPerRing) const {
    Mesh mesh;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (parents[i] < 0) continue;
      const Point3 start = Place(parents[i]);
      const Point3 bone = Place(static_cast<int>(i)) - start;
      const Point3 side = Across(bone);
      const Point3 other = Normalize(Cross(bone, side));
      for (int ring = 0; ring < ringsPerBone; ++ring) {
        const float u = (static_cast<float>(ring) + 0.5f) / static_cast<float>(ringsPerBone);
        for (int k = 0; k < pointsPerRing; ++k) {
          const float angle =
              2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / pointsPerRing;
          mesh.vertices.push_back(start + bone * u +
                                  (side * std::cos(angle) + other * std::sin(angle)) * radius);
        }
      }
    }
    return mesh;
  }

  /// The largest extent of the rest skeleton.
  float Size() const {
    Box3 box;
    for (const Matrix3& world : rest) box += world.Translation();
    const Point3 size = box.Size();
    return std::max({size.x, size.y, size.z});
  }

  static Point3 Across(const Point3& bone) {
    const Point3 helper = std::abs(bone.x) < std::abs(bone.y) ? Point3{1, 0, 0} : Point3{0, 1, 0};
    return Normalize(Cross(bone, helper));
  }

  Scene scene;
  std::vector<Node*> nodes;
  std::vector<int> parents;
  std::vector<Matrix3> rest;
};

/// A link tree built on a rig as the modifier builds it, and one object's skin on it.
class Skin {
 public:
  /// `sections` rows in each list, with `keys` keys on rings of `points`.
  explicit Skin(Rig& rig, int sections = 3, int keys = 4, int points = 36)
      : rig_(rig), tree(std::make_unique<musc>(*rig.nodes[0], kRestTime)) {
    tree->init(kRestTime);
    tree->keep_straightest_sibling();
    tree->move_active_first();
    tree->switch_off_unrendered_bones();
    tree->index_muscles();
    tree->rebuild_sections(sections, keys, points, kMinimumRadius, kMaximumRadius);
  }

  void SetMesh(Mesh mesh) {
    meshNode = &rig_.scene.CreateNode(*new TriObject(std::move(mesh)), "skin");
    object = &static_cast<TriObject&>(meshNode->GetObject());
    rest.assign(object->Points().begin(), object->Points().end());
  }

  /// Attaches the mesh in the rest pose.
  void Attach() {
    tree->store_rest();
    set.Attach(Matrix3{}, *object, *tree);
  }

  /// What the modifier does when it hears that nodes have moved.
  void NodesMoved() {
    for (const Node* node : rig_.nodes) tree->invalidate_node(node);
  }

  /// The points at `t`, after an update that evaluates only what changed.
  std::vector<Point3> Deform(TimeValue t, DeformFlags flags, bool withRoot = false) {
    Interval valid = kForever;
    tree->update(t, valid, false, flags);
    set.MarkChangedLinks(*tree);
    if (withRoot) {
      set.DeformWithRoot(object, *tree, t, flags);
    } else {
      set.Deform(object, *tree, t, flags);
    }
    return {object->Points().begin(), object->Points().end()};
  }

  /// The same with every link and point evaluated afresh.
  std::vector<Point3> DeformAfresh(TimeValue t, DeformFlags flags) {
    tree->invalidate_all();
    set.MarkAllLinksChanged();
    return Deform(t, flags);
  }

  /// The same on a copy of the tree and the set, which are left as they were.
  std::vector<Point3> DeformCopyAfresh(TimeValue t, DeformFlags flags) const {
    musc fresh(*tree);
    fresh.invalidate_all();
    AttachmentSet copy(set);
    copy.MarkAllLinksChanged();
    Interval valid = kForever;
    fresh.update(t, valid, false, flags);
    copy.Deform(nullptr, fresh, t, flags);
    return copy.points;
  }

  /// Gives link `index` a muscle of `sections` rings whose targets hang on link `second` too,
  /// as the editor does. Leaves the tree at rest.
  /// `distance`, when not 0, is that of the targets from the curve.
  void AddMuscle(int index, int second, int sections = 2, int points = 6, float distance = 0.0f) {
    constexpr int kSamples = 60;
    tree->make_muscle_sections(EditMode::kCurrent, index, sections, points, kSamples);
    for (MuscleSection& section : tree->table.Get(index)->muscle.sections) {
      for (MuscleTarget& target : section.targets) {
        target.attach[1].linkIndex = second;
        if (distance > 0.0f) target.attach[0].distance = distance;
      }
    }
    tree->store_rest();
    tree->refresh_muscles();
    tree->index_muscles();
  }

  Link& LinkOf(int point) const { return *tree->table.Get(set.attachments[point].AbsoluteIndex()); }

  Rig& rig_;
  std::unique_ptr<musc> tree;
  Node* meshNode = nullptr;
  TriObject* object = nullptr;
  std::vector<Point3> rest;
  AttachmentSet set;
};

/// The farthest that corresponding points lie apart.
inline float FarthestApart(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  float farthest = 0.0f;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    farthest = std::max(farthest, Distance(a[i], b[i]));
  }
  return a.size() == b.size() ? farthest : std::numeric_limits<float>::infinity();
}

}  // namespace vantor::carnelle
