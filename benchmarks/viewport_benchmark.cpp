// The cost of drawing one shaded viewport: a sphere of 27,000 triangles, lit, depth-sorted and
// filled into an image of a viewport's usual size.

#include <QGuiApplication>
#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "host/app/viewport/software_window.h"
#include "host/app/viewport/view_camera.h"
#include "host/geom/mesh.h"

namespace vantor::app {
namespace {

/// A globe of `rings` bands and `2 * rings` meridians, 4 * rings² triangles, standing on the
/// ground.
Mesh Globe(int rings, float radius) {
  Mesh mesh;
  const int meridians = 2 * rings;
  // Runs to rings inclusive, as that many bands need one more row of vertices. The first and last
  // rows each collapse to a pole, but keep a vertex per meridian so that the indexing stays
  // uniform.
  for (int ring = 0; ring <= rings; ++ring) {
    const double polar = std::numbers::pi * ring / rings;
    for (int m = 0; m < meridians; ++m) {
      const double azimuth = 2 * std::numbers::pi * m / meridians;
      mesh.vertices.push_back(Point3{float(radius * std::sin(polar) * std::cos(azimuth)),
                                     float(radius * std::sin(polar) * std::sin(azimuth)),
                                     float(radius * (1 + std::cos(polar)))});
    }
  }
  for (int ring = 0; ring < rings; ++ring) {
    for (int m = 0; m < meridians; ++m) {
      // The last meridian joins back to the first, so the seam needs no second column of vertices.
      const int next = (m + 1) % meridians;
      // Down, across and up again: counterclockwise seen from outside.
      mesh.AddQuad(ring * meridians + m, (ring + 1) * meridians + m, (ring + 1) * meridians + next,
                   ring * meridians + next, 1);
    }
  }
  return mesh;
}

void ShadedView(benchmark::State& state) {
  int argc = 1;
  char name[] = "benchmarks";
  char* argv[] = {name};
  // Qt keeps references to argc and argv, so they are declared first and outlive the application.
  const QGuiApplication application(argc, argv);

  // Solves 4 * rings² for the requested count: 27000 gives 82 rings, hence 26896 triangles, which
  // is why the counter below reads the mesh itself.
  const int rings = static_cast<int>(std::lround(std::sqrt(state.range(0) / 4.0)));
  const Mesh globe = Globe(rings, 50);
  ViewCamera camera(View::kPerspective);
  camera.Resize({720, 480});
  // The bounds of a globe of radius 50 standing on the ground; change them together with the
  // radius.
  camera.Fit(Box3{{-50, -50, 0}, {50, 50, 100}});
  SoftwareWindow window(camera,
                        [](const QImage& image) { benchmark::DoNotOptimize(image.bits()); });
  window.SetRenderLimits(kRenderShaded);
  window.SetMaterial({.color = Color::FromUnit(0.8f, 0.6f, 0.4f)});
  for (auto _ : state) {
    window.BeginFrame();
    window.DrawMesh(globe);
    window.EndFrame();
  }
  state.counters["triangles"] = static_cast<double>(globe.faces.size());
}
BENCHMARK(ShadedView)->Arg(27000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor::app
