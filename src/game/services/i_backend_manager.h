// The player's account on the game's backend.
#pragma once

#include <functional>
#include <string>

#include "game/config/enum_names.h"
#include "game/core/i_service.h"

namespace game {

/// A value is kept under its member's name.
NAMED_ENUM(UserDataType, int, CURRENT_ICON_INDEX, CURRENT_LAND_INDEX, CURRENT_WEATHER_INDEX, CURRENT_VICTORY_INDEX,
           CURRENT_DAMAGE_INDEX, READY_FOR_WAR)

class IBackendManager : public IService {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const std::string&)>;

  /// Never creates an account.
  virtual void LoginWithCustomID(const std::string& customId, Success success, Failure failure) = 0;
  /// Hands the catalogue and the inventory to the player service.
  virtual void GetItemsCatalog(Success success, Failure failure) = 0;

  // The chosen cosmetics, kept in the account's user data. Nothing happens before the login.
  virtual void SetCurrentIconIndex(int index) = 0;
  virtual void SetCurrentLandIndex(int index) = 0;
  virtual void SetCurrentWeatherIndex(int index) = 0;
  virtual void SetCurrentVictoryIndex(int index) = 0;
  virtual void SetCurrentDamageIndex(int index) = 0;

  virtual int ReadyForWar() const = 0;
  virtual void SetReadyForWar(int value) = 0;
};

}  // namespace game
