/*
 * Writes an index list of just the triangles that face the eye. The constructor works out each
 * triangle's plane once, in mesh space. Pick brings the eye into each bone's mesh space and tests
 * the planes there, so no plane has to be moved.
 */
#include "engine/render/front_faces.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/model/model.h"

namespace engine {

FrontFaces::FrontFaces(const Mesh& mesh) {
  _triangles.reserve(mesh.indices.size() / 3);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    const auto at = [&](int corner) { return mesh.vertices[corners[corner]].position; };
    const Vec3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
    _triangles.push_back({Vec4{normal, -glm::dot(normal, at(0))}, corners, mesh.vertices[corners[0]].bone});
  }
}

void FrontFaces::Pick(std::span<const Mat4> bones, Vec3 eye, std::vector<std::uint32_t>& indices) const {
  // There is room for Model::maxBones eyes, so `bones` must not be longer.
  std::array<Vec4, Model::maxBones> eyes;
  std::ranges::transform(bones, eyes.begin(), [&](const Mat4& bone) {
    return glm::affineInverse(bone) * Vec4{eye, 1};
  });

  // Every triangle is written and only some are kept, which spares a branch that cannot be predicted.
  indices.resize(_triangles.size() * 3);
  auto next = indices.begin();
  for (const Triangle& triangle : _triangles) {
    std::ranges::copy(triangle.corners, next);
    // A rejected triangle leaves `next` where it was, so the following one overwrites it. One
    // without area has a zero plane and is dropped too.
    next += 3 * (glm::dot(triangle.plane, eyes[triangle.bone]) > 0);
  }
  indices.erase(next, indices.end());
}

}  // namespace engine
