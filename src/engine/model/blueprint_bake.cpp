/*
 * Turns the pieces of a blueprint into one mesh, with gradients and shadows painted into the
 * vertex colours. Bake makes a PieceBaker for each piece; its constructor prepares the surface and
 * AddTo appends the result. The preparation has a fixed order: gradient and welding use the
 * shape's own coordinates, then the points are placed, and bounds and face normals are taken from
 * the placed points. Vertices are shared within one side of one piece only, so pieces never blend
 * into each other.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/model/blueprint.h"

namespace engine {
namespace {

constexpr float samePlace = 1e-5f;
constexpr float undersideShadow = 0.16f;
constexpr float footShadow = 0.2f;            ///< At the bottom of each piece, where it meets the next.
constexpr Vec3 shadowHue{1.1f, 1.05f, 0.7f};  ///< What a shadow takes from each channel: it leaves blue.

// Starts inside out, so that the first point added sets both corners. Share measures from the high
// end: with min 0 and max 2, a point at 0.5 gives 1 - 1.5 / 2 = 0.25. Along an axis without extent
// it gives 1, and the divisor is kept above zero.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  /// From 0 at the low end of an axis to 1 at the high end.
  float Share(Vec3 point, int axis) const { return 1 - (max - point)[axis] / std::max((max - min)[axis], samePlace); }
};

Bounds BoundsOf(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3 point : points) bounds.Add(point);
  return bounds;
}

std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); }

/// Wrapped, x and y are distances along the sphere from its +z pole, and z is the height above it.
Vec3 Place(Vec3 point, const Placement& placement) {
  // With a wrap of 2, a point at x = 3.14, y = 0, z = 0 turns by 1.57 radians and lands near (2,
  // 0, 0), a quarter of the way round; `outer` then moves it into the model's frame.
  point = placement.inner * Vec4{point, 1};
  if (placement.wrap <= 0) return point;
  const Vec2 angle = Vec2{point} / placement.wrap;
  const Vec3 direction{std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), std::cos(angle.x) * std::cos(angle.y)};
  return placement.outer * Vec4{direction * (placement.wrap + point.z), 1};
}

/// Turns one piece into vertices and triangles.
class PieceBaker {
 public:
  explicit PieceBaker(const Blueprint::Piece& piece) : _piece(piece), _surface(piece.shape()) {
    const Bounds own = BoundsOf(_surface.points);
    // A shape may bring its own progress, such as the way along a tube. It is replaced when the
    // paint names an axis, and worked out along y when the shape has none.
    if (piece.paint.along >= 0 || _surface.progress.empty()) {
      const int axis = piece.paint.along >= 0 ? piece.paint.along : 1;
      _surface.progress.clear();
      for (const Vec3 point : _surface.points) _surface.progress.push_back(own.Share(point, axis));
    }
    Weld();
    for (Vec3& point : _surface.points) point = Place(point, piece.placement);
    // A mirrored placement turns triangles inside out. Swapping two corners restores the winding,
    // and must come before FindFaces, which takes its normals from it.
    if (glm::determinant(piece.placement.outer * piece.placement.inner) < 0) {
      for (auto& triangle : _surface.triangles) std::swap(triangle[1], triangle[2]);
    }
    _bounds = BoundsOf(_surface.points);
    FindFaces();
  }

  void AddTo(Mesh& mesh) const {
    AddSide(mesh, false);
    if (_piece.paint.inside) AddSide(mesh, true);
  }

 private:
  /// Joins neighbouring points that lie together, as at a pole, and drops the triangles that this leaves empty.
  void Weld() {
    const std::vector<Vec3>& points = _surface.points;
    std::vector<int> first(points.size());
    for (int i = 0; i < std::ssize(points); ++i) {
      // Each point is compared with the one before it only, and a run shares its first index: if
      // 4, 5 and 6 coincide, all become 4. The points themselves stay in the list, so `progress`
      // still matches by index.
      first[i] = i > 0 && glm::distance(points[i], points[i - 1]) < samePlace ? first[i - 1] : i;
    }
    for (auto& triangle : _surface.triangles) {
      for (int& corner : triangle) corner = first[corner];
    }
    // The cross product of a triangle without area has no direction, and normalizing it later
    // would give NaN.
    std::erase_if(_surface.triangles, [&](const auto& t) { return glm::length(Cross(t)) < samePlace * samePlace; });
  }

  Vec3 Cross(const std::array<int, 3>& triangle) const {
    const std::vector<Vec3>& points = _surface.points;
    return glm::cross(points[triangle[1]] - points[triangle[0]], points[triangle[2]] - points[triangle[0]]);
  }

  void FindFaces() {
    _facesAt.resize(_surface.points.size());
    for (const auto& triangle : _surface.triangles) {
      const Vec3 normal = glm::normalize(Cross(triangle));
      for (int corner = 0; corner < 3; ++corner) {
        const auto edge = [&](int step) {
          return glm::normalize(_surface.points[triangle[(corner + step) % 3]] - _surface.points[triangle[corner]]);
        };
        // Weighting by the corner's angle makes the normal independent of how a flat face is cut:
        // two corners of 45 degrees count as much as one of 90.
        const float angle = std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0f, 1.0f));
        _facesAt[triangle[corner]].push_back({normal, std::max(angle, samePlace)});
      }
    }
  }

  Vec3 NormalAt(int point, Vec3 face) const {
    // A larger crease lowers this limit and rounds more edges. At 62 degrees it is about 0.47, so
    // the faces of a cube, whose normals have a dot product of 0, stay apart.
    const float least = std::cos(glm::radians(_piece.paint.crease));
    Vec3 sum{0};
    for (const auto& [normal, weight] : _facesAt[point]) {
      if (glm::dot(normal, face) >= least) sum += normal * weight;
    }
    return glm::normalize(sum);
  }

  Vertex MakeVertex(int point, Vec3 normal, bool inside) const {
    const Paint& paint = _piece.paint;
    const Vec3 position = _surface.points[point];
    const Vec4 outside = glm::mix(paint.color.Rgba(), paint.to.value_or(paint.color).Rgba(), _surface.progress[point]);
    const Vec4 base = inside ? paint.inside->Rgba() : outside;
    // A point at the very bottom that faces straight down gets 0.16 + 0.2 = 0.36. With full shade
    // and no glow, red then loses 1.1 * 0.36, about 40 percent, and blue only about 25. A glow of
    // 1 removes the shadow altogether.
    const float shadow = undersideShadow * std::max(-normal.y, 0.0f) + footShadow * (1 - _bounds.Share(position, 1));
    const Vec3 color = Vec3{base} * paint.tone * (1.0f - shadowHue * shadow * paint.shade * (1 - paint.glow));
    return {.position = position,
            .normal = normal,
            .color = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(base.a)},
            .bone = static_cast<std::uint8_t>(_piece.bone),
            .glow = Byte(paint.glow),
            .shine = Byte(paint.shine),
            .dye = Byte(paint.dye)};
  }

  void AddSide(Mesh& mesh, bool inside) const {
    constexpr float sameNormal = 0.9995f;
    std::vector<std::vector<std::uint32_t>> verticesAt(_surface.points.size());
    // Taken by value, since the inside swaps corners. `face` is worked out before the swap,
    // because NormalAt compares it with the outward normals; the result is negated afterwards.
    for (auto triangle : _surface.triangles) {
      const Vec3 face = glm::normalize(Cross(triangle));
      if (inside) std::swap(triangle[1], triangle[2]);
      for (const int point : triangle) {
        const Vec3 normal = NormalAt(point, face) * (inside ? -1.0f : 1.0f);
        std::vector<std::uint32_t>& made = verticesAt[point];
        // Reuses a vertex of this point if its normal is within about 1.8 degrees. A cube's corner
        // thus ends up as three vertices, one per face.
        auto match = std::ranges::find_if(
            made, [&](std::uint32_t index) { return glm::dot(mesh.vertices[index].normal, normal) > sameNormal; });
        if (match == made.end()) {
          match = made.insert(made.end(), static_cast<std::uint32_t>(mesh.vertices.size()));
          mesh.vertices.push_back(MakeVertex(point, normal, inside));
        }
        mesh.indices.push_back(*match);
      }
    }
  }

  struct Face {
    Vec3 normal;
    float weight;
  };

  const Blueprint::Piece& _piece;
  Surface _surface;
  Bounds _bounds;
  std::vector<std::vector<Face>> _facesAt;
};

}  // namespace

Mesh Blueprint::Bake() const {
  Mesh mesh;
  for (const Piece& piece : pieces) PieceBaker(piece).AddTo(mesh);
  // Without this, a model with no triangles would get the inside-out starting values of Bounds
  // instead of the zeros in Mesh.
  if (mesh.vertices.empty()) return mesh;
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
  mesh.min = bounds.min;
  mesh.max = bounds.max;
  return mesh;
}

}  // namespace engine
