/*
 * Works out every particle afresh for each picture from the emitter's age, its seed and its style.
 * Play restarts the age, takes a new seed and clears the record of places; Update notes the
 * emitter's place for particles that stay in the world. Draw then finds the rounds that may still
 * have living particles, and a Spray draws the burst and the stream of each.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/particle_style.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const RegisterComponent<ParticleEmitter> registration("particles");

// Shared by the emitters of a world, so that each start gets another seed.
struct ParticleSeeds {
  std::uint32_t next = 0;
};

/// Draws the particles of one emitter for one picture. Times are the emitter's age.
struct Spray {
  const ParticleStyle& style;
  const Mat4& frame;
  const TrackRecord& record;
  Vec4 tint;
  float now;
  float stoppedAt;
  DrawList& list;

  /// The burst and the stream that begin at `start`.
  void DrawRound(float start, std::uint32_t seed) const {
    const float elapsed = now - start;
    if (elapsed < 0 || start > stoppedAt) return;
    // Past the longest life nothing of the burst can be left.
    if (elapsed < style.life.high) {
      for (int number = 0; number < style.burst; ++number) DrawParticle(start, number, seed);
    }
    if (style.rate <= 0) return;
    const float streamed = std::min({elapsed, style.duration, stoppedAt - start});
    // Older particles are surely gone. At a rate of 10, a longest life of 2 and 5 seconds elapsed
    // of a longer stream, only numbers 30 to 49 are tried.
    const int oldest = static_cast<int>(std::ceil(std::max(elapsed - style.life.high, 0.0f) * style.rate));
    for (int number = oldest; static_cast<float>(number) < streamed * style.rate; ++number) {
      DrawParticle(start + static_cast<float>(number) / style.rate, style.burst + number, seed);
    }
  }

  void DrawParticle(float birth, int number, std::uint32_t seed) const {
    // Seed and number give a particle the same chances in every picture. Adding, dropping or
    // moving a draw below changes all those after it.
    Chance chance(seed, number);
    const float age = now - birth;
    const float fraction = age / style.life.At(chance.Unit());
    if (fraction >= 1) return;

    const ParticleStyle::Flight flight = style.Launch(number, chance);
    const float width = style.size.At(chance.Unit()) * style.grow.At(fraction).x;
    Card card{.center = Place(flight, birth, age), .size = {width, width * style.aspect}};
    card.color = style.ColorAt(fraction, chance.Unit()) * tint;
    // On the floor spin and tumble count for nothing, so the particle lies at its first angle and
    // full width.
    const float turning = card.center.y > style.floor ? age : 0;
    card.angle = style.angle.At(chance.Unit());
    card.angle += style.spin.At(chance.Unit()) * turning;
    card.size.x *= std::cos(style.tumble.At(chance.Unit()) * turning * glm::two_pi<float>());
    if (style.stretch > 0) {
      DrawStretched(card, (card.center - Place(flight, birth, age - Time::frame)) / Time::frame);
    } else {
      list.AddCard(card, style.facing, frame);
    }
  }

  Vec3 Place(const ParticleStyle::Flight& flight, float birth, float age) const {
    Vec3 place{frame * Vec4{style.PlaceAt(flight, age), 1}};
    // Moves the particle back to where the emitter was at its birth: born at x = 2 with the
    // emitter now at 5, it shifts by -3. The emitter's turn is still today's.
    if (style.inWorld) place += record.At(birth, Vec3{frame[3]}) - Vec3{frame[3]};
    // Taken off after the frame, so that things fall straight down however the emitter is turned.
    if (style.gravity != 0) place.y -= style.FallAt(age) * ScaleOf(frame);
    place.y = std::max(place.y, style.floor);
    return place;
  }

  /// The particle is at the head of its streak.
  void DrawStretched(const Card& card, Vec3 velocity) const {
    const Vec3 across = glm::cross(velocity, card.center - list.view.Eye());
    // A particle that stands still or flies along the line of sight has no sideways direction to
    // normalize, so it stays a card.
    if (glm::length(across) < 1e-4f) return list.AddCard(card, style.facing, frame);
    const Vec2 half = card.size * ScaleOf(frame) / 2.0f;
    const Vec3 tail = velocity * style.stretch / 2.0f;
    // The middle lies half a streak back and the half-height grows by as much, so the front edge
    // stays where the card's would be.
    list.AddQuad(card.center - tail, glm::normalize(across) * half.x, glm::normalize(velocity) * half.y + tail,
                 card.color);
  }
};

}  // namespace

void ParticleEmitter::Load(const Node& node) { _style = std::make_shared<ParticleStyle>(ParticleStyle::Read(node)); }

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  Play();
}

void ParticleEmitter::Play() {
  ResetAge();
  _seed = World::Current().System<ParticleSeeds>().next++;
  _stoppedAt = ParticleStyle::forEver;
  // Ages begin at 0 again, so places noted in the last run would be taken for this one's.
  _record.Clear();
}

void ParticleEmitter::Update() {
  if (_style && _style->inWorld) _record.Note(Age(), Owner().Position(), _style->life.high);
}

bool ParticleEmitter::Animate(std::string_view property, Vec4 value) { return AnimateColor(_tint, property, value); }

void ParticleEmitter::Draw(DrawList& list) const {
  if (!_style || _tint.a <= 0 || !list.Reaches(Owner().Position())) return;
  const ParticleStyle& style = *_style;
  const Spray spray{style, Owner().Matrix(), _record, _tint.Rgba(), Age(), _stoppedAt, list};
  list.BeginStroke(style.brush, Owner().ToWorld(style.offset));

  // A warm emitter begins one longest life early, so that its stream is already full when it
  // appears.
  const float start = style.delay - (style.warm ? style.life.high : 0);
  if (style.repeat <= 0) return spray.DrawRound(start, _seed);
  constexpr std::uint32_t seedsPerRound = 7919;
  const float roundLasts = style.duration + style.life.high;
  const int latest = static_cast<int>((spray.now - start) / style.repeat);
  // Goes back far enough for every round with living particles, and one more for the rounding.
  // With a repeat of 2, a duration of 2 and a life of 3, at 9 seconds rounds 1 to 4 are tried.
  for (int round = std::max(latest - static_cast<int>(roundLasts / style.repeat) - 1, 0); round <= latest; ++round) {
    spray.DrawRound(start + static_cast<float>(round) * style.repeat, _seed + round * seedsPerRound);
  }
}

}  // namespace engine
