#include "host/app/files/obj_file.h"

#include <bit>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "host/app/files/text_file.h"
#include "host/app/user_error.h"
#include "host/geom/scene_number.h"

namespace vantor::app {
namespace {

constexpr std::uint32_t kOneSmoothSurface = 1;
constexpr std::uint32_t kFlat = 0;
constexpr int kGroupBits = 32;

using Polygon = std::vector<int>;

/// What follows an "s": "off" or 0 for flat faces, or a group's number, which takes one of the
/// mesh's smoothing bits. Numbers beyond the bits share them.
std::uint32_t ReadSmoothing(std::istream& words) {
  std::string word;
  words >> word;
  if (word == "off") return kFlat;
  const auto group = ParseNumber<unsigned long long>(word);
  if (!group) throw UserError("a smoothing group is not \"off\" or a number");
  return *group == 0 ? kFlat : std::uint32_t{1} << ((*group - 1) % kGroupBits);
}

/// The line that puts the faces after it into these groups, for the group's lowest bit.
std::string SmoothingLine(std::uint32_t groups) {
  return groups == kFlat ? "s off\n" : "s " + std::to_string(std::countr_zero(groups) + 1) + '\n';
}

/// The words after a "v".
Point3 ReadVertex(std::istream& words) {
  Point3 p;
  std::string word;
  for (int axis = 0; axis < 3; ++axis) {
    const auto wide = words >> word ? ParseNumber<double>(word) : std::nullopt;
    if (!wide || !IsSceneNumber(*wide))
      throw UserError("a vertex is not three numbers between -10^12 and 10^12");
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

/// A file that never says otherwise is one smooth surface.
struct ObjReader {
  Mesh mesh;
  std::uint32_t smoothing = kOneSmoothSurface;

  void ReadLine(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string kind;
    words >> kind;
    if (kind == "v") mesh.vertices.push_back(ReadVertex(words));
    if (kind == "s") smoothing = ReadSmoothing(words);
    if (kind == "f") mesh.AddPolygon(ReadPolygon(words, std::ssize(mesh.vertices)), smoothing);
  }
};

struct SmoothPolygon {
  Polygon corners;
  std::uint32_t smoothing;
};

/// Joins the triangles of each fan that `Mesh::AddPolygon` or `AddQuad` made.
std::vector<SmoothPolygon> PolygonsOf(const Mesh& mesh) {
  std::vector<SmoothPolygon> polygons;
  bool open = false;  // The last polygon's closing edge is a diagonal.
  for (const Face& face : mesh.faces) {
    const auto& [a, b, c] = face.v;
    const auto joins = [&](int first, int last) {
      if (!open || polygons.back().smoothing != face.smoothingGroups) return false;
      const Polygon& corners = polygons.back().corners;
      return corners.front() == first && corners.back() == last;
    };
    if (joins(a, b) && !face.edgeVisible[0]) {
      polygons.back().corners.push_back(c);
      open = !face.edgeVisible[2];
    } else if (joins(c, a) && !face.edgeVisible[2]) {
      polygons.back().corners.push_back(b);
      open = false;
    } else {
      polygons.push_back({{a, b, c}, face.smoothingGroups});
      open = !face.edgeVisible[2];
    }
  }
  return polygons;
}

}  // namespace

Mesh ReadObj(const std::filesystem::path& file) {
  std::istringstream lines(ReadTextFile(file));
  ObjReader reader;
  int number = 1;
  try {
    for (std::string line; std::getline(lines, line); ++number) reader.ReadLine(line);
  } catch (const UserError& error) {
    throw UserError(file.string() + ':' + std::to_string(number) + ": " + error.what());
  }
  if (reader.mesh.faces.empty()) throw UserError(file.string() + " has no faces");
  return std::move(reader.mesh);
}

void WriteObj(const Mesh& mesh, const std::filesystem::path& file) {
  std::string text;
  for (const Point3& p : mesh.vertices) {
    text += "v " + ExactText(p.x) + ' ' + ExactText(p.z) + ' ' + ExactText(-p.y) + '\n';
  }
  std::uint32_t smoothing = kOneSmoothSurface;
  for (const auto& [corners, groups] : PolygonsOf(mesh)) {
    if (groups != smoothing) text += SmoothingLine(smoothing = groups);
    text += 'f';
    for (const int index : corners) text += ' ' + std::to_string(index + 1);
    text += '\n';
  }
  WriteTextFile(file, text);
}

}  // namespace vantor::app
