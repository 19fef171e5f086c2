// The frames of a link: its rest pose, and its pose as the scene's nodes move.
//
// A link is an edge of the node hierarchy. It runs from its parent's node to its own, and its frame
// sits at the far end. At set-up every frame is given the root's orientation, so that a link's
// local rotation is at once how far its joint has turned since then.
//
// That turn is split in two. The swing, which takes one bone's direction onto the next one's, is
// accumulated down the chain and carries the skin round bends without rolling it. The twist about
// the bone is summed as an angle, so that it can be spread along the bones.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "host/scene/chunk_stream.h"
#include "skin/deform/links/tree_node.h"
#include "skin/deform/math/matrix44.h"
#include "skin/deform/math/quaternion.h"

namespace vantor {
class Node;
}

namespace vantor::carnelle {

inline constexpr int kMaxLinkNameLength = 63;

enum class LinkState {
  kInactive = -1,   ///< Another link of the same node stands for this bone.
  kDegenerate = 0,  ///< Has no direction, or was switched off: takes no points.
  kActive = 1,
};

/// A link's neighbours as table indices, in the sibling order of the build.
struct TreeIndices {
  int parent = kNoLink;
  int firstChild = kNoLink;
  int nextSibling = kNoLink;
  int previousSibling = kNoLink;

  bool operator==(const TreeIndices&) const = default;
};

struct LinkBase : TreeNode {
  bool continuous = false;  ///< Curve, twist and sections run on smoothly from the parent.
  LinkState state = LinkState::kDegenerate;
  std::string name = "whatever";  ///< Use `SetName`.
  Node* node = nullptr;           ///< Without one the link rests on its parent.
  TreeIndices treeIndices;

  // The rest pose.
  Matrix44 restWorld;
  Matrix44 restLocal;  ///< Relative to the parent's frame.
  Matrix3 nodeOffset;  ///< From the link's frame to its node's, scale aside.
  Point3 restBone;     ///< From the parent's position to this one; at the top, from the origin.
  Matrix44 axisFrame;  ///< Takes `restBone` onto a coordinate axis, about which angles count.
  Quaternion axisFrameInverse;
  Quaternion restLocalRotation;
  Quaternion restSwing;
  Quaternion restChain;
  float restTwist = 0.0f;
  float restTwistSum = 0.0f;
  float restLength = 1.0f;
  std::optional<float> restNodeScale;  ///< When a file lacks it, the first update supplies it.

  // The present pose.
  Matrix44 world;
  Matrix44 local;
  Quaternion localRotation;
  Point3 localOffset;
  Point3 direction;          ///< Unit vector along the bone; zero for a bone without length.
  Quaternion swing;          ///< Turns `direction` onto the first child's.
  Quaternion chain;          ///< The swings from the top of the tree to the first child.
  Quaternion restToCurrent;  ///< Takes a radius about the coordinate axis into the present pose.
  float twist = 0.0f;        ///< Degrees that the joint has twisted since set-up, negated.
  float twistSum = 0.0f;     ///< `twist` from the top of the tree to this link.
  float length = 1.0f;
  /// Length of the scale vector of the parent's node (the own at the top).
  float nodeScale = 1.0f;

  /// What kind of link this is: 0, the only kind. Spare, as is `Parent`, which everything reads as
  /// the field `parent` (see spare_operations.cpp).
  static int Kind();

  /// Stores as much of `text` as a name may hold.
  void SetName(std::string_view text) { name = text.substr(0, kMaxLinkNameLength); }

  /// The name of the link's node; "NULL" without one.
  std::string NodeName() const;

  bool IsActive() const { return state == LinkState::kActive; }
  /// An active link with a parent: one that spans a bone and may hold points.
  bool IsActiveBone() const { return parent && IsActive(); }
  Link* Parent() const;
  const Quaternion& RestLocalRotation() const { return restLocalRotation; }

  /// Where the bone ends, and (for a link with a parent) where it starts, in world space.
  Point3 Position() const { return world.Translation(); }
  Point3 JointPosition() const;

  /// The first child when the skin runs on smoothly into it, else null.
  const Link* ContinuousChild() const;

  /// Takes the nodes' pose at `t` as the rest pose. `rootTM` is the tree's. Parents go first.
  void Evaluate(TimeValue t, const Matrix3& rootTM);

  /// Derives the rest swing, chain and twist, once all links are evaluated. Parents go first.
  void ComputeRestSwing();

  /// Moves the frames to the nodes' pose at `t`, narrowing `validity` when one is given.
  void UpdateFrames(TimeValue t, Interval* validity);

  /// Derives local rotation and offset, direction and length from the frames.
  void UpdateDirection();

  /// Derives swing, chain and twist, once all frames are up to date. Parents go first.
  void UpdateOrientation();

  /// The rest pose and the tree indices, in a scene file and in a settings file.
  [[nodiscard]] IOResult Save(ISave& save) const;
  [[nodiscard]] IOResult Load(ILoad& load);
  [[nodiscard]] bool WriteCrn(ISave& file) const;
  [[nodiscard]] bool ReadCrn(ILoad& file);

 private:
  void UpdateTopOrientation();
};

}  // namespace vantor::carnelle
