/*
 * Creates the game's services and registers each under its interface, the type by which
 * GameClient::Get finds it. The registry belongs to a world, and its constructor fixes the order
 * in which the services take their turns. On quitting it stores the player's local fields.
 */
#include "game/core/game_client.h"

#include "engine/scene/world.h"
#include "game/core/cooldown_manager.h"
#include "game/core/data_manager.h"
#include "game/core/debug_manager.h"
#include "game/core/mm.h"
#include "game/core/sound_manager.h"
#include "game/core/state_manager.h"
#include "game/core/timer_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player_manager.h"
#include "game/online/ai_manager.h"
#include "game/online/online_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/backend_manager.h"
#include "game/services/chat_manager.h"
#include "game/services/sharing_manager.h"
#include "game/services/social_manager.h"

namespace game {

// Looks up the current world on each call, so the answer follows a change of world.
GameClient& GameClient::Instance() { return World::Current().System<GameClient>(); }

// Every pass over the services runs in this order.
GameClient::GameClient() {
  AddService<IBackendManager>(std::make_unique<BackendManager>());
  // Its Init loads the stored fields, so services listed below find them filled in when their own
  // Init runs.
  AddService<IDataManager>(std::make_unique<DataManager>());
  AddService<IAchievementManager>(std::make_unique<AchievementManager>());
  AddService<ITimerManager>(std::make_unique<TimerManager>());
  // Its Init subscribes to the state service's events. Standing above that service, it is already
  // listening when the state service's Init has its turn.
  AddService<IDebugManager>(std::make_unique<DebugManager>());
  AddService<IPlayerManager>(std::make_unique<PlayerManager>());
  AddService<ICooldownManager>(std::make_unique<CooldownManager>());
  AddService<ISoundManager>(std::make_unique<SoundManager>());
  AddService<IUIManager>(std::make_unique<UIManager>());
  AddService<IStateManager>(std::make_unique<StateManager>());
  AddService<IGameManager>(std::make_unique<GameManager>());
  AddService<IOnlineManager>(std::make_unique<OnlineManager>());
  AddService<ISocialManager>(std::make_unique<SocialManager>());
  AddService<IAIManager>(std::make_unique<AIManager>());
  AddService<IADManager>(std::make_unique<ADManager>());
  AddService<ISharingManager>(std::make_unique<SharingManager>());
  AddService<IChatManager>(std::make_unique<ChatManager>());
}

void GameClient::Quit() {
  // Set changes only the map in memory, so whatever changed since the last save would be lost
  // without this.
  MM::DataManager().SavePlayerData();
  MM::DebugManager().Log("Client Quit");
}

}  // namespace game
