// Named cooldowns that end at a wall-clock time. They are stepped by the timer service's ServerTimeUpdate.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/date_time.h"
#include "game/core/i_service.h"

namespace game {

/// Shared between its maker and, while it is listed, the service.
struct CooldownElement {
  using Action = std::function<void()>;

  CooldownElement() = default;
  CooldownElement(DateTime startTime, DateTime overTime, Action overCooldownAction, Action stepCooldownAction,
                  std::string identificator);

  void AddData(DateTime startTime, DateTime overTime, Action overCooldownAction, Action stepCooldownAction,
               std::string identificator);
  /// All but the step action.
  void CopyData(const CooldownElement& other);

  std::string Identificator;
  DateTime OverTime;
  DateTime StartTime;
  DateTime CurrectTime;  ///< Of the last step.
  Action OverCooldownAction;
  Action StepCooldownAction;
};

using CooldownPtr = std::shared_ptr<CooldownElement>;

/// What is replaced or removed stays listed until the end of the next step.
class ICooldownManager : public IService {
 public:
  /// Replaces the cooldown of the same name.
  virtual void AddCooldownElement(CooldownPtr newElement) = 0;
  /// By name.
  virtual void RemoveCooldownElement(const CooldownPtr& removeElement) = 0;
  /// The time left, negative once it is over.
  virtual TimeSpan CheckCooldownElementTimeSpan(const CooldownElement& targetElement) const = 0;
  /// The time left of the listed cooldown of that name, as rich text.
  virtual std::optional<std::string> CheckCooldownElementString(const CooldownElement& targetElement) const = 0;
  virtual void ExecuteCooldownStepElement(const CooldownElement& targetObject) const = 0;
  virtual bool CheckCooldownElementId(std::string_view id) const = 0;
};

}  // namespace game
