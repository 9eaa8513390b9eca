// Sits on every unit's model: <object-controler aim="Aim"/>.
#pragma once

#include "game/core/engine_types.h"

namespace game {

class ObjectControler final : public Component {
 public:
  void Load(const Node& node) override;

  /// Where shots and aimed skills fly when this unit is their target.
  ObjectLink Aim;
};

}  // namespace game
