/*
 * Flies an object from point to point, a step each frame, and runs a callback at each arrival.
 * SetPositions only stores the route; StartEffect begins it at the first point. From then on
 * Update moves the object, ReachPoint advances the route, and EndFlight switches the object off
 * when no point is left.
 */
#include "game/battle/effects/effect_move_positions.h"

#include "engine/scene/scene_builder.h"

namespace game {
namespace {

const RegisterComponent<EffectMovePositions> registration("effect-move-positions");

constexpr float reachedWithin = 0.01f;

}  // namespace

void EffectMovePositions::Load(const Node& node) {
  node.Read("speed", _speed);
  _startShellPos = ObjectLink::Read(node, "start", Owner());
}

void EffectMovePositions::SetPositions(std::vector<Vec3> points, Arrival onArrival) {
  _isTransform = false;
  _targetsPos = std::move(points);
  _onSuccesAction = std::move(onArrival);
}

void EffectMovePositions::SetPositions(std::vector<ObjectRef> targets, Arrival onArrival) {
  _isTransform = true;
  _transformTargets = std::move(targets);
  _onSuccesAction = std::move(onArrival);
}

void EffectMovePositions::StartEffect(bool isDestroyOnEnd) {
  if (_targetsPos.empty() && _transformTargets.empty()) return;
  _currentIndex = 0;
  _isEffectStarted = true;
  _isDestroyOnEnd = isDestroyOnEnd;
  // Overrules what SetPositions noted: fixed points win as long as any are held.
  _isTransform = _targetsPos.empty();
  // The first target may already be gone. The next Update then ends the flight.
  if (HasPointLeft()) Owner().LookAt(CurrentPoint());
}

void EffectMovePositions::ClearPosition() {
  if (_startShellPos) Owner().SetPosition(_startShellPos->Position());
}

void EffectMovePositions::Update() {
  if (!_isEffectStarted) return;
  if (!HasPointLeft()) return EndFlight();
  const Vec3 point = CurrentPoint();
  const auto isThere = [&] { return glm::distance(Owner().Position(), point) < reachedWithin; };
  // A moving target is reached on the frame after the last step, a fixed point with it.
  if (_isTransform && isThere()) return ReachPoint();
  // At speed 5 a frame of 0.02 seconds moves it by 0.1.
  Owner().SetPosition(engine::MoveTowards(Owner().Position(), point, _speed * Time::Delta()));
  // A moving target needs a new turn each frame. A fixed point was faced when its leg began.
  if (_isTransform) return Owner().LookAt(point);
  if (isThere()) ReachPoint();
}

void EffectMovePositions::ReachPoint() {
  // Counted before the callback, which may call StartEffect and set the index to 0. Counted
  // afterwards, the new route would lose its first point.
  ++_currentIndex;
  // A copy, because the callback may replace itself.
  if (const Arrival onArrival = _onSuccesAction) onArrival();
  // Asked after the callback, so a route that it has just started goes on instead of being ended
  // here.
  if (!HasPointLeft()) return EndFlight();
  Owner().LookAt(CurrentPoint());
}

bool EffectMovePositions::HasPointLeft() const {
  if (!_isTransform) return _currentIndex < _targetsPos.size();
  // A destroyed target counts as none left, even if others follow it in the list.
  return _currentIndex < _transformTargets.size() && _transformTargets[_currentIndex];
}

// Call it only when HasPointLeft() is true, as it checks neither the index nor the target.
Vec3 EffectMovePositions::CurrentPoint() const {
  return _isTransform ? _transformTargets[_currentIndex]->Position() : _targetsPos[_currentIndex];
}

void EffectMovePositions::EndFlight() {
  _isEffectStarted = false;
  Owner().SetActive(false);
  if (_isDestroyOnEnd) Owner().Destroy();
}

}  // namespace game
