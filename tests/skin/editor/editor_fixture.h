// A tube skinned to a chain of three bones, with the cross-section editor open on its middle link.

#pragma once

#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "host/scene/dummy_object.h"
#include "host/scene/hold.h"
#include "host/scene/scene.h"
#include "host/scene/tri_object.h"
#include "skin/deform/links/link.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/modifier/skin_mod.h"
#include "tests/support/window_test.h"

namespace vantor::carnelle {

inline constexpr float kBone = 100;
inline constexpr float kTubeRadius = 20;

class EditorTest : public app::WindowTest {
 protected:
  EditorTest() : WindowTest({.linked = {&SkinModDesc()}}) {}

  void SetUp() override {
    Node* parent = nullptr;
    for (const char* name : {"root", "upper", "lower", "tip"}) {
      Node& node = scene.CreateNode(*new DummyObject(), name);
      node.SetNodeTM(0, TranslationMatrix({0, 0, parent ? PlaceOf(*parent).z + kBone : 0}));
      if (parent) parent->AttachChild(node);
      parent = &node;
    }
    Mesh tube;
    constexpr int kAround = 16;
    constexpr int kAlong = 31;
    for (int ring = 0; ring < kAlong; ++ring) {
      for (int k = 0; k < kAround; ++k) {
        const float a = 2 * 3.14159265f * k / kAround;
        tube.vertices.push_back({kTubeRadius * std::cos(a), kTubeRadius * std::sin(a),
                                 3 * kBone * ring / (kAlong - 1)});
      }
    }
    for (int ring = 0; ring + 1 < kAlong; ++ring) {
      for (int k = 0; k < kAround; ++k) {
        const int a = ring * kAround + k;
        const int b = ring * kAround + (k + 1) % kAround;
        tube.AddQuad(a, b, b + kAround, a + kAround, 1);
      }
    }
    scene.CreateNode(*new TriObject(tube), "skin");
    driver.Select({"skin"});
    driver.Modify("Carnelle");
    skin = dynamic_cast<SkinMod*>(driver.NodeNamed("skin").Modifiers().front().modifier.Get());
    ASSERT_TRUE(skin);
    skin->AttachToNode(driver.NodeNamed("root"), 0);
    driver.Settle();
    ASSERT_TRUE(skin->linkTree);
    theHold.Clear();
  }

  static Point3 PlaceOf(Node& node) { return node.GetNodeTM(0).Translation(); }

  /// Opens the editor on link `link` from the main page.
  CrossSectionEditor& OpenOn(int link) {
    skin->SelectLinkForEditor(link);
    driver.Click(102, "editor");
    CrossSectionEditor* editor = OpenEditor();
    EXPECT_TRUE(editor);
    return *editor;
  }

  /// With 44 points round every section, opens the editor on link 2 and inserts a row at u = 0.5,
  /// which becomes current. At 44 points the angle of a point can read back as the point before it.
  CrossSectionEditor& OpenOnAMiddleRowOf44Points() {
    driver.Set(102, "points", 44);
    driver.Settle();
    CrossSectionEditor& editor = OpenOn(2);
    driver.Click(204, "insert-section");
    const ProfileGeometry& g = editor.profileGeometry;
    driver.Stroke("profile", {{g.X(0.5f, false), g.centreY}});
    return editor;
  }

  SkinMod* skin = nullptr;
};

}  // namespace vantor::carnelle
