// What a <particles> element says, and the flight of one particle that follows from it. Shared by all copies.
#pragma once

#include <limits>
#include <vector>

#include "engine/render/chance.h"
#include "engine/render/decal.h"
#include "engine/render/ramp.h"

namespace engine {

struct ParticleStyle {
  enum class Shape { Point, Sphere, Shell, Disc, Ring, Box };

  /// One particle's way in the emitter's frame, before gravity.
  struct Flight {
    Vec3 start;
    Vec3 velocity;
    float swirl;
    Vec3 wobblePhase;
  };

  static constexpr float forEver = std::numeric_limits<float>::infinity();

  static ParticleStyle Read(const Node& node);

  Flight Launch(int number, Chance& chance) const;
  Vec3 PlaceAt(const Flight& flight, float age) const;
  /// How far gravity has pulled a particle down.
  float FallAt(float age) const;
  Vec4 ColorAt(float fraction, float paletteChance) const;

  Brush brush;

  int burst = 0;
  float rate = 0;
  float duration = forEver;
  float delay = 0;
  float repeat = 0;
  bool warm = false;
  Span life{1};

  Shape shape = Shape::Point;
  float radius = 0.5f;
  Vec3 box{1};
  Vec3 offset{0};
  bool even = false;
  bool inWorld = false;

  Span speed;
  Vec3 velocity{0};
  Vec3 scatter{0};
  float gravity = 0;
  float drag = 0;
  Span swirl;
  Vec2 wobble{0};
  float floor = -forEver;

  Span size{0.2f};
  Ramp grow;
  float aspect = 1;
  Ramp color;
  std::vector<Color> palette{Color{}};
  Vec2 fade{0.1f, 0.4f};
  Facing facing = Facing::Camera;
  Span angle;
  Span spin;
  Span tumble;
  float stretch = 0;
};

}  // namespace engine
