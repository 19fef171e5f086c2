// A scene with the rope plug-in loaded, and short ways to fill it.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/scene/class_registry.h"
#include "host/scene/dummy_object.h"
#include "host/scene/hold.h"
#include "host/scene/scene_file.h"
#include "tests/host/rope/rope.h"
#include "tests/support/near.h"

namespace vantor {

// The modules are looked up beside the running executable, found through its Linux process link,
// so the current folder of the run does not matter.
inline std::filesystem::path TestModule(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_modules" / name;
}

class RopeScene : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(classes.LoadModule(TestModule("rope.so")), std::nullopt); }

  Node& Dummy(const std::string& name = {}) { return scene.CreateNode(*new DummyObject, name); }

  Node& Triangle(const std::string& name) {
    return scene.CreateNode(*new TriObject({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}}}}),
                            name);
  }

  /// Each knot hangs from the one before.
  std::vector<Node*> Rope(const std::string& name, int knots) {
    // One master serves the whole rope: each knot below takes it in slot 0. At least one knot is
    // needed, as the first node is read after the loop.
    const auto master = classes.Create(SuperClassId::kSystem, rope::kMasterId);
    std::vector<Node*> nodes;
    for (int i = 0; i < knots; ++i) {
      const auto knot = classes.Create(SuperClassId::kTransformControl, rope::kKnotId);
      knot->MakeRefByID(0, *master);
      // Rope("Rope", 2) gives the nodes "Rope" and "Rope Knot1", which tests look up by name.
      Node& node = Dummy(i == 0 ? name : name + " Knot" + std::to_string(i));
      node.SetController(static_cast<Control&>(*knot));
      if (i > 0) nodes.back()->AttachChild(node);
      nodes.push_back(&node);
    }
    std::vector<Node*> collected;
    // The result is what the first knot's controller collects, not the list built above.
    nodes[0]->GetController().CollectFigureNodes(collected);
    return collected;
  }

  // The local handle goes at the return, so the reference handed out relies on the mesh keeping
  // the modifier.
  Modifier& Lift(Node& mesh, Node* hook) {
    const auto lift = classes.Create(SuperClassId::kModifier, rope::kLiftId);
    lift->ReplaceReference(0, hook);
    EXPECT_TRUE(mesh.AddModifier(static_cast<Modifier&>(*lift)));
    return static_cast<Modifier&>(*lift);
  }

  static void Move(Node& node, Point3 offset, TimeValue t = 0) {
    node.ApplyEdit(t, {.command = TransformEdit::Command::kMove, .point = offset});
  }

  static Point3 Position(Node& node, TimeValue t = 0) { return node.GetNodeTM(t).Translation(); }

  std::vector<std::byte> Saved() {
    ISave save;
    EXPECT_EQ(WriteSceneChunks(scene, save), IOResult::kOk);
    return save.Bytes();
  }

  // Declared before the scene and so destroyed after it: objects of the plug-in's classes go while
  // the registry that loaded the plug-in still exists.
  ClassRegistry classes;
  Scene scene;
};

}  // namespace vantor
