// Flies its object through fixed points or after moving objects, and switches it off at the end.
// <effect-move-positions speed="5" start="path"/>
#pragma once

#include <functional>
#include <vector>

#include "game/core/engine_types.h"

namespace game {

class EffectMovePositions final : public Component {
 public:
  /// Runs at every point reached. It may give the mover new points and start it again. Guard it with WhileAlive.
  using Arrival = std::function<void()>;

  void SetPositions(std::vector<Vec3> points, Arrival onArrival = {});
  /// A target that is destroyed on the way ends the flight without an arrival.
  void SetPositions(std::vector<ObjectRef> targets, Arrival onArrival = {});
  /// Flies the points if it has any, else the objects; with neither it does nothing.
  void StartEffect(bool isDestroyOnEnd);
  /// Back to the template's start object, if it names one.
  void ClearPosition();
  void SetSpeed(float speed) { _speed = speed; }
  bool IsEffectStarted() const { return _isEffectStarted; }

  void Load(const Node& node) override;
  void Update() override;

 private:
  Vec3 CurrentPoint() const;
  void ReachPoint();
  bool HasPointLeft() const;
  void EndFlight();

  std::vector<Vec3> _targetsPos;
  std::vector<ObjectRef> _transformTargets;
  Arrival _onSuccesAction;
  ObjectLink _startShellPos;
  std::size_t _currentIndex = 0;
  float _speed = 5;
  bool _isEffectStarted = false;
  bool _isDestroyOnEnd = false;
  bool _isTransform = false;
};

}  // namespace game
