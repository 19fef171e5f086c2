// How bright each corner of a mesh is.
//
// The lights ride with the camera, so every view is lit alike: a key light over the left shoulder
// and a weaker one from the right. Faces are lit on whichever side is seen, since a mirrored node
// turns its mesh inside out.

#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/geom/mesh.h"

namespace vantor::app {

/// For each face, a factor on its colour at each corner. `vertices` are the mesh's in camera space.
std::vector<std::array<float, 3>> LightMesh(const Mesh& mesh, std::span<const Point3> vertices,
                                            bool perspective);

}  // namespace vantor::app
