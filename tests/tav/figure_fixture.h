// The real window with the figure plug-in linked in, and ways to compare figures in its scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/scene/hold.h"
#include "host/scene/scene.h"
#include "tav/controllers/figure_controller.h"
#include "tav/master/class_descriptors.h"
#include "tav/master/figure_master.h"
#include "tav/master/undo_record.h"
#include "tav/motion/files/figure_pose.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {

inline constexpr float kHeight = 381;
/// Nodes are turned into the host's axes by 1.57, not by a right angle.
inline constexpr float kNodeTolerance = 1e-3f * kHeight;

/// The world transform of each node of a figure, by the codes of its part and link.
using NodePoses = std::map<std::pair<int, int>, Matrix3>;

inline NodePoses PosesOf(const FigureMaster& master, TimeValue t) {
  NodePoses poses;
  for (const PartLink at : master.nodes.Filled()) {
    poses[{PartIndex(at.part), at.link}] = master.nodes[at]->GetNodeTM(t);
  }
  return poses;
}

inline void ExpectSamePoses(const NodePoses& actual, const NodePoses& expected, float tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (const auto& [at, tm] : expected) {
    ASSERT_THAT(actual.at(at), IsNear(tm, tolerance))
        << "part " << at.first << " link " << at.second;
  }
}

/// A tree of nodes as "part.link(children)", in the order of the children.
inline std::string TreeOf(const Node& node) {
  const PartLink at = FigureMaster::GetNodePart(node).value();
  std::string text = std::to_string(PartIndex(at.part)) + "." + std::to_string(at.link) + "(";
  for (const Node* child : node.Children()) text += TreeOf(*child);
  return text + ")";
}

inline std::unique_ptr<FigureRecord> CopyOfFigure(const FigureMaster& master) {
  auto copy = std::make_unique<FigureRecord>(true);
  CopyWholeFigure(*copy, master.Figure());
  return copy;
}

class FigureTest : public app::WindowTest {
 protected:
  FigureTest() : WindowTest({.linked = ClassDescriptors()}) {}

  /// Drags out a figure of the creation settings, which faces -y, and leaves its Body node selected
  /// in the motion panel.
  FigureMaster& MakeFigure(const std::string& name = "Hero", Point3 feet = {}) {
    driver.Create("Tavel");
    driver.Drag(app::View::kFront, feet, feet + Point3{0, 0, kHeight});
    FigureMaster& master = *MasterOf(*scene.Selection().at(0));
    master.SetFigureName(name);
    master.RenameNodes();
    driver.Panel(app::PanelTab::kMotion);
    return master;
  }

  /// Gives a figure footsteps from the origin along +x, and their motion, as no undo step.
  void GiveMotion(FigureMaster& master, const Gait& gait = kWalk, int steps = 6) {
    LayFootsteps(master.Figure(), gait, steps);
    Animate(master.Figure());
    master.UpdateFootstepRange();
    master.InvalidateEvalCache();
    master.NotifyAndRedraw();
  }

  FigureMaster& MakeWalker(const std::string& name = "Hero") {
    FigureMaster& master = MakeFigure(name);
    GiveMotion(master);
    return master;
  }

  /// What figure mode is to the master, without its button.
  void PutInFigureMode(FigureMaster& master) {
    master.Figure().mode = true;
    ApplyFigurePose(master.Figure());
    master.Figure().UpdateTransforms();
    master.NotifyAndRedraw();
  }

  Matrix3 TransformOf(const std::string& node) {
    return driver.NodeNamed(node).GetNodeTM(host.GetTime());
  }
  Point3 PlaceOf(const std::string& node) { return TransformOf(node).Translation(); }
};

}  // namespace vantor::tav
