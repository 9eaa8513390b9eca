// The bare geometry of the shapes that models are made of, each in a frame of its own.
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Triangles over shared points. A triangle faces the way of cross(b - a, c - a).
struct Surface {
  std::vector<Vec3> points;
  std::vector<std::array<int, 3>> triangles;
  std::vector<float> progress;  ///< For each point of a tube, from 0 at its start to 1 at its end.
};

/// How a profile is turned about y.
struct Turning {
  int sides = 8;
  float arc = 360;  ///< Less leaves an opening towards +z.
  float pleat = 0;  ///< Every other side stands out by this share of the radius.
  float jag = 0;    ///< Every other point of the profile's first ring hangs lower by this much.
};

/// `profile` holds radius and height, from the bottom up for a surface that faces outwards.
Surface Lathe(const std::vector<Vec2>& profile, const Turning& turning);

/// Centred, with edges cut back by `round`.
Surface RoundedBox(Vec3 size, float round);

/// `path` holds a point and a radius. The section is `flat` times as thick as it is wide; it starts wide along x.
Surface Tube(const std::vector<Vec4>& path, int sides, float flat);

/// An outline in x and y, given thickness along z. Without any, it is a single face towards +z.
Surface Extrude(std::vector<Vec2> outline, float depth, float bevel);

/// A sharp-edged outline that swells to `depth` at its middle, from which all of it must be visible.
Surface Blade(std::vector<Vec2> outline, float depth);

/// A lump of about radius 1.
Surface Rock(int sides, int seed);

/// A curve through the points, with `steps` pieces from each to the next.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps, bool closed);

}  // namespace engine
