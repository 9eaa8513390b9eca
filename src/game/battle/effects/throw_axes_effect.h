// Flies two axes on mirrored arcs to a target and back. They hit only on the way out.
// <throw-axes-effect axe="Left/Axe" axe2="Right/Axe" hand="path" hand2="path"/>: each axe carries a collider and an
// axe-throw-collision, and returns to its parent. The hand axes are optional, and hidden during the throw.
#pragma once

#include <array>

#include "game/core/engine_types.h"

namespace game {

class ThrowAxesEffect final : public Component {
 public:
  void StartEffect(const ObjectRef& target);
  /// Hides the flying axes, and times any flight from now.
  void Enable();
  /// The flying axe 0 or 1.
  ObjectRef Axe(int id) const { return _axes.at(id).flying; }

  void Load(const Node& node) override;
  void Update() override;

 private:
  struct Flight {
    ObjectLink flying;
    ObjectLink inHand;
    ObjectRef target;
    Vec3 startPosition{0};
  };

  void StartLeg(const ObjectRef& target);
  void Fly();
  void ShowFlying(bool isFlying);

  std::array<Flight, 2> _axes;
  double _startTime = 0;
  float _tripTime = 0;
  float _timerHide = 0;
  bool _isStarted = false;
  bool _hasArrived = false;
  bool _isBack = false;
};

}  // namespace game
