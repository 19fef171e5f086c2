// Meshes in and out as OBJ files.
//
// An OBJ has y up, so its (x, y, z) is the world's (x, -z, y). Vertices keep their order and their
// exact values both ways, and polygons come back out as the polygons that went in, flat or in their
// smoothing groups.

#pragma once

#include <filesystem>

#include "host/geom/mesh.h"

namespace vantor::app {

/// Every object of the file as one mesh, smooth where the file does not say otherwise. Throws
/// UserError if the file cannot be read, has no faces, has an index out of range, has a coordinate
/// that is not a finite number or has a smoothing group that is not one.
Mesh ReadObj(const std::filesystem::path& file);

/// Throws UserError if it cannot, and leaves an old file whole.
void WriteObj(const Mesh& mesh, const std::filesystem::path& file);

}  // namespace vantor::app
