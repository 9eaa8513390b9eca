/*
 * Moves two axes through a throw in three stages: out to the target, back to their parents, and a
 * short linger before the hand axes reappear. StartEffect begins the throw, and StartLeg sets up
 * each direction from wherever the axes are at that moment. Update then drives Fly until both legs
 * are done, and after that only counts down to the hiding.
 */
#include "game/battle/effects/throw_axes_effect.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_builder.h"

namespace game {
namespace {

const RegisterComponent<ThrowAxesEffect> registration("throw-axes-effect");

constexpr float speed = 10;
constexpr float lingerSeconds = 0.5f;
/// Where each axe's arc has its centre, from its start.
const std::array<Vec3, 2> arcCentres{Vec3{1, 0, 0}, Vec3{-1, 0, 0}};

}  // namespace

void ThrowAxesEffect::Load(const Node& node) {
  const auto link = [&](std::string_view attribute) { return ObjectLink::Read(node, attribute, Owner()); };
  _axes = {Flight{link("axe"), link("hand"), {}}, Flight{link("axe2"), link("hand2"), {}}};
  if (!Axe(0) || !Axe(1)) node.Fail("there must be an axe and an axe2");
}

void ThrowAxesEffect::StartEffect(const ObjectRef& target) {
  for (const Flight& axe : _axes) axe.flying->SetLocalPosition(Vec3{0});
  // Measured after the axes are back at their parents' origin. Both legs take this time: 5 units
  // at speed 10 give 0.5 seconds. The lower bound keeps Fly from dividing by zero when the target
  // is at the start.
  _tripTime = std::max(glm::distance(Axe(0)->Position(), target->Position()) / speed, Time::frame);
  _isStarted = true;
  StartLeg(target);
  ShowFlying(true);
}

void ThrowAxesEffect::Enable() {
  _startTime = Time::Now();
  for (const Flight& axe : _axes) axe.flying->SetActive(false);
}

/// Without a target the axes return.
void ThrowAxesEffect::StartLeg(const ObjectRef& target) {
  _isBack = !target;
  _startTime = Time::Now();
  for (Flight& axe : _axes) {
    axe.startPosition = axe.flying->Position();
    axe.target = _isBack ? axe.flying->Parent() : target;
    axe.flying->Get<Collider>()->SetEnabled(!_isBack);
  }
}

void ThrowAxesEffect::Update() {
  if (_isStarted) return Fly();
  if (!Axe(0)->IsActiveSelf()) return;
  _timerHide -= Time::Delta();
  if (_timerHide <= 0) ShowFlying(false);
}

void ThrowAxesEffect::Fly() {
  // Both axes share the target, so testing the first is enough. If it vanishes in flight, they
  // turn back from where they are.
  if (!_axes[0].target) StartLeg({});
  const float progress = std::min(static_cast<float>(Time::Now() - _startTime) / _tripTime, 1.0f);
  for (std::size_t i = 0; i < _axes.size(); ++i) {
    const Flight& axe = _axes[i];
    const Vec3 centre = axe.startPosition + arcCentres[i];
    // The offset turns from the start's side of the centre to the target's, so progress 0 gives
    // the start and 1 the target exactly.
    const Vec3 offset = engine::Slerp(axe.startPosition - centre, axe.target->Position() - centre, progress);
    axe.flying->SetPosition(centre + offset);
  }
  if (progress < 1) return;
  if (!_isBack) {
    // Contacts are found before the next update: the axes stay sharp for that one frame at the target.
    if (std::exchange(_hasArrived, !_hasArrived)) StartLeg({});
    return;
  }
  _isStarted = false;
  _timerHide = lingerSeconds;
}

void ThrowAxesEffect::ShowFlying(bool isFlying) {
  for (const Flight& axe : _axes) {
    axe.flying->SetActive(isFlying);
    if (axe.inHand) axe.inHand->SetActive(!isFlying);
  }
}

}  // namespace game
