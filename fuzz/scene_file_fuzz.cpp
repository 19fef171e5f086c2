// Reads any bytes as a scene file's chunks, with both plug-ins registered, and evaluates every node
// that loaded at a few times: no transform and no point may leave the numbers. The signature and
// the checksum in front are left out: a hostile file can carry a right checksum, and they would
// only keep the fuzzer from the chunks.
//
// A seed is a saved scene without its first 12 bytes: `tail -c +13 walk.scene > corpus/scene/walk`.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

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

/// A point given farther out than this is evaluated but its result is not checked: a turn alone
/// can carry a point near the largest float past it, and no code could help that.
constexpr float kFarthestCheckedPoint = 1e36f;

bool IsWithinCheckedRange(const Point3& p) {
  return std::abs(p.x) <= kFarthestCheckedPoint && std::abs(p.y) <= kFarthestCheckedPoint &&
         std::abs(p.z) <= kFarthestCheckedPoint;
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
        // Point by point where the modifiers keep the count, else all or none.
        std::vector<bool> checked;
        for (const Point3& p : node->GetObject().GetRenderMesh(time).vertices) {
          checked.push_back(IsWithinCheckedRange(p));
        }
        const std::vector<Point3>& points = node->EvalObject(time).GetRenderMesh(time).vertices;
        const bool allChecked = std::ranges::all_of(checked, std::identity{});
        for (std::size_t i = 0; i < points.size(); ++i) {
          const bool check = checked.size() == points.size() ? checked[i] : allChecked;
          if (check && !IsFinite(points[i])) std::abort();
        }
      }
    }
  }
  scene.Clear();
  return 0;
}
