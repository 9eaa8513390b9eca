// One flat picture in the scene: a ring under a unit, a tinted plate, a glow. Takes a brush's attributes, and:
//   size="1" (or "2 1")   color="#FFFFFF"   offset="0 0 0"   angle="0"   spin="0" (degrees a second)
//   facing="ground"       lies in the object's x-z plane, top towards +z; or "camera", or "upright"
//   pulse="0.1 2"         swells by that part of its size, so many times a second
// Tracks: color, alpha, size, angle.
#pragma once

#include "engine/render/brush.h"
#include "engine/render/drawable.h"

namespace engine {

enum class Facing { Camera, Ground, Upright };

Facing ReadFacing(const Node& node, Facing fallback);

class Decal final : public Drawable {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetSize(Vec2 size) { _size = size; }

  void Load(const Node& node) override;
  bool Animate(std::string_view property, Vec4 value) override;
  void Draw(DrawList& list) const override;

 private:
  Brush _brush{.cover = Brush::alpha, .layer = Layer::Ground};
  Facing _facing = Facing::Ground;
  Color _color;
  Vec2 _size{1};
  Vec3 _offset{0};
  float _angle = 0;
  float _spin = 0;
  Vec2 _pulse{0};
};

}  // namespace engine
