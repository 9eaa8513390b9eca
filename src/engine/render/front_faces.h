// Picks out the triangles of a mesh that face the eye. A software rasteriser shades every vertex before it culls,
// and on one thread, so it is quicker when handed only these.
#pragma once

#include <span>

#include "engine/model/mesh.h"

namespace engine {

class FrontFaces {
 public:
  explicit FrontFaces(const Mesh& mesh);

  /// Replaces `indices`. `bones` lead from the mesh to the world, where `eye` is.
  void Pick(std::span<const Mat4> bones, Vec3 eye, std::vector<std::uint32_t>& indices) const;

 private:
  struct Triangle {
    Vec4 plane;
    std::array<std::uint32_t, 3> corners;
    int bone;
  };

  std::vector<Triangle> _triangles;
};

}  // namespace engine
