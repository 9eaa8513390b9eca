// A ribbon along the way that its object has come. It starts afresh when switched on.
// <trail life="0.3" width="0.2 0" color="#FFC040 #FF400000"/>: the ramps run from head to tail. Takes a brush's
// attributes, and a line's tracks.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"
#include "engine/render/track_record.h"

namespace engine {

class Trail final : public Drawable {
 public:
  /// Forgets the way so far, for an object that jumps.
  void Clear() { _record.Clear(); }

  void Load(const Node& node) override;
  void OnEnable() override;
  void Update() override;
  bool Animate(std::string_view property, Vec4 value) override { return _ribbon.Animate(property, value); }
  void Draw(DrawList& list) const override;

 private:
  Ribbon _ribbon;
  float _life = 0.3f;
  TrackRecord _record;
};

}  // namespace engine
