/*
 * Turns an element of a model file into a function that builds its surface later. ReadShape picks
 * a reader by the element's name. The reader takes and checks the attributes at once, so mistakes
 * are reported while the node is at hand, and returns a closure that holds the values by copy. The
 * closure therefore doesn't need the node, and the geometry is made when it is called. Round
 * shapes reduce to a profile for Lathe; flat ones to an outline for Extrude or Blade.
 */
#include "engine/model/shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/node.h"

namespace engine {
namespace {

// The fallback is checked like a given value: a ball whose slice spans no angle gets 0 rings by
// default, which is reported here.
int ReadCount(const Node& node, std::string_view attribute, int fallback, int least) {
  const int count = node.Get(attribute, fallback);
  if (count < least) node.Fail(fmt::format("{} must be at least {}", attribute, least));
  return count;
}

int ReadSides(const Node& node, int fallback) { return ReadCount(node, "sides", fallback, 3); }

// The values stand in the order of Turning's fields. Three of them are floats, so reordering the
// struct would mix them up without an error.
Turning ReadTurning(const Node& node, int sides) {
  return {ReadSides(node, sides), node.Get("arc", 360.0f), node.Get("pleat", 0.0f), node.Get("jag", 0.0f)};
}

template <class Point>
std::vector<Point> ReadPoints(const Node& node, std::string_view attribute, std::size_t least) {
  auto points = node.Get<std::vector<Point>>(attribute);
  if (points.size() < least) node.Fail(fmt::format("{} needs at least {} points", attribute, least));
  return points;
}

// Widens the points to Vec4 so that one spline serves outlines and tube paths alike; the two extra
// components stay 0 and are dropped again on return. The call needs its `engine::`, since this
// overload hides the one in the enclosing namespace.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int steps, bool closed) {
  std::vector<Vec4> wide;
  wide.reserve(points.size());
  for (const Vec2 point : points) wide.emplace_back(point, 0, 0);
  wide = engine::Smoothed(wide, steps, closed);
  return {wide.begin(), wide.end()};
}

/// Points of the circle of radius 1, between two angles from +x.
std::vector<Vec2> Arc(float from, float to, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included, so there is one point more than there are steps: from -90 to 0 in 2
    // steps gives -90, -45 and 0 degrees.
    const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    points.emplace_back(std::cos(angle), std::sin(angle));
  }
  return points;
}

Surface Scaled(Surface surface, Vec3 factor) {
  for (Vec3& point : surface.points) point *= factor;
  return surface;
}

Shape ReadBox(const Node& node) {
  return [size = node.Get<Vec3>("size"), round = node.Get("round", 0.0f), taper = node.Get("taper", Vec2{1})] {
    Surface surface = RoundedBox(size, round);
    for (Vec3& point : surface.points) {
      // The share runs from 0 at the bottom to 1 at the top, so the bottom keeps its size and the
      // top is multiplied by `taper`. With a taper of 0.5 in x, the box is 0.75 as wide at half
      // its height.
      const Vec2 factor = glm::mix(Vec2{1}, taper, point.y / size.y + 0.5f);
      point *= Vec3{factor.x, 1, factor.y};
    }
    return surface;
  };
}

Shape ReadBall(const Node& node) {
  const Turning turning = ReadTurning(node, 8);
  const Vec2 slice = node.Get("slice", Vec2{-90, 90});
  // Makes a ring span about as many degrees as a side does, for roughly square faces. A whole ball
  // of 8 sides gets 8 * 180 / 320 = 4.5, rounded up to 5 rings.
  const int evenRings = static_cast<int>(std::ceil(static_cast<float>(turning.sides) * (slice.y - slice.x) / 320));
  const int rings = ReadCount(node, "rings", evenRings, 1);
  return
      [=, radius = node.Get<Vec3>("radius")] { return Scaled(Lathe(Arc(slice.x, slice.y, rings), turning), radius); };
}

// The profile begins and ends on the axis, which makes Lathe close the bottom and the top with
// flat caps. For a cone `top` is 0, so the last two points coincide and the upper cap has no area.
Shape Frustum(const Node& node, float bottom, float top) {
  const float half = node.Get<float>("height") / 2;
  return [=, turning = ReadTurning(node, 8)] {
    return Lathe({{0, -half}, {bottom, -half}, {top, half}, {0, half}}, turning);
  };
}

Shape ReadCylinder(const Node& node) {
  const float radius = node.Get<float>("radius");
  return Frustum(node, radius, node.Get("top", radius));
}

Shape ReadCone(const Node& node) { return Frustum(node, node.Get<float>("radius"), 0); }

Shape ReadCapsule(const Node& node) {
  const float radius = node.Get<float>("radius");
  const float top = node.Get("top", radius);
  return [=, half = node.Get<float>("height") / 2, turning = ReadTurning(node, 8)] {
    std::vector<Vec2> profile;
    // The height includes both round ends, so their centres lie one radius inside it. With height
    // 2 and radius 0.3 the lower centre is at y = -0.7 and the lowest point at -1. The straight
    // side comes from stitching the last ring of this arc to the first of the next.
    for (const Vec2 point : Arc(-90, 0, 2)) profile.push_back(point * radius + Vec2{0, radius - half});
    for (const Vec2 point : Arc(0, 90, 2)) profile.push_back(point * top + Vec2{0, half - top});
    return Lathe(profile, turning);
  };
}

Shape ReadLathe(const Node& node) {
  return [profile = ReadPoints<Vec2>(node, "profile", 2), steps = ReadCount(node, "steps", 1, 1),
          turning = ReadTurning(node, 10)] { return Lathe(Smoothed(profile, steps, false), turning); };
}

Shape ReadTorus(const Node& node) {
  return [radius = node.Get<float>("radius"), thickness = node.Get<Vec2>("thickness"),
          rings = ReadCount(node, "rings", 4, 3), turning = ReadTurning(node, 12)] {
    // Lathe doesn't join the last ring to the first, so the section repeats its first point at the
    // end to close itself: 4 rings make 5 points. It runs upwards on the outer side, which turns
    // the faces outwards.
    std::vector<Vec2> profile = Arc(-180, 180, rings);
    for (Vec2& point : profile) point = point * thickness + Vec2{radius, 0};
    return Lathe(profile, turning);
  };
}

Shape ReadTube(const Node& node) {
  auto path = ReadPoints<Vec4>(node, "path", 2);
  // Two points make a straight tube that gains nothing from more pieces, so by default just longer
  // paths are smoothed. This has to read the size before `path` is moved into the closure.
  const int steps = ReadCount(node, "steps", path.size() > 2 ? 2 : 1, 1);
  return [path = std::move(path), steps, sides = ReadSides(node, 6), flat = node.Get("flat", 1.0f)] {
    return Tube(engine::Smoothed(path, steps, false), sides, flat);
  };
}

/// `outline` goes all the way round; `half` is one side of a shape that is the same on both sides of x = 0.
std::vector<Vec2> ReadOutline(const Node& node) {
  const bool symmetric = node.Has("half");
  auto outline = symmetric ? ReadPoints<Vec2>(node, "half", 2) : ReadPoints<Vec2>(node, "outline", 3);
  // Mirrors the half by walking back over the points it was given while the copies are appended
  // behind them. Points on x = 0 are their own mirror image and are not doubled: (0,1) (1,0)
  // (0,-1) gains just (-1,0). A whole outline starts at 0 and skips the loop.
  for (std::size_t i = symmetric ? outline.size() : 0; i-- > 0;) {
    if (outline[i].x != 0) outline.push_back(outline[i] * Vec2{-1, 1});
  }
  return Smoothed(outline, ReadCount(node, "steps", 1, 1), true);
}

Shape ReadExtrude(const Node& node) {
  return [outline = ReadOutline(node), depth = node.Get("depth", 0.0f), bevel = node.Get("bevel", 0.0f)] {
    return Extrude(outline, depth, bevel);
  };
}

Shape ReadBlade(const Node& node) {
  return [outline = ReadOutline(node), depth = node.Get("depth", 0.0f)] { return Blade(outline, depth); };
}

Shape ReadDisc(const Node& node) {
  return [radius = node.Get<Vec2>("radius"), sides = ReadSides(node, 10)] {
    // A full turn from the top; its last point falls on its first and is dropped, because Blade
    // closes the outline itself. Ten sides give 11 points, of which 10 stay.
    std::vector<Vec2> outline = Arc(90, 450, sides);
    outline.pop_back();
    return Scaled(Blade(outline, 0), {radius, 1});
  };
}

Shape ReadRock(const Node& node) {
  return [radius = node.Get<Vec3>("radius"), sides = ReadSides(node, 6), seed = node.Get("seed", 1)] {
    // The lump is roughened at radius 1 and scaled afterwards, so its bumps grow with the radius
    // along each axis.
    return Scaled(Rock(sides, seed), radius);
  };
}

Shape ReadCrystal(const Node& node) {
  return [radius = node.Get<float>("radius"), height = node.Get<float>("height"), turning = ReadTurning(node, 5)] {
    // Stands on y = 0 instead of being centred. With radius 1 and height 2 it is 0.65 wide from
    // the axis at y = 0.24, widest at y = 1.32, and comes to a point at y = 2.
    return Lathe({{0, 0}, {radius * 0.65f, height * 0.12f}, {radius, height * 0.66f}, {0, height}}, turning);
  };
}

}  // namespace

// A new shape needs a reader above and a row in this table. An element that matches no row yields
// an empty function, which the caller must test for before calling it.
Shape ReadShape(const Node& node) {
  static constexpr std::pair<std::string_view, Shape (*)(const Node&)> readers[] = {
      {"box", ReadBox},         {"ball", ReadBall},   {"cylinder", ReadCylinder}, {"cone", ReadCone},
      {"capsule", ReadCapsule}, {"lathe", ReadLathe}, {"torus", ReadTorus},       {"tube", ReadTube},
      {"extrude", ReadExtrude}, {"blade", ReadBlade}, {"disc", ReadDisc},         {"rock", ReadRock},
      {"crystal", ReadCrystal}};
  for (const auto& [element, read] : readers) {
    if (element == node.Element()) return read(node);
  }
  return {};
}

}  // namespace engine
