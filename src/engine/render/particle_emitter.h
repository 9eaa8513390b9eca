// Sparks, smoke, rain. docs/drawing.md lists the attributes of <particles>. Tracks: color (a tint), alpha.
// Nothing is simulated: a particle's place follows from its number and its age whenever a picture is drawn.
// The emitter starts afresh each time it is switched on.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/track_record.h"

namespace engine {

struct ParticleStyle;

class ParticleEmitter final : public Drawable {
 public:
  /// Starts again from the beginning.
  void Play();
  /// Makes no more particles; those in the air live on.
  void StopEmitting() { _stoppedAt = Age(); }
  void SetTint(Color tint) { _tint = tint; }

  void Load(const Node& node) override;
  void OnEnable() override;
  void Update() override;
  bool Animate(std::string_view property, Vec4 value) override;
  void Draw(DrawList& list) const override;

 private:
  std::shared_ptr<const ParticleStyle> _style;
  Color _tint;
  std::uint32_t _seed = 0;
  float _stoppedAt = 0;
  TrackRecord _record;
};

}  // namespace engine
