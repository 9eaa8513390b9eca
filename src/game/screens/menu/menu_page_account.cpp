// Reloading the account, and what the menu shows of it.
#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/config.h"
#include "game/core/i_data_manager.h"
#include "game/core/ui/confirm_popup.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_online_manager.h"
#include "game/screens/menu/choose_name_popup.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"
#include "game/services/i_chat_manager.h"
#include "game/services/ranked_standing.h"

namespace game {
namespace {

using enum UIElementEnum;

constexpr Color vipColor{0, 1, 0};
constexpr Color noVipColor{1, 0, 0};

// The account overrides whatever this device had selected. All five kinds are set on the player
// before the save, so the stored choice matches the account from here on.
void TakeCosmeticsFromAccount() {
  const IBackendManager& backend = MM::BackendManager();
  Player& player = MM::PlayerManager().Player();
  player.Select(ShopItems::ICONS, backend.CurrentIconIndex());
  player.Select(ShopItems::FIELDS, backend.CurrentLandIndex());
  player.Select(ShopItems::DAMAGE_EFFECT, backend.CurrentDamageIndex());
  player.Select(ShopItems::VICTORY_EFFECT, backend.CurrentVictoryIndex());
  player.Select(ShopItems::WEATHER, backend.CurrentWeatherIndex());
  // Continuing a saved game reads the stored choice, and tells it to the account.
  MM::PlayerManager().SaveShopData();
}

}  // namespace

bool KeepsLeaderboardClosed(const net::LeaderboardEntry& entry) {
  // A missing rating is not the same as a rating of 0. The test against end() comes first, both
  // for that and because end() must not be dereferenced: no entry gives false, 0 gives true, 1200
  // gives false.
  const auto rating = entry.statistics.find(std::string(NameOf(UserStatisticType::SOLO_RANKED_RATING)));
  return rating != entry.statistics.end() && rating->second == 0;
}

void MenuPage::UpdateUIData() {
  // Shown before the request goes out, so whichever answer arrives has to take it down again:
  // OnReloadFailed does so first, OnReloaded last.
  MM::UIManager().ShowPopup(POPUP_WAIT);
  MM::BackendManager().GetAllInfo(WhileAlive(*this, [this] { OnReloaded(); }),
                                  WhileAlive(*this, [this](const std::string&) { OnReloadFailed(); }));
}

void MenuPage::AdoptAccount(const std::string& customId, const std::string& displayName) {
  IDataManager& data = MM::DataManager();
  // Id and name are stored before the reload starts, because OnReloadFailed falls back on the
  // stored name when the server does not answer.
  data.Set(StorageDataField::CUSTOM_ID, customId);
  data.Set(StorageDataField::NAME, displayName);
  data.SavePlayerData();
  for (const UIElementEnum popup : {POPUP_CHOOSE_NAME, POPUP_RETRIEVE_DATA, POPUP_MAIL})
    MM::UIManager().HidePopup(popup);
  UpdateUIData();
}

// Fills the menu from the freshly loaded account, then connects chat and rooms. The busy popup
// stays up until the room connection stands. If that connection fails, the player gets the same
// offer of another try as after a failed reload, although the account's values are already on
// show.
void MenuPage::OnReloaded() {
  const IBackendManager& backend = MM::BackendManager();
  Part<ui::Text>("SafeArea_Panel/Text_Name")->SetLiteral(backend.PlayerInfo() ? backend.DisplayName() : "Player");
  MM::AchievementManager().SetStartData();
  UpdateRating();
  TakeCosmeticsFromAccount();
  SetVipStatus();
  // A single entry with a ranked rating of 0 is enough to switch the button off. An empty list
  // leaves it usable, since none_of holds for no entries.
  SetUsable("Button_Leaderboard", std::ranges::none_of(backend.Leaderboard(), KeepsLeaderboardClosed));
  CheckAccountLink();
  MM::ChatManager().Connect();
  SetNewMsgState(MM::ChatManager().HasUnreadMessages());

  const auto stopWaiting = [] { MM::UIManager().HidePopup(POPUP_WAIT); };
  // With a connection standing, Connect is not called and no callback will follow, so the popup
  // has to be hidden here.
  if (MM::OnlineManager().IsConnected()) return stopWaiting();
  MM::OnlineManager().Connect(WhileAlive(*this, stopWaiting),
                              WhileAlive(*this, [this](const std::string&) { OnReloadFailed(); }));
}

void MenuPage::OnReloadFailed() {
  MM::UIManager().HidePopup(POPUP_WAIT);
  // The server did not know the stored account, which has been set aside.
  if (!HasStoredName()) {
    MM::UIManager().ShowPopup(POPUP_CHOOSE_NAME);
    return;
  }
  // The page is new after a match, and the player still knows their own name.
  Part<ui::Text>("SafeArea_Panel/Text_Name")->SetLiteral(MM::DataManager().GetString(StorageDataField::NAME));
  // Agreeing runs the whole reload again, so a lasting outage leads back to this question after
  // each try.
  GetUIClass<ConfirmPopup>()->SetData("No connection",
                                      "The server cannot be reached. You can still play alone. Try again?",
                                      WhileAlive(*this, [this](int) { UpdateUIData(); }));
  MM::UIManager().ShowPopup(POPUP_CONFIRM);
}

// A linked account earns its achievement; an unlinked one, or none loaded, is reminded at most
// once per new day. While the name popup is open nothing is shown and isNewDay stays set, so a
// later reload can still remind.
void MenuPage::CheckAccountLink() {
  IAchievementManager& achievements = MM::AchievementManager();
  const net::PlayerInfo* account = MM::BackendManager().PlayerInfo();
  if (account && account->socialLinked) {
    achievements.GetAchieve(AchieveName::ACCOUNT_SECURED);
  } else if (achievements.isNewDay && !GetUIClass<ChooseNamePopup>()->IsShow()) {
    // Also over a page that hides the menu, such as the tutorial's offer after the name.
    achievements.isNewDay = false;
    MM::UIManager().ShowPopup(POPUP_SOCIAL_REMINDER);
  }
}

void MenuPage::UpdateCrownsCount(int count) { SetText("CrownsPanel/Text_CurencyLabel", std::to_string(count)); }

void MenuPage::UpdateMaxCrownsCount(int count) { SetText("CrownsPanel/Back/Text_CurencyMax", GetMax(count)); }

std::string MenuPage::GetMax(int current) {
  // The cap depends on the VIP status, and the count shown stops at it: with a cap of 10, 14
  // crowns would read "Daily Crowns: 10/10".
  const int cap = MM::PlayerManager().Player().hasVipStatus ? Config::MaxVipCrownInDay : Config::MaxCrownInDay;
  return fmt::format("Daily Crowns: {}/{}", std::min(current, cap), cap);
}

void MenuPage::UpdateRating() {
  const RankedStanding standing = RankedStanding::Own();
  SetText("SafeArea_Panel/Text_Rank", standing.rank);
  SetText("SafeArea_Panel/Text_RankedRating", standing.rating);
}

void MenuPage::SetPlayerImage() {
  // The icon is the local player's choice, while both crown counts come from the backend.
  const int icon = MM::PlayerManager().Player().PlayerIconId();
  Part<ui::Image>("SafeArea_Panel/Image_PlayerAvatar")->SetSprite(ui::Sprite::Named(AvatarSprite(icon)));
  UpdateCrownsCount(MM::BackendManager().Crowns());
  UpdateMaxCrownsCount(MM::BackendManager().MaxDailyCrownsEarnedCount());
}

void MenuPage::SetVipStatus() {
  const bool isVip = MM::PlayerManager().Player().hasVipStatus;
  const Handle<ui::Text> status = Part<ui::Text>("VipPanel/Text_Status");
  status->SetText(isVip ? "Active" : "Inactive");
  status->SetColor(isVip ? vipColor : noVipColor);
  // Off while the status is active, so it cannot be bought a second time from here.
  SetUsable("VipPanel/BuyVipStatusButton", !isVip);
}

}  // namespace game
