/*
 * Stores, loads and converts the host's triangle mesh. Vertices and faces have a chunk each,
 * without a count, so the length of the chunk tells how many there are. Saving and loading both
 * refuse coordinates outside a scene's numbers.
 */
#include "host/scene/tri_object.h"

#include <algorithm>
#include <cstdint>

#include "host/geom/scene_number.h"

namespace vantor {
namespace {

constexpr ChunkId kVerticesChunk = 1;
constexpr ChunkId kFacesChunk = 2;

void WriteFace(ISave& save, const Face& face) {
  for (int corner = 0; corner < 3; ++corner) {
    save.Write(face.v[corner]);
    save.Write(std::uint8_t{face.edgeVisible[corner]});
  }
  save.Write(face.smoothingGroups);
}

IOResult ReadFace(ILoad& load, Face& face) {
  for (int corner = 0; corner < 3; ++corner) {
    std::uint8_t visible = 0;
    if (load.Read(face.v[corner], visible) != IOResult::kOk) return IOResult::kError;
    face.edgeVisible[corner] = visible != 0;
  }
  return load.Read(face.smoothingGroups);
}

/// A mesh imported from a file or read from a scene lies within a scene's numbers, so that turning,
/// bending and scaling its points stays within the floats.
bool IsWithinScene(const Mesh& mesh) {
  return std::ranges::all_of(mesh.vertices, [](const Point3& p) { return IsSceneNumber(p); });
}

bool CornersExist(const Mesh& mesh) {
  const auto exists = [&](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
  return std::ranges::all_of(mesh.faces,
                             [&](const Face& face) { return std::ranges::all_of(face.v, exists); });
}

}  // namespace

bool TriObject::CanConvertToType(Class_ID type) const {
  return type == defObjectClassID || type == triObjectClassID;
}

// The copy has its own mesh, so a change to it leaves this object alone, and it takes over the
// validity of both channels.
Pin<TriObject> TriObject::ConvertToType(TimeValue, Class_ID type) {
  if (!CanConvertToType(type)) return {};
  Pin copy(new TriObject(mesh_));
  copy->validity_ = validity_;
  return copy;
}

// The faces stay as they are, so the source must have as many points as their corners expect.
void TriObject::ResetPoints(const TriObject& source) {
  mesh_.vertices = source.mesh_.vertices;
  validity_ = source.validity_;
}

IOResult TriObject::Save(ISave& save) {
  {
    // The inner block closes this chunk before the one for faces opens; otherwise the faces would
    // be nested in it.
    const ScopedChunk chunk(save, kVerticesChunk);
    for (const Point3& vertex : mesh_.vertices) save.Write(vertex);
  }
  const ScopedChunk chunk(save, kFacesChunk);
  for (const Face& face : mesh_.faces) WriteFace(save, face);
  return IsWithinScene(mesh_) ? save.Result() : IOResult::kError;
}

IOResult TriObject::Load(ILoad& load) {
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    // Unknown chunks are skipped and do not fail the load.
    if (id != kVerticesChunk && id != kFacesChunk) return IOResult::kOk;
    IOResult read = IOResult::kOk;
    while (read == IOResult::kOk && load.Remaining() > 0) {
      // Each element is appended first and filled in place, so a failed read leaves a partial one
      // behind along with the error.
      read = id == kVerticesChunk ? load.Read(mesh_.vertices.emplace_back())
                                  : ReadFace(load, mesh_.faces.emplace_back());
    }
    return read;
  });
  // Corners are checked only after all chunks, so that faces may come before the vertices they
  // index.
  return CornersExist(mesh_) && IsWithinScene(mesh_) ? result : IOResult::kError;
}

}  // namespace vantor
