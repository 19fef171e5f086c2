// Reads any bytes as a scene file's chunks, with both plug-ins registered, and evaluates every node
// that loaded at a few times: no transform and no point may leave the numbers. The signature and
// the checksum in front are left out: a hostile file can carry a right checksum, and they would
// only keep the fuzzer from the chunks.
//
// A seed is a saved scene without its first 12 bytes: `tail -c +13 walk.scene > corpus/scene/walk`.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/geom/point3.h"
#include "host/scene/node.h"
#include "host/scene/object.h"
#include "host/scene/scene_file.h"
#include "host/scene/time_settings.h"

namespace vantor {
namespace {

/// The registry with the plug-ins that were built beside the fuzzer.
const ClassRegistry& Classes() {
  static ClassRegistry classes;
  static const bool loaded = [] {
    const auto plugins = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plugins";
    for (const char* name : {"tav.so", "carnelle.so"}) {
      if (const auto error = classes.LoadModule(plugins / name)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        std::abort();
      }
    }
    return true;
  }();
  static_cast<void>(loaded);
  return classes;
}

}  // namespace
}  // namespace vantor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantor;
  const ClassRegistry& classes = Classes();
  static Scene scene;
  if (!ReadSceneChunks(scene, classes, {reinterpret_cast<const std::byte*>(data), size})) {
    const TimeValue frame = GetTicksPerFrame();
    // Coordinate by coordinate: a mesh may hold far points whose sum alone leaves the floats.
    for (const TimeValue time : {TimeValue{0}, 7 * frame + 13, 30 * frame, -frame}) {
      for (Node* node : scene.Nodes()) {
        for (const Point3& row : node->GetNodeTM(time).rows) {
          if (!IsFinite(row)) std::abort();
        }
        for (const Point3& point : node->EvalObject(time).GetRenderMesh(time).vertices) {
          if (!IsFinite(point)) std::abort();
        }
      }
    }
  }
  scene.Clear();
  return 0;
}
