// Something to look at, pick and move.

#pragma once

#include <string>

#include "host/scene/dummy_object.h"
#include "host/scene/scene.h"

namespace vantor::app {

/// A solid cube that reaches `half` from its node.
inline Node& AddCube(Scene& scene, const std::string& name, Point3 at, float half = 20) {
  const Pin box(new DummyObject({{-half, -half, -half}, {half, half, half}}));
  Node& node = scene.CreateNode(*new TriObject(box->GetRenderMesh(0)), name);
  node.SetNodeTM(0, TranslationMatrix(at));
  return node;
}

inline Point3 PlaceOf(Node& node) {
  return node.GetNodeTM(node.GetScene().timeline.time).Translation();
}

}  // namespace vantor::app
