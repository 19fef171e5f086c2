// The host's triangle mesh, and the form in which any object passes through modifiers.

#pragma once

#include <array>
#include <span>
#include <utility>

#include "host/scene/object.h"

namespace vantor {

/// What can change in a mesh, each with a validity of its own.
enum class Channel { kTopology = 0, kPoints = 1 };

class TriObject final : public Object {
 public:
  explicit TriObject(Mesh mesh = {}) : mesh_(std::move(mesh)) {}

  std::string ClassNameText() const override { return "Mesh"; }
  Class_ID ClassID() const override { return triObjectClassID; }
  SuperClassId SuperClassID() const override { return SuperClassId::kGeometry; }
  ReferenceTarget* Clone(RemapDir&) override { return new TriObject(mesh_); }
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  const Mesh& GetRenderMesh(TimeValue) override { return mesh_; }
  Interval ObjectValidity(TimeValue) override { return validity_[0] & validity_[1]; }
  bool CanConvertToType(Class_ID type) const override;
  Pin<TriObject> ConvertToType(TimeValue, Class_ID type) override;

  /// After writing to the points, call `PointsChanged`.
  std::span<Point3> Points() { return mesh_.vertices; }
  std::span<const Point3> Points() const { return mesh_.vertices; }
  int NumPoints() const { return static_cast<int>(mesh_.vertices.size()); }
  void PointsChanged() { NotifyDependents({.parts = kPartPoints}); }

  /// Narrows the time for which a channel holds.
  void UpdateValidity(Channel channel, Interval valid) {
    validity_[static_cast<int>(channel)] &= valid;
  }

  /// Takes the points and validity of an object with the same faces, without copying those.
  void ResetPoints(const TriObject& source);

 private:
  Mesh mesh_;
  std::array<Interval, 2> validity_{kForever, kForever};
};

}  // namespace vantor
