// The simpler mesh from which a model's outline is drawn.
#pragma once

#include "engine/model/mesh.h"

namespace engine {

/// Vertices that meet are welded, with their normals averaged, so that the hull swells without cracking.
/// Whatever glows is left out.
Mesh HullOf(const Mesh& mesh);

}  // namespace engine
