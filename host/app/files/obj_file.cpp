#include "host/app/files/obj_file.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "host/app/files/text_file.h"
#include "host/app/user_error.h"

namespace vantor::app {
namespace {

constexpr std::uint32_t kOneSmoothSurface = 1;

using Polygon = std::vector<int>;

/// The words after a "v".
Point3 ReadVertex(std::istream& words) {
  Point3 p;
  std::string word;
  for (int axis = 0; axis < 3; ++axis) {
    const auto wide = words >> word ? ParseNumber<double>(word) : std::nullopt;
    if (!wide || std::abs(*wide) > Box3::kFar)
      throw UserError("a vertex is not three finite numbers");
    p[axis] = ParseNumber<float>(word).value_or(0);  // None if it is too small for a float.
  }
  return {p.x, -p.z, p.y};
}

/// The words after an "f". An index counts from 1, or back from the latest of the `vertices` so
/// far; what follows a slash is for textures and normals.
Polygon ReadPolygon(std::istream& words, int vertices) {
  Polygon polygon;
  for (std::string word; words >> word;) {
    const int index = ParseNumber<int>(word.substr(0, word.find('/'))).value_or(0);
    if (index == 0 || index > vertices || index < -vertices) {
      throw UserError("the vertex index " + word + " is out of range");
    }
    polygon.push_back(index < 0 ? vertices + index : index - 1);
  }
  if (polygon.size() < 3) throw UserError("a face has fewer than three corners");
  return polygon;
}

void ReadLine(const std::string& line, Mesh& mesh) {
  std::istringstream words(line.substr(0, line.find('#')));
  std::string kind;
  words >> kind;
  if (kind == "v") mesh.vertices.push_back(ReadVertex(words));
  if (kind == "f")
    mesh.AddPolygon(ReadPolygon(words, std::ssize(mesh.vertices)), kOneSmoothSurface);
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
  std::istringstream lines(ReadTextFile(file));
  Mesh mesh;
  int number = 1;
  try {
    for (std::string line; std::getline(lines, line); ++number) ReadLine(line, mesh);
  } catch (const UserError& error) {
    throw UserError(file.string() + ':' + std::to_string(number) + ": " + error.what());
  }
  if (mesh.faces.empty()) throw UserError(file.string() + " has no faces");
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
