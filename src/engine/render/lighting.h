// The light, air and sky of a place. Of the running ones, the nearest to the camera counts.
// <lighting sun="#FFE9C4" from="-0.5 1 -0.4" sky="#8FA6D6" bounce="#6B5A55" rim="#BFD8FF" background="#141B2D"
//           fog="#A9C7D8" fog-range="14 30" vignette="0.3"/>
// `from` points at the sun, in the object's frame. `sky` and `bounce` light the shade from above and below.
// Fog and vignette lie on scenery only; the fog's alpha is how thick it gets.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

struct Light {
  Vec3 toSun = glm::normalize(Vec3{-0.55f, 1, -0.6f});
  Color sun{0.74f, 0.63f, 0.46f};
  Color sky{0.56f, 0.62f, 0.78f};
  Color bounce{0.40f, 0.35f, 0.40f};
  Color rim{0.62f, 0.74f, 0.95f};
  Color background{0.08f, 0.106f, 0.176f};
  Color fog{0, 0, 0, 0};
  Vec2 fogRange{14, 30};
  float vignette = 0;

  bool operator==(const Light&) const = default;
};

class Lighting final : public Drawable {
 public:
  void Load(const Node& node) override;
  void Draw(DrawList& list) const override;

 private:
  Light _light;
};

}  // namespace engine
