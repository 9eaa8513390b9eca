/*
 * Builds a reduced copy of a mesh by merging nearby vertices. Each vertex is filed under a key of
 * its bone and grid cell, and `welded` maps old indices to new ones. The triangles are then
 * rewritten through that map.
 */
#include "engine/render/hull.h"

#include <unordered_map>

namespace engine {
namespace {

/// Vertices in one cell of this size count as one, which also does away with the smallest triangles.
constexpr float weldingCell = 0.02f;
constexpr int glowing = 128;

// Sixteen bits for each axis, with the bone above them, so vertices of different bones never
// merge. A coordinate of 0.044 falls in cell 2 and 0.052 in cell 3.
std::uint64_t CellOf(const Vertex& vertex) {
  std::uint64_t key = vertex.bone;
  for (int axis = 0; axis < 3; ++axis) {
    key = key << 16 | static_cast<std::uint16_t>(std::lround(vertex.position[axis] / weldingCell));
  }
  return key;
}

}  // namespace

Mesh HullOf(const Mesh& mesh) {
  Mesh hull;
  std::unordered_map<std::uint64_t, std::uint32_t> inCell;
  std::vector<std::uint32_t> welded;
  std::vector<float> counts;
  for (const Vertex& vertex : mesh.vertices) {
    const auto [entry, isNew] = inCell.try_emplace(CellOf(vertex), static_cast<std::uint32_t>(hull.vertices.size()));
    welded.push_back(entry->second);
    if (isNew) {
      hull.vertices.push_back(vertex);
      counts.push_back(1);
      continue;
    }
    Vertex& shared = hull.vertices[entry->second];
    // A running mean: 0, 0.006 and 0.009 give 0.003, then 0.005. Normals are only summed, so their
    // length grows; other fields stay those of the first vertex.
    shared.position = glm::mix(shared.position, vertex.position, 1 / ++counts[entry->second]);
    shared.normal += vertex.normal;
  }
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::uint32_t a = welded[mesh.indices[i]];
    const std::uint32_t b = welded[mesh.indices[i + 1]];
    const std::uint32_t c = welded[mesh.indices[i + 2]];
    const bool collapsed = a == b || b == c || c == a;
    if (!collapsed && mesh.vertices[mesh.indices[i]].glow < glowing) hull.indices.insert(hull.indices.end(), {a, b, c});
  }
  return hull;
}

}  // namespace engine
