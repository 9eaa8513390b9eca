// All that one picture shows, gathered from the drawables. It lives for that picture and knows nothing of OpenGL.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/decal.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"

namespace engine {

struct Viewpoint {
  Mat4 frame{1};  ///< From the eye's frame to the world.
  Mat4 projection{1};
  float range = std::numeric_limits<float>::infinity();

  Vec3 Eye() const { return Vec3{frame[3]}; }
  Mat4 ToClip() const { return projection * glm::inverse(frame); }
  bool operator==(const Viewpoint&) const = default;
};

struct ModelDraw {
  std::shared_ptr<const Model> model;
  std::vector<Mat4> bones;  ///< From the mesh to the world.
  Material material;
  Color flash;
  Blend blend;
  bool outlined;
  float distance;

  bool IsSeenThrough() const { return blend != Blend::Opaque || material.tint.a < 1; }
  bool operator==(const ModelDraw&) const = default;
};

/// A corner of something flat: of an effect in the scene, or of the overlay.
struct FlatVertex {
  /// Alpha multiplied in, so that covering and brightening need no change of state between them.
  static std::array<std::uint8_t, 4> Paint(Vec4 color, float cover);

  Vec3 position;
  Vec2 uv;
  std::array<std::uint8_t, 4> color;
};

/// A picture that has a centre and turns with the camera or lies on the ground.
struct Card {
  Vec3 center;
  Vec2 size;
  float angle;
  Vec4 color;
};

class DrawList {
 public:
  /// The quads of one drawable: a run of `corners`, four each, going round.
  struct Stroke {
    Brush brush;
    float distance;
    std::size_t first;
    std::size_t end;
  };

  /// Without a viewpoint everything is in sight.
  DrawList() = default;
  explicit DrawList(const Viewpoint& viewpoint);

  float DistanceTo(Vec3 point) const { return glm::distance(point, view.Eye()); }
  bool Reaches(Vec3 point) const { return DistanceTo(point) < view.range; }
  bool Sees(Vec3 center, float radius) const;

  void OfferLight(const Light& offered, Vec3 position);

  /// The quads that follow are painted with `brush`, and sorted as if they were at `position`.
  void BeginStroke(const Brush& brush, Vec3 position);
  void AddQuad(const std::array<FlatVertex, 4>& quad);
  /// `right` and `up` reach from the centre to the edges.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, Vec4 color);
  /// `frame` is that of the object, whose x-z plane is the ground.
  void AddCard(const Card& card, Facing facing, const Mat4& frame);

  Viewpoint view;
  Light light;
  std::vector<ModelDraw> scenery;
  std::vector<ModelDraw> models;
  std::vector<Stroke> strokes;
  std::vector<FlatVertex> corners;

 private:
  std::array<Vec4, 4> _sides{};  ///< The planes around what is seen, facing inwards.
  float _lightDistance = std::numeric_limits<float>::infinity();
};

/// The largest factor by which a frame stretches lengths along its axes.
float ScaleOf(const Mat4& frame);

}  // namespace engine
