#include "host/app/files/obj_file.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <tiny_obj_loader.h>

#include "host/app/files/text_file.h"
#include "host/app/user_error.h"

namespace vantor::app {
namespace {

constexpr std::uint32_t kOneSmoothSurface = 1;

using Polygon = std::vector<int>;

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
  throw UserError(file.string() + ": " + reason);
}

/// The library takes a word that is no number for 0, and rounds the last digit its own way, so the
/// coordinates are read here.
std::vector<Point3> ReadVertices(const std::string& text, const std::filesystem::path& file) {
  std::vector<Point3> vertices;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "v") continue;
    Point3 p;
    for (int axis = 0; axis < 3; ++axis) {
      const auto wide = words >> word ? ParseNumber<double>(word) : std::nullopt;
      if (!wide || std::abs(*wide) > Box3::kFar) {
        Refuse(file,
               "vertex " + std::to_string(vertices.size() + 1) + " is not three finite numbers");
      }
      p[axis] = ParseNumber<float>(word).value_or(0);  // None if it is too small for a float.
    }
    vertices.push_back({p.x, -p.z, p.y});
  }
  return vertices;
}

/// With indices from 0, not yet checked.
std::vector<Polygon> ReadPolygons(const std::string& text) {
  struct Reading {
    int vertices = 0;
    std::vector<Polygon> polygons;
  } reading;
  tinyobj::callback_t callbacks;
  callbacks.vertex_cb = [](void* data, float, float, float, float) {
    ++static_cast<Reading*>(data)->vertices;
  };
  callbacks.index_cb = [](void* data, tinyobj::index_t* corners, int count) {
    Reading& reading = *static_cast<Reading*>(data);
    Polygon& polygon = reading.polygons.emplace_back();
    for (const tinyobj::index_t& corner : std::span(corners, count)) {
      // A negative index counts back from the latest vertex.
      const int index = corner.vertex_index;
      polygon.push_back(index < 0 ? reading.vertices + index : index - 1);
    }
  };
  std::istringstream stream(text);
  tinyobj::LoadObjWithCallback(stream, callbacks, &reading);
  return std::move(reading.polygons);
}

/// Joins the triangles of each fan that `Mesh::AddPolygon` or `AddQuad` made.
std::vector<Polygon> PolygonsOf(const Mesh& mesh) {
  std::vector<Polygon> polygons;
  bool open = false;  // The last polygon's closing edge is a diagonal.
  for (const Face& face : mesh.faces) {
    const auto& [a, b, c] = face.v;
    const auto joins = [&](int first, int last) {
      return open && polygons.back().front() == first && polygons.back().back() == last;
    };
    if (joins(a, b) && !face.edgeVisible[0]) {
      polygons.back().push_back(c);
      open = !face.edgeVisible[2];
    } else if (joins(c, a) && !face.edgeVisible[2]) {
      polygons.back().push_back(b);
      open = false;
    } else {
      polygons.push_back({a, b, c});
      open = !face.edgeVisible[2];
    }
  }
  return polygons;
}

}  // namespace

Mesh ReadObj(const std::filesystem::path& file) {
  const std::string text = ReadTextFile(file);
  Mesh mesh{.vertices = ReadVertices(text, file)};
  int number = 0;
  for (const Polygon& polygon : ReadPolygons(text)) {
    const std::string name = "face " + std::to_string(++number);
    if (polygon.size() < 3) Refuse(file, name + " has fewer than three corners");
    const auto [least, most] = std::ranges::minmax(polygon);
    if (least < 0 || most >= std::ssize(mesh.vertices)) {
      Refuse(file, name + " has a vertex index out of range");
    }
    mesh.AddPolygon(polygon, kOneSmoothSurface);
  }
  if (mesh.faces.empty()) Refuse(file, "there are no faces in it");
  return mesh;
}

void WriteObj(const Mesh& mesh, const std::filesystem::path& file) {
  std::string text;
  for (const Point3& p : mesh.vertices) {
    text += "v " + ExactText(p.x) + ' ' + ExactText(p.z) + ' ' + ExactText(-p.y) + '\n';
  }
  for (const Polygon& polygon : PolygonsOf(mesh)) {
    text += 'f';
    for (const int index : polygon) text += ' ' + std::to_string(index + 1);
    text += '\n';
  }
  WriteTextFile(file, text);
}

}  // namespace vantor::app
