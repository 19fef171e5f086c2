// The real window with the skin modifier linked in, a chain of nodes for a skeleton, and a tube
// around it for a skin.
//
// The chain runs along +x from `kRootX`: its joints are `kJoints`, each a small dummy, each the
// child of the one before. The tube lies along the same axis from x = 0 to `kTubeLength`, so that
// a click at the root's place picks the root and not the tube.

#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/scene/dummy_object.h"
#include "host/scene/scene.h"
#include "host/scene/tri_object.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "tests/support/meshes.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace vantor::carnelle {

inline constexpr float kRootX = -10;
inline constexpr float kTubeLength = 90;
inline constexpr float kTubeRadius = 5;
inline constexpr int kTubeRings = 19;     ///< One every 5 units.
inline constexpr int kTubeSegments = 12;  ///< Points round a ring.
inline constexpr float kBoneSize = 2;     ///< Half the side of a joint's box.

/// Where the chain's joints stand; the last is the end of the last bone.
inline const std::vector<float> kJoints = {kRootX, 30, 60, 100};

/// A tube round the chain, by default.
inline std::string TubeObj(Point3 start = {}, Point3 end = {kTubeLength, 0, 0},
                           float radius = kTubeRadius, int rings = kTubeRings,
                           int segments = kTubeSegments) {
  return TubeObjText(start, end, radius, rings, segments);
}

class SkinTest : public app::WindowTest {
 protected:
  explicit SkinTest(const app::TestPlugins& plugins = {.linked = {&SkinModDesc()}})
      : WindowTest(plugins) {}

  /// Joints at these places along x, named `name`0, `name`1 and so on.
  std::vector<Node*> MakeChain(const std::string& name = "Bone",
                               const std::vector<float>& joints = kJoints) {
    std::vector<Node*> chain;
    for (const float x : joints) {
      const Box3 box{{-kBoneSize, -kBoneSize, -kBoneSize}, {kBoneSize, kBoneSize, kBoneSize}};
      Node& node = scene.CreateNode(*new DummyObject(box), name + std::to_string(chain.size()));
      node.SetNodeTM(0, TranslationMatrix({x, 0, 0}));
      if (!chain.empty()) chain.back()->AttachChild(node, 0);
      chain.push_back(&node);
    }
    return chain;
  }

  /// Imports the tube and selects it.
  Node& ImportTube(const std::string& name = "Tube", const std::string& obj = TubeObj()) {
    driver.Import(WriteTempFile(name + ".obj", obj), name);
    return driver.NodeNamed(name);
  }

  /// Applies a new modifier to the selection and edits it.
  SkinMod& ApplySkin() {
    driver.Modify("Carnelle");
    return SkinOf(*host.SelectedNodes().at(0));
  }

  static SkinMod& SkinOf(const Node& node) {
    return dynamic_cast<SkinMod&>(*node.Modifiers().back().modifier);
  }

  /// The pick button, then a click on the root in the top view.
  void PickRoot(Node& root) {
    driver.Click(static_cast<int>(Page::kMain), "1004");
    driver.Press(app::View::kTop, root.GetNodeTM(host.GetTime()).Translation());
  }

  /// A tube skinned to a chain, with the modifier being edited.
  SkinMod& SkinnedTube() {
    chain = MakeChain();
    ImportTube();
    SkinMod& skin = ApplySkin();
    PickRoot(*chain[0]);
    return skin;
  }

  /// The same with a second, thicker tube, "Thick", that shares the modifier.
  SkinMod& SkinnedTubes() {
    chain = MakeChain();
    ImportTube();
    ImportTube("Thick", TubeObj({}, {kTubeLength, 0, 0}, 2 * kTubeRadius));
    driver.Select({"Tube", "Thick"});
    SkinMod& skin = ApplySkin();
    PickRoot(*chain[0]);
    return skin;
  }

  /// The node's points after its modifiers at `frame`, in object space.
  std::vector<Point3> PointsOf(Node& node, float frame) {
    const TimeValue t = app::TimeOfFrame(frame);
    const auto& object = dynamic_cast<TriObject&>(node.EvalObject(t));
    return {object.Points().begin(), object.Points().end()};
  }
  std::vector<Point3> PointsOf(const std::string& node, float frame = 0) {
    return PointsOf(driver.NodeNamed(node), frame);
  }
  std::vector<Point3> WorldPointsOf(const std::string& name, float frame = 0) {
    Node& node = driver.NodeNamed(name);
    std::vector<Point3> points = PointsOf(node, frame);
    const Matrix3 tm = node.GetObjectTM(app::TimeOfFrame(frame));
    for (Point3& point : points) point = point * tm;
    return points;
  }
  /// The undeformed points.
  std::vector<Point3> RestPointsOf(const std::string& name) {
    const auto& object = dynamic_cast<const TriObject&>(driver.NodeNamed(name).GetObject());
    return {object.Points().begin(), object.Points().end()};
  }

  /// Keys a turn of the bone about its own z axis at `frame`, through the tools, and comes back to
  /// the tube at frame 0. The skin is then no longer being edited.
  void KeyTurn(const std::string& bone, float frame, float degrees) {
    driver.Animate(true);
    driver.Time(frame);
    driver.Select({bone});
    driver.Center(TransformCenter::kPivot);
    driver.Rotate(app::Axis::kZ, degrees);
    driver.Animate(false);
    driver.Time(0);
  }

  /// Clicks the link that runs through this place on the x axis, at the link level. Link i is the
  /// bone that ends at joint i, so link 0 has none.
  void SelectLinkAt(float x) { SelectLinkAt(app::View::kTop, {x, 0, 0}); }
  void SelectLinkAt(app::View view, Point3 at) {
    driver.Level(1);
    driver.Press(view, at);
  }

  /// The modifier's data on the node.
  AttachmentSet& SetOn(const std::string& node, const SkinMod& skin) {
    return *SetOf(*driver.NodeNamed(node).ContextOf(skin));
  }

  std::vector<Node*> chain;
};

/// Each point within `tolerance` of where it rested.
inline void ExpectUnmovedWithin(const std::vector<Point3>& actual, const std::vector<Point3>& rest,
                                float tolerance) {
  ASSERT_EQ(actual.size(), rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    EXPECT_THAT(actual[i], IsNear(rest[i], tolerance)) << "point " << i;
  }
}

/// Bit for bit, the weights aside, which are not stored.
inline bool SameAttachments(const std::vector<VertexAttachment>& a,
                            const std::vector<VertexAttachment>& b) {
  return std::ranges::equal(a, b, [](const VertexAttachment& x, const VertexAttachment& y) {
    return x.linkIndex == y.linkIndex &&
           std::bit_cast<std::uint32_t>(x.distance) == std::bit_cast<std::uint32_t>(y.distance) &&
           std::bit_cast<std::uint32_t>(x.angle) == std::bit_cast<std::uint32_t>(y.angle) &&
           std::bit_cast<std::uint32_t>(x.u) == std::bit_cast<std::uint32_t>(y.u);
  });
}

/// The middle of one ring of a tube of kTubeSegments points a ring.
inline Point3 RingCentre(const std::vector<Point3>& points, int ring) {
  Point3 centre;
  for (int k = 0; k < kTubeSegments; ++k)
    centre += points[ring * kTubeSegments + k] / kTubeSegments;
  return centre;
}

inline float FarthestApart(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  float farthest = a.size() == b.size() ? 0 : INFINITY;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    farthest = std::max(farthest, Distance(a[i], b[i]));
  }
  return farthest;
}

/// Distance of a tube point from the chain's axis.
inline float AxisDistance(const Point3& point) { return std::hypot(point.y, point.z); }

}  // namespace vantor::carnelle
