// The cooldown service.
#pragma once

#include <vector>

#include "game/core/i_cooldown_manager.h"

namespace game {

// Cooldowns are known by their Identificator: lookups and removals go by it, whichever object the
// caller holds.
class CooldownManager final : public ICooldownManager {
 public:
  void Init() override;

  void AddCooldownElement(CooldownPtr newElement) override;
  void RemoveCooldownElement(const CooldownPtr& removeElement) override;
  TimeSpan CheckCooldownElementTimeSpan(const CooldownElement& targetElement) const override;
  std::optional<std::string> CheckCooldownElementString(const CooldownElement& targetElement) const override;
  void ExecuteCooldownStepElement(const CooldownElement& targetObject) const override;
  bool CheckCooldownElementId(std::string_view id) const override { return FindNamed(id) != nullptr; }

 private:
  CooldownPtr FindNamed(std::string_view id) const;
  void Step();

  // In the order added, which is also the order in which their actions run.
  std::vector<CooldownPtr> _cooldownElement;
  // Elements that the end of the next Step will erase. One may stand here twice.
  std::vector<CooldownPtr> _removeList;
};

}  // namespace game
