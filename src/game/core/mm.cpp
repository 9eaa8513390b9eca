#include "game/core/mm.h"

#include "engine/scene/world.h"
#include "game/core/game_client.h"
#include "game/core/host.h"
#include "game/core/i_cooldown_manager.h"
#include "game/core/i_data_manager.h"
#include "game/core/i_debug_manager.h"
#include "game/core/i_sound_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_ai_manager.h"
#include "game/online/i_online_manager.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_ad_manager.h"
#include "game/services/i_backend_manager.h"
#include "game/services/i_chat_manager.h"
#include "game/services/i_sharing_manager.h"
#include "game/services/i_social_manager.h"

namespace game {
namespace {

/// Searches the registry once per world.
template <class Interface>
Interface& Cached() {
  struct Cache {
    Interface& service = GameClient::Get<Interface>();
  };
  return World::Current().System<Cache>().service;
}

}  // namespace

IBackendManager& MM::BackendManager() { return Cached<IBackendManager>(); }
IDataManager& MM::DataManager() { return Cached<IDataManager>(); }
IAchievementManager& MM::AchievementManager() { return Cached<IAchievementManager>(); }
ITimerManager& MM::TimerManager() { return Cached<ITimerManager>(); }
IDebugManager& MM::DebugManager() { return Cached<IDebugManager>(); }
IPlayerManager& MM::PlayerManager() { return Cached<IPlayerManager>(); }
ICooldownManager& MM::CooldownManager() { return Cached<ICooldownManager>(); }
ISoundManager& MM::SoundManager() { return Cached<ISoundManager>(); }
IUIManager& MM::UIManager() { return Cached<IUIManager>(); }
IStateManager& MM::StateManager() { return Cached<IStateManager>(); }
IGameManager& MM::GameManager() { return Cached<IGameManager>(); }
IOnlineManager& MM::OnlineManager() { return Cached<IOnlineManager>(); }
ISocialManager& MM::SocialManager() { return Cached<ISocialManager>(); }
IAIManager& MM::AIManager() { return Cached<IAIManager>(); }
IADManager& MM::AdManager() { return Cached<IADManager>(); }
ISharingManager& MM::SharingManager() { return Cached<ISharingManager>(); }
IChatManager& MM::ChatManager() { return Cached<IChatManager>(); }

ServiceLocatorBase& MM::GetInstance() { return GameClient::Instance(); }

net::Client& MM::Net() {
  net::Client* client = Host::Current().client;
  if (!client) throw std::logic_error("This world has no connection to a server");
  return *client;
}

std::string MM::RandomString(int length) {
  static constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  while (std::ssize(text) < length) text += Random::Pick(characters);
  return text;
}

}  // namespace game
