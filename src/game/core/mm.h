// The way to every service. The first use in a world creates them all; the root object starts them.
#pragma once

#include <string>

namespace net {
class Client;
}

namespace game {

class IADManager;
class IAIManager;
class IAchievementManager;
class IBackendManager;
class IChatManager;
class ICooldownManager;
class IDataManager;
class IDebugManager;
class IGameManager;
class IOnlineManager;
class IPlayerManager;
class ISharingManager;
class ISocialManager;
class ISoundManager;
class IStateManager;
class ITimerManager;
class IUIManager;
class ServiceLocatorBase;

struct MM {
  MM() = delete;

  static IBackendManager& BackendManager();
  static IDataManager& DataManager();
  static IAchievementManager& AchievementManager();
  static ITimerManager& TimerManager();
  static IDebugManager& DebugManager();
  static IPlayerManager& PlayerManager();
  static ICooldownManager& CooldownManager();
  static ISoundManager& SoundManager();
  static IUIManager& UIManager();
  static IStateManager& StateManager();
  static IGameManager& GameManager();
  static IOnlineManager& OnlineManager();
  static ISocialManager& SocialManager();
  static IAIManager& AIManager();
  static IADManager& AdManager();
  static ISharingManager& SharingManager();
  static IChatManager& ChatManager();

  /// The registry, whose GetService<T>() finds a service by its interface.
  static ServiceLocatorBase& GetInstance();

  /// The connection to the server. It outlives the services.
  static net::Client& Net();

  /// Upper-case letters and digits, drawn at random.
  static std::string RandomString(int length);
};

}  // namespace game
