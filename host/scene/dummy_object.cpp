/*
 * Keeps a dummy's mesh in step with its box: the constructor and loading both go through SetBox,
 * which rebuilds the six sides and notifies dependents.
 */
#include "host/scene/dummy_object.h"

namespace vantor {
namespace {

/// In the numbering of `Box3::Corner`.
constexpr int kSides[][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

}  // namespace

void DummyObject::SetBox(const Box3& box) {
  box_ = box;
  mesh_ = {};
  // Pushed in corner order, as kSides holds indices into this list.
  for (int i = 0; i < Box3::kCorners; ++i) mesh_.vertices.push_back(box.Corner(i));
  for (const auto& [a, b, c, d] : kSides) mesh_.AddQuad(a, b, c, d, 0);
  NotifyDependents({.parts = kPartPoints});
}

IOResult DummyObject::Save(ISave& save) {
  save.Write(box_.min);
  return save.Write(box_.max);
}

IOResult DummyObject::Load(ILoad& load) {
  Box3 box;
  const IOResult result = load.Read(box.min, box.max);
  // A failed read leaves the old box and mesh in place.
  if (result == IOResult::kOk) SetBox(box);
  return result;
}

}  // namespace vantor
