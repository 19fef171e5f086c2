// Makes the examples' mannequin: one smooth closed skin round a new figure's skeleton.
//
// The skeleton comes from the CSV that a replay's `nodes` action writes for a figure just created:
// each node's world matrix, whose last row is where its joint stands. Round each bone lies a
// tapered capsule, signed distance negative inside; the capsules are joined by a smooth minimum,
// so that a shoulder runs into the chest without a crease but a hand hanging beside the thigh
// stays apart from it. The zero surface is taken from a grid by surface nets (a point in each
// cell that the surface crosses, a quad across each crossed edge), and each point is then slid
// onto the surface along the field's gradient.
//
//   make_mannequin SKELETON.csv MANNEQUIN.obj
//
// OBJ (x, y, z) is the world's (x, -z, y).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }
Vec Lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }

/// A bone's flesh: a capsule whose radius goes from `startRadius` to `endRadius`. `depth` above 1
/// flattens it front to back (along y, the way a new figure faces).
struct Capsule {
  Vec start, end;
  double startRadius, endRadius;
  double depth = 1;
};

double CapsuleDistance(const Capsule& c, Vec p) {
  const Vec axis = c.end - c.start;
  const double t = std::clamp(Dot(p - c.start, axis) / Dot(axis, axis), 0.0, 1.0);
  Vec off = p - Lerp(c.start, c.end, t);
  off.y *= c.depth;
  return Length(off) - (c.startRadius + (c.endRadius - c.startRadius) * t);
}

/// How wide the blend between two capsules is, in figure units.
constexpr double kBlend = 2.5;
/// The grid's spacing: it sets how many points the skin has.
constexpr double kCell = 4;

struct Body {
  std::vector<Capsule> capsules;

  double Field(Vec p) const {
    // A smooth minimum: exp of the distances, shifted by the least for the sake of range.
    double least = 1e30;
    std::vector<double> d(capsules.size());
    for (std::size_t i = 0; i < capsules.size(); ++i) {
      d[i] = CapsuleDistance(capsules[i], p);
      least = std::min(least, d[i]);
    }
    double sum = 0;
    for (const double di : d) sum += std::exp(-(di - least) / kBlend);
    return least - kBlend * std::log(sum);
  }

  Vec Gradient(Vec p) const {
    constexpr double h = 0.05;
    return Vec{Field(p + Vec{h, 0, 0}) - Field(p - Vec{h, 0, 0}),
               Field(p + Vec{0, h, 0}) - Field(p - Vec{0, h, 0}),
               Field(p + Vec{0, 0, h}) - Field(p - Vec{0, 0, h})} *
           (1 / (2 * h));
  }
};

/// Joints by node name, without the figure's name in front.
std::optional<std::map<std::string, Vec>> ReadJoints(const char* file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  std::map<std::string, std::string> parents;
  std::map<std::string, Vec> places;
  std::string figure;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    if (fields.size() != 15) return std::nullopt;
    // The figure's root is the node that has no parent.
    if (fields[2].empty()) figure = fields[1];
    parents[fields[1]] = fields[2];
    places[fields[1]] = {std::stod(fields[12]), std::stod(fields[13]), std::stod(fields[14])};
  }
  std::map<std::string, Vec> joints;
  for (const auto& [name, place] : places) {
    if (name.starts_with(figure + " ")) {
      joints[name.substr(figure.size() + 1)] = place;
    } else if (const std::string& parent = parents[name]; parent.starts_with(figure + " ")) {
      // An end marker, named for the link that it ends.
      joints[parent.substr(figure.size() + 1) + " End"] = place;
    }
  }
  return joints;
}

/// Radii are in figure units, for a figure 381 tall. The skin gives each point to the bone nearest
/// to it, so the chest and the hips are kept narrower than half the way out to the hanging arms.
Body MakeBody(const std::map<std::string, Vec>& joint) {
  auto at = [&](const std::string& name) { return joint.at(name); };
  // Where the five digits of a hand or foot end, on average.
  auto digitEnds = [&](const std::string& digit) {
    Vec sum{};
    for (int d = 0; d < 5; ++d) sum = sum + at(digit + std::to_string(d) + "2 End") * 0.2;
    return sum;
  };
  Body body;
  auto add = [&](Vec a, Vec b, double ra, double rb, double depth = 1) {
    body.capsules.push_back({a, b, ra, rb, depth});
  };
  const Vec up{0, 0, 1};

  // The trunk, flattened front to back, widest at the chest.
  const Vec hips = Lerp(at("Left Leg"), at("Right Leg"), 0.5);
  add(at("Left Leg"), at("Right Leg"), 11.5, 11.5, 1.1);
  add(hips + up * 4, at("Spine1"), 20, 18.5, 1.3);
  add(at("Spine1"), at("Spine2"), 18.5, 18, 1.2);
  add(at("Spine2"), at("Spine3"), 18, 18, 1.15);
  add(at("Spine3"), at("Neck") - up * 6, 18, 15, 1.2);
  add(at("Neck") - up * 4, at("Head"), 9, 8);

  // The head, an egg from the chin to below the crown.
  const Vec crown = at("Head End");
  add(Lerp(at("Head"), crown, 0.38), Lerp(at("Head"), crown, 0.62), 17, 15.5, 1.0);
  add(Lerp(at("Head"), crown, 0.22), Lerp(at("Head"), crown, 0.4), 11, 15, 1.1);

  for (const std::string side : {"Left", "Right"}) {
    const std::string arm = side + " Arm", leg = side + " Leg";
    // Shoulder, upper arm, forearm and a mitten of a hand.
    add(at(arm), at(arm + "1"), 9, 10.5);
    add(at(arm + "1"), at(arm + "2"), 10, 7.5);
    add(at(arm + "2"), at(side + " Hand"), 6.5, 4.8);
    const Vec fingers = digitEnds(side + " Finger");
    add(at(side + " Hand"), Lerp(at(side + " Hand"), fingers, 0.8), 5.5, 4.5, 1.4);

    // Thigh, calf, and a foot from the heel to the toes, resting on the ground.
    add(at(leg), at(leg + "1"), 12.5, 9);
    add(at(leg + "1"), at(side + " Foot"), 9, 5.5);
    const Vec toes = digitEnds(side + " Toe");
    const Vec ankle = at(side + " Foot");
    const Vec forward = Vec{toes.x - ankle.x, toes.y - ankle.y, 0} *
                        (1 / Length(Vec{toes.x - ankle.x, toes.y - ankle.y, 0}));
    const Vec heel = Vec{ankle.x, ankle.y, 5.5} - forward * 6;
    add(ankle, heel, 5.5, 5.5);
    add(heel, Vec{toes.x, toes.y, 3.5} - forward * 3.5, 5.5, 3.5, 0.8);
  }
  return body;
}

struct Mesh {
  std::vector<Vec> points;
  std::vector<std::array<int, 3>> triangles;
};

/// The field sampled at the corners of cells `kCell` wide, round the whole body with a margin.
struct Grid {
  Vec low;
  int nx = 0, ny = 0, nz = 0;
  std::vector<double> field;

  Vec Corner(int i, int j, int k) const { return low + Vec{i * kCell, j * kCell, k * kCell}; }
  std::size_t Index(int i, int j, int k) const {
    return (static_cast<std::size_t>(k) * ny + j) * nx + i;
  }
  bool Inside(int i, int j, int k) const { return field[Index(i, j, k)] < 0; }
};

Grid SampleField(const Body& body) {
  Vec low{1e30, 1e30, 1e30}, high{-1e30, -1e30, -1e30};
  for (const Capsule& c : body.capsules) {
    for (const Vec p : {c.start, c.end}) {
      const double r = std::max(c.startRadius, c.endRadius) + 2 * kCell;
      low = {std::min(low.x, p.x - r), std::min(low.y, p.y - r), std::min(low.z, p.z - r)};
      high = {std::max(high.x, p.x + r), std::max(high.y, p.y + r), std::max(high.z, p.z + r)};
    }
  }
  Grid grid{.low = low,
            .nx = static_cast<int>(std::ceil((high.x - low.x) / kCell)) + 1,
            .ny = static_cast<int>(std::ceil((high.y - low.y) / kCell)) + 1,
            .nz = static_cast<int>(std::ceil((high.z - low.z) / kCell)) + 1};
  grid.field.resize(static_cast<std::size_t>(grid.nx) * grid.ny * grid.nz);
  for (int k = 0; k < grid.nz; ++k)
    for (int j = 0; j < grid.ny; ++j)
      for (int i = 0; i < grid.nx; ++i)
        grid.field[grid.Index(i, j, k)] = body.Field(grid.Corner(i, j, k));
  return grid;
}

/// A point for each cell whose corners differ in sign: the mean of its edges' crossings. Returns
/// each cell's point, or -1.
std::vector<int> PlaceCellPoints(const Grid& grid, Mesh& mesh) {
  // The twelve edges of a cell, as the offsets of their two corners.
  constexpr std::array<std::array<int, 6>, 12> kEdges = {{{0, 0, 0, 1, 0, 0},
                                                          {0, 1, 0, 1, 1, 0},
                                                          {0, 0, 1, 1, 0, 1},
                                                          {0, 1, 1, 1, 1, 1},
                                                          {0, 0, 0, 0, 1, 0},
                                                          {1, 0, 0, 1, 1, 0},
                                                          {0, 0, 1, 0, 1, 1},
                                                          {1, 0, 1, 1, 1, 1},
                                                          {0, 0, 0, 0, 0, 1},
                                                          {1, 0, 0, 1, 0, 1},
                                                          {0, 1, 0, 0, 1, 1},
                                                          {1, 1, 0, 1, 1, 1}}};
  std::vector<int> cellPoint(grid.field.size(), -1);
  for (int k = 0; k + 1 < grid.nz; ++k) {
    for (int j = 0; j + 1 < grid.ny; ++j) {
      for (int i = 0; i + 1 < grid.nx; ++i) {
        Vec sum{};
        int crossings = 0;
        for (const auto& e : kEdges) {
          const double a = grid.field[grid.Index(i + e[0], j + e[1], k + e[2])];
          const double b = grid.field[grid.Index(i + e[3], j + e[4], k + e[5])];
          if ((a < 0) == (b < 0)) continue;
          sum = sum + Lerp(grid.Corner(i + e[0], j + e[1], k + e[2]),
                           grid.Corner(i + e[3], j + e[4], k + e[5]), a / (a - b));
          ++crossings;
        }
        if (crossings == 0) continue;
        cellPoint[grid.Index(i, j, k)] = static_cast<int>(mesh.points.size());
        mesh.points.push_back(sum * (1.0 / crossings));
      }
    }
  }
  return cellPoint;
}

/// A quad across each crossed edge, from the points of the four cells round it, facing out of the
/// body. The field is positive at the grid's border, so no crossed edge lies there.
void JoinCrossedEdges(const Grid& grid, const std::vector<int>& cellPoint, Mesh& mesh) {
  auto cell = [&](int i, int j, int k) { return cellPoint[grid.Index(i, j, k)]; };
  auto quad = [&](std::array<int, 4> q, bool flip) {
    if (flip) std::swap(q[1], q[3]);
    mesh.triangles.push_back({q[0], q[1], q[2]});
    mesh.triangles.push_back({q[0], q[2], q[3]});
  };
  for (int k = 1; k + 1 < grid.nz; ++k) {
    for (int j = 1; j + 1 < grid.ny; ++j) {
      for (int i = 1; i + 1 < grid.nx; ++i) {
        const bool inside = grid.Inside(i, j, k);
        if (inside != grid.Inside(i + 1, j, k))
          quad({cell(i, j - 1, k - 1), cell(i, j, k - 1), cell(i, j, k), cell(i, j - 1, k)},
               !inside);
        if (inside != grid.Inside(i, j + 1, k))
          quad({cell(i - 1, j, k - 1), cell(i - 1, j, k), cell(i, j, k), cell(i, j, k - 1)},
               !inside);
        if (inside != grid.Inside(i, j, k + 1))
          quad({cell(i - 1, j - 1, k), cell(i, j - 1, k), cell(i, j, k), cell(i - 1, j, k)},
               !inside);
      }
    }
  }
}

Mesh SurfaceNets(const Body& body) {
  const Grid grid = SampleField(body);
  Mesh mesh;
  const std::vector<int> cellPoint = PlaceCellPoints(grid, mesh);
  JoinCrossedEdges(grid, cellPoint, mesh);
  return mesh;
}

/// Evens out the points along the surface, then puts each back on it.
void Relax(Mesh& mesh, const Body& body, int rounds) {
  std::vector<std::vector<int>> neighbours(mesh.points.size());
  for (const auto& t : mesh.triangles) {
    for (int e = 0; e < 3; ++e) {
      neighbours[t[e]].push_back(t[(e + 1) % 3]);
      neighbours[t[(e + 1) % 3]].push_back(t[e]);
    }
  }
  for (auto& list : neighbours) {
    std::ranges::sort(list);
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  for (int round = 0; round <= rounds; ++round) {
    if (round > 0) {
      std::vector<Vec> moved = mesh.points;
      for (std::size_t i = 0; i < moved.size(); ++i) {
        Vec mean{};
        for (const int n : neighbours[i]) mean = mean + mesh.points[n];
        moved[i] = Lerp(moved[i], mean * (1.0 / neighbours[i].size()), 0.5);
      }
      mesh.points = std::move(moved);
    }
    for (Vec& p : mesh.points) {
      for (int step = 0; step < 4; ++step) {
        const Vec g = body.Gradient(p);
        p = p - g * (body.Field(p) / std::max(Dot(g, g), 1e-6));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_mannequin SKELETON.csv MANNEQUIN.obj\n";
    return 2;
  }
  const auto joints = ReadJoints(argv[1]);
  if (!joints) {
    std::cerr << argv[1] << ": not the CSV of a replay's nodes action\n";
    return 1;
  }
  Body body;
  try {
    body = MakeBody(*joints);
  } catch (const std::out_of_range&) {
    std::cerr << argv[1] << ": not a new two-armed figure with five fingers and five toes\n";
    return 1;
  }
  Mesh mesh = SurfaceNets(body);
  Relax(mesh, body, 3);

  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  std::fprintf(out,
               "# The examples' mannequin, made by make_mannequin: %zu points, %zu triangles\n",
               mesh.points.size(), mesh.triangles.size());
  for (const Vec& p : mesh.points) std::fprintf(out, "v %.3f %.3f %.3f\n", p.x, p.z, -p.y);
  for (const auto& t : mesh.triangles)
    std::fprintf(out, "f %d %d %d\n", t[0] + 1, t[1] + 1, t[2] + 1);
  return std::fclose(out) == 0 ? 0 : 1;
}
