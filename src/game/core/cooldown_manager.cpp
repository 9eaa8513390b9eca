/*
 * Runs named cooldowns against the server's clock. Each time update leads to one Step, which calls
 * an element's step action until its end time has passed, and then its over action. Removal is
 * deferred: an element is queued on a second list and leaves the main one at the end of a step, so
 * until then it can still be found.
 */
#include "game/core/cooldown_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/i_debug_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/mm.h"

namespace game {

CooldownElement::CooldownElement(DateTime startTime, DateTime overTime, Action overCooldownAction,
                                 Action stepCooldownAction, std::string identificator)
    : Identificator(std::move(identificator)),
      OverTime(overTime),
      StartTime(startTime),
      CurrectTime(startTime),
      OverCooldownAction(std::move(overCooldownAction)),
      StepCooldownAction(std::move(stepCooldownAction)) {}

// Reuses the object for a new run; its current time goes back to the start.
void CooldownElement::AddData(DateTime startTime, DateTime overTime, Action overCooldownAction,
                              Action stepCooldownAction, std::string identificator) {
  *this = {startTime, overTime, std::move(overCooldownAction), std::move(stepCooldownAction), std::move(identificator)};
}

void CooldownElement::CopyData(const CooldownElement& other) {
  // The assignment overwrites every action, so the element's own step action is set aside first
  // and put back after it.
  Action ownStep = StepCooldownAction;
  *this = other;
  StepCooldownAction = std::move(ownStep);
}

void CooldownManager::Init() {
  MM::TimerManager().ServerTimeUpdate.Subscribe(*this, [this](DateTime) { Step(); });
}

void CooldownManager::AddCooldownElement(CooldownPtr newElement) {
  if (!newElement) return;
  // Queues the element already listed under this name. If that is this very object, it stands in
  // the list twice until a step erases the first entry.
  RemoveCooldownElement(newElement);
  _cooldownElement.push_back(std::move(newElement));
}

void CooldownManager::RemoveCooldownElement(const CooldownPtr& removeElement) {
  if (!removeElement) return;
  // The listed element is queued, not the argument, which need only bear the same name.
  if (CooldownPtr listed = FindNamed(removeElement->Identificator)) _removeList.push_back(std::move(listed));
}

TimeSpan CooldownManager::CheckCooldownElementTimeSpan(const CooldownElement& targetElement) const {
  // Negative once the end time has passed. The element need not be listed.
  return targetElement.OverTime - MM::TimerManager().ServerTime();
}

std::optional<std::string> CooldownManager::CheckCooldownElementString(const CooldownElement& targetElement) const {
  using namespace std::chrono;
  const CooldownPtr listed = FindNamed(targetElement.Identificator);
  if (!listed) {
    MM::DebugManager().Log("Cooldown string exception");
    return std::nullopt;
  }
  seconds left = listed->OverTime - MM::TimerManager().ServerTime();
  std::string text;
  // With 93784 seconds left this takes 1 day, 2 hours and 3 minutes and leaves 4 seconds. A unit
  // that comes to zero is left out, so 3605 seconds read 1h 5s.
  for (const auto& [unit, letter] : {std::pair<seconds, char>{days(1), 'd'}, {hours(1), 'h'}, {minutes(1), 'm'}}) {
    if (left / unit != 0) text += fmt::format("<b>{}</b>{} ", left / unit, letter);
    left %= unit;
  }
  return text + fmt::format("<b>{}</b>s", left.count());
}

void CooldownManager::ExecuteCooldownStepElement(const CooldownElement& targetObject) const {
  if (targetObject.StepCooldownAction) targetObject.StepCooldownAction();
}

CooldownPtr CooldownManager::FindNamed(std::string_view id) const {
  const auto found = std::ranges::find(_cooldownElement, id, &CooldownElement::Identificator);
  return found == _cooldownElement.end() ? nullptr : *found;
}

void CooldownManager::Step() {
  // A copy, because the actions may add cooldowns.
  for (const CooldownPtr& element : std::vector(_cooldownElement)) {
    element->CurrectTime = MM::TimerManager().ServerTime();
    // The end time itself still counts as a step; the over action needs a later time.
    if (element->CurrectTime <= element->OverTime) {
      ExecuteCooldownStepElement(*element);
      continue;
    }
    _removeList.push_back(element);
    if (element->OverCooldownAction) element->OverCooldownAction();
  }
  for (const CooldownPtr& element : std::exchange(_removeList, {})) {
    // Matched by object and not by name, so a successor of the same name stays. An element can be
    // queued twice, as when its over action adds such a successor; the second search then finds
    // nothing.
    const auto listed = std::ranges::find(_cooldownElement, element);
    if (listed != _cooldownElement.end()) _cooldownElement.erase(listed);
  }
}

}  // namespace game
