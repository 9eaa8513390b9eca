// <effect-tether/>: keeps the <line> of its object stretched from whoever cast the effect to the object itself, so
// that a watcher sees who did what to whom. It never changes a fight.
#pragma once

#include "game/battle/unit_types.h"

namespace game {

class EffectTether final : public Component {
 public:
  /// Ties every tether in the effect, if it has any.
  static void TieAll(const ObjectRef& effect, const ObjectRef& source);

  void Update() override;

 private:
  ObjectRef _source;
};

}  // namespace game
