// STAND-IN for the service behind IBackendManager.
#pragma once

#include "game/core/mm.h"
#include "net/client.h"
#include "game/services/i_backend_manager.h"

namespace game {

class BackendManager final : public IBackendManager {
 public:
  void LoginWithCustomID(const std::string& customId, Success success, Failure failure) override {
    MM::Net().Backend().LoginWithCustomId(customId, [success, failure](const net::Result<net::Login>& result) {
      result ? success() : failure(result.error->message);
    });
  }
  void GetItemsCatalog(Success, Failure) override {}
  void SetCurrentIconIndex(int) override {}
  void SetCurrentLandIndex(int) override {}
  void SetCurrentWeatherIndex(int) override {}
  void SetCurrentVictoryIndex(int) override {}
  void SetCurrentDamageIndex(int) override {}
  int ReadyForWar() const override { return 0; }
  void SetReadyForWar(int) override {}
};

}  // namespace game
