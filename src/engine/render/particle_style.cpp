/*
 * Reads a particle style from its node and answers, by formula alone, where a particle is and how
 * it looks at a given age. Launch draws the chances of one particle once and packs them into a
 * Flight; PlaceAt and FallAt then follow that flight or the pull of gravity to any age, and
 * ColorAt tints it by the share of its life that has passed.
 */
#include "engine/render/particle_style.h"

#include <algorithm>

#include "engine/data/node.h"

namespace engine {
namespace {

using Shape = ParticleStyle::Shape;

constexpr float fullTurn = glm::two_pi<float>();

void ReadTiming(const Node& node, ParticleStyle& style) {
  node.Read("burst", style.burst);
  node.Read("rate", style.rate);
  node.Read("delay", style.delay);
  node.Read("repeat", style.repeat);
  // Set before `duration` is read, so that a repeating stream runs without gaps unless the node
  // asks for a shorter one.
  if (style.repeat > 0) style.duration = style.repeat;
  node.Read("duration", style.duration);
  node.Read("warm", style.warm);
  node.Read("life", style.life);
  if (style.burst <= 0 && style.rate <= 0) node.Fail("particles need a burst or a rate");
  // Ages are divided by the life, and the longest one decides when a burst or a round is over.
  if (style.life.low <= 0 || style.life.high < style.life.low) node.Fail("life must be above 0, the shortest first");
}

void ReadBirthplace(const Node& node, ParticleStyle& style) {
  style.shape = node.Choose("shape", node.Has("box") ? Shape::Box : Shape::Point,
                            {{"point", Shape::Point},
                             {"sphere", Shape::Sphere},
                             {"shell", Shape::Shell},
                             {"disc", Shape::Disc},
                             {"ring", Shape::Ring},
                             {"box", Shape::Box}});
  node.Read("radius", style.radius);
  node.Read("box", style.box);
  node.Read("offset", style.offset);
  node.Read("even", style.even);
  style.inWorld = node.Choose("space", false, {{"local", false}, {"world", true}});
}

void ReadMotion(const Node& node, ParticleStyle& style) {
  node.Read("speed", style.speed);
  node.Read("velocity", style.velocity);
  node.Read("scatter", style.scatter);
  node.Read("gravity", style.gravity);
  node.Read("drag", style.drag);
  node.Read("swirl", style.swirl);
  node.Read("wobble", style.wobble);
  node.Read("floor", style.floor);
}

void ReadLook(const Node& node, ParticleStyle& style) {
  style.facing = ReadFacing(node, style.facing);
  if (style.facing == Facing::Ground) style.brush.layer = Layer::Ground;
  style.brush.Read(node);
  node.Read("size", style.size);
  style.grow.Read(node, "grow");
  node.Read("aspect", style.aspect);
  style.color.Read(node, "color");
  // ColorAt picks from the palette without asking whether there is anything in it.
  if (node.Read("palette", style.palette) && style.palette.empty()) node.Fail("a palette needs a colour");
  node.Read("fade", style.fade);
  node.Read("angle", style.angle);
  node.Read("spin", style.spin);
  node.Read("tumble", style.tumble);
  node.Read("stretch", style.stretch);
}

/// The way that a speed of 1 covers in `age`, against drag.
float Coasted(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

}  // namespace

ParticleStyle ParticleStyle::Read(const Node& node) {
  ParticleStyle style;
  ReadTiming(node, style);
  ReadBirthplace(node, style);
  ReadMotion(node, style);
  ReadLook(node, style);
  return style;
}

ParticleStyle::Flight ParticleStyle::Launch(int number, Chance& chance) const {
  // So many particles make one even turn: those of the burst, or as many as the stream makes in
  // the longest life. Of a burst of 8, number 2 starts at a quarter turn.
  const float share = burst > 0 ? static_cast<float>(burst) : rate * life.high;
  const float bearing = fullTurn * (even ? static_cast<float>(number) / share : chance.Unit());
  // An even spread of heights, with an even bearing, spreads directions evenly over a sphere
  // without crowding at the poles. Disc and ring stay level.
  const float height = shape == Shape::Disc || shape == Shape::Ring ? 0 : chance.Unit() * 2 - 1;
  const float level = std::sqrt(1 - height * height);
  const Vec3 outwards{level * std::sin(bearing), height, level * std::cos(bearing)};

  Vec3 start{0};
  switch (shape) {
    case Shape::Point: break;
    // The roots keep the filling even. Half the radius holds an eighth of a ball, and a chance of
    // 0.125 gives just that half; for a disc it is a quarter.
    case Shape::Sphere: start = outwards * radius * std::cbrt(chance.Unit()); break;
    case Shape::Disc: start = outwards * radius * std::sqrt(chance.Unit()); break;
    case Shape::Shell:
    case Shape::Ring: start = outwards * radius; break;
    case Shape::Box: start = chance.InCube() * box / 2.0f; break;
  }
  const Vec3 thrown = outwards * speed.At(chance.Unit());
  const Vec3 scattered = scatter * chance.InCube();
  return {start, thrown + velocity + scattered, swirl.At(chance.Unit()), chance.InCube() * fullTurn};
}

// The order matters: the swirl turns the particle about the middle of its birthplace, and the
// offset comes last so that it is not turned too. Gravity is left to FallAt, as it pulls in the
// world and not in the emitter's frame.
Vec3 ParticleStyle::PlaceAt(const Flight& flight, float age) const {
  // Against drag the way has an end: a speed of 4 with a drag of 2 never gets farther than 2.
  Vec3 place = flight.start + flight.velocity * Coasted(age, drag);
  if (flight.swirl != 0) place = glm::angleAxis(glm::radians(flight.swirl * age), Vec3{0, 1, 0}) * place;
  if (wobble.x != 0) {
    // Uneven rates keep the sway from being a plain ellipse.
    const Vec3 phase = flight.wobblePhase + Vec3{1, 0.6f, 0.8f} * (wobble.y * age * fullTurn);
    // Taking off the sway at birth lets each particle begin exactly at its start, whatever its
    // phase.
    place += (glm::sin(phase) - glm::sin(flight.wobblePhase)) * Vec3{1, 0.4f, 1} * wobble.x;
  }
  return place + offset;
}

float ParticleStyle::FallAt(float age) const {
  // With drag the fall nears a steady speed of gravity / drag, 5 for 10 and 2. Without it, a
  // gravity of 10 gives 20 after 2 seconds.
  return gravity * (drag > 0 ? (age - Coasted(age, drag)) / drag : age * age / 2);
}

Vec4 ParticleStyle::ColorAt(float fraction, float paletteChance) const {
  // The chance must be at least 0 and below 1, as 1 would point past the end. With 3 colours, 0.5
  // picks the second.
  Vec4 result = color.At(fraction) * palette[static_cast<std::size_t>(paletteChance * palette.size())].Rgba();
  // Fades are shares of the life. With a fade-in of 0.2, a particle at 0.05 has a quarter of its
  // alpha; a fade of 0 never gets to the division.
  if (fraction < fade.x) result.w *= fraction / fade.x;
  if (1 - fraction < fade.y) result.w *= (1 - fraction) / fade.y;
  return result;
}

}  // namespace engine
