// The menu's life and its buttons. What it shows of the account is in menu_page_account.cpp.
#include "game/screens/menu/menu_page.h"

#include <algorithm>

#include "game/core/i_data_manager.h"
#include "game/core/i_sound_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/status_panels.h"
#include "game/screens/menu/mode_group.h"
#include "game/screens/menu/product_shop_popup.h"
#include "game/screens/menu/solo_game.h"
#include "game/screens/menu/you_bought_popup.h"
#include "game/screens/social/find_friend_panel.h"
#include "game/screens/social/friends_panel.h"
#include "game/screens/social/messages_panel.h"
#include "game/screens/social/new_friend_panel.h"
#include "game/screens/social/player_leaderboard_info_popup.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_ad_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

using enum UIElementEnum;

const RegisterScreen<MenuPage> registration;

constexpr float friendsPeriod = 10;
constexpr float requestsPeriod = 5;
constexpr float rewardsPeriod = 1;
constexpr std::string_view friendsButton = "SafeArea_Panel/Button_Friends";

void Open(UIElementEnum popup) { MM::UIManager().ShowPopup(popup); }

// Sets all three flags together, so that an earlier choice to load a game or play the tutorial
// does not carry over into the sandbox.
void ChooseSandbox() {
  IGameManager& match = MM::GameManager();
  match.SetIsLoadGame(false);
  match.SetIsTutorial(false);
  match.SetIsSandboxMode(true);
}

void OpenCosmetics(ShopViewType view) {
  // The view is set first, so the popup already knows whether it was called as shop or inventory
  // when it opens.
  GetUIClass<ProductShopPopup>()->SetCaller(view);
  Open(POPUP_PRODUCT_SHOP);
}

void OpenOwnProfile() {
  PlayButtonSound();
  // Null takes the place of a leaderboard record and stands for the player's own profile.
  GetUIClass<PlayerLeaderboardInfoPopup>()->SetData(nullptr);
  Open(POPUP_PLAYER_LEADERBOARD_INFO);
}

}  // namespace

// Members are initialised in the order they are declared, and the initialisers below read `page`,
// so it has to stay first.
struct MenuPage::Panels {
  MenuPage& page;
  FriendsPanel friends{page.Part("SafeArea_Panel/Panel_Friends")};
  FindFriendPanel findFriend{page.Part("SafeArea_Panel/Panel_FindFriend")};
  NewFriendPanel newFriend{page.Part("Panel_NewFriend")};
  MessagesPanel messages{page.Part("SafeArea_Panel/Panel_Messages")};
  BatteryPanel battery{page.Part("BatteryPanel")};
  ModeGroup singlePlayer{page.Root(), "Toggle_SinglePlayer", "ButtonSTr", {"Button_Endurance", "Button_Continue"}};
  ModeGroup online{page.Root(),
                   "Toggle_Multiplayer",
                   "ButtonTr",
                   {"Button_PartyUnranked", "Button_SoloUnranked", "Button_SoloRanked"}};
};

MenuPage::MenuPage() : UIElement("MenuPage") {}

// Defaulted here because Panels is a complete type by this point, which the smart pointer needs in
// order to delete it.
MenuPage::~MenuPage() = default;

void MenuPage::Init() {
  // Comes first: BindModeButtons subscribes to the two mode groups, and the friends button reaches
  // its panel through this object.
  panels.reset(new Panels{*this});
  BindModeButtons();
  BindPopupButtons();
  OnPress("Image_BG", &MenuPage::OnBackgroundTap);
  SetNewMsgState(false);
  // The kind of item is ignored, so any change to the shop data redraws the player's image.
  MM::PlayerManager().Player().ShopDataChanged.Subscribe(*this, [this](ShopItems) { SetPlayerImage(); });
}

void MenuPage::BindModeButtons() {
  // Each group folds when the other fans out, so opening one puts the other away.
  panels->singlePlayer.onFannedOut.Subscribe(panels->online, &ModeGroup::Fold);
  panels->online.onFannedOut.Subscribe(panels->singlePlayer, &ModeGroup::Fold);
  OnButton("Button_Endurance", StartNewSoloGame);
  OnButton("Button_Continue", ContinueSoloGame);
  OnButton("Button_SoloRanked", [this] { FindMatch(OnlineGameType::SOLO_RANKED); });
  OnButton("Button_SoloUnranked", [this] { FindMatch(OnlineGameType::SOLO_UNRANKED); });
  OnButton("Button_SandboxMode", ChooseSandbox);
  SetUsable("Button_SandboxMode", MM::PlayerManager().Player().hasVipStatus);
  SetUsable("Button_PartyUnranked", false);
}

void MenuPage::FindMatch(OnlineGameType type) {
  // A result is added to the loaded statistics. Without them it would replace the account's whole record.
  if (!MM::BackendManager().PlayerInfo()) return UpdateUIData();
  // The lobby is entered before the popup opens, because the popup reads the current room type as
  // it shows and picks the record by it.
  MM::OnlineManager().EnterLobby(type);
  Open(POPUP_LOBBY_WAIT);
  // Clears what ChooseSandbox may have set earlier.
  MM::GameManager().SetIsSandboxMode(false);
}

void MenuPage::BindPopupButtons() {
  OnButton("Button_Tutorial", [] {
    Open(POPUP_SELECT_TUTORIAL);
    MM::GameManager().SetIsSandboxMode(false);
  });
  OnButton("Button_HeroEncyclopedia", [] {
    MM::UIManager().HidePopup(POPUP_SELECT_TUTORIAL);
    Open(POPUP_CHARACTERS);
  });
  OnButton("Button_Leaderboard", [] { Open(POPUP_MENU_LEADERBOARD); });
  OnButton("SafeArea_Panel/Button_BattlePass", [] { Open(POPUP_ACHIEVMENTS); });
  OnButton("SafeArea_Panel/Button_Shop", [] { OpenCosmetics(ShopViewType::SHOP); });
  OnButton("SafeArea_Panel/Button_Journal", [] { OpenCosmetics(ShopViewType::INVENTORY); });
  OnButton("SafeArea_Panel/Button_Settings", [] { Open(POPUP_SETTINGS); });
  OnPress("SafeArea_Panel/Image_Tap", OpenOwnProfile);
  OnButton("VipPanel/BuyVipStatusButton", [] {
    if (!MM::PlayerManager().Player().hasVipStatus) Open(POPUP_BUY_VIP);
  });
  OnButton("Button_RewardedAds", [this] {
    // Read before the button goes off. The button then stays off, whether or not an advertisement
    // was shown, until SetAdsState is called with true, as Show does when one is loaded.
    const bool isLoaded = MM::AdManager().IsLoaded(AdsType::REWARDED);
    SetAdsState(false);
    if (isLoaded) MM::AdManager().ShowAD(AdsType::REWARDED, AdsCaller::MENU_REWARD);
  });
  OnButton(friendsButton, [this] { PanelFriends().SetActiveState(!PanelFriends().GetActiveState(), true); });
  SetUsable(friendsButton, false);
}

void MenuPage::Show() {
  // The daily check goes first, and the other one is made only if it returns false.
  if (!MM::AchievementManager().NeedDailyToShow()) MM::AchievementManager().NeedToShow();
  MM::SoundManager().StopMusic(/*isDestroy=*/true);
  MM::SoundManager().PlayRandomMusic();
  SetUsable("Button_Continue", MM::PlayerManager().Player().isLocalSave);
  SetUsable("Button_Leaderboard", false);
  _timerUpdateFriends.Start(friendsPeriod);
  _timerCheckFriendsRequests.Start(requestsPeriod);
  UIElement::Show();
  // Without a stored name the naming popup opens instead, and that calls UpdateUIData itself once
  // the backend has accepted a name.
  HasStoredName() ? UpdateUIData() : Open(POPUP_CHOOSE_NAME);
  SetAdsState(MM::AdManager().IsLoaded(AdsType::REWARDED));
  SetPlayerImage();
}

bool MenuPage::HasStoredName() { return !MM::DataManager().GetString(StorageDataField::NAME).empty(); }

void MenuPage::Hide() {
  // PanelMessages reaches through the panels that Init makes, so this is skipped when the page has
  // no root object.
  if (Root()) PanelMessages().ClosePanel();
  UIElement::Hide();
}

// The panels live until the frame ends. Closed, they ignore a message that comes meanwhile.
void MenuPage::Dispose() {
  // Nothing to close if Init has never run.
  if (!panels) return;
  PanelFriends().SetActiveState(false, false);
  PanelMessages().ClosePanel();
}

void MenuPage::Update() {
  // While the page is hidden the friend timers stand still as well, since PollFriends is what
  // advances them.
  if (!IsActive()) return;
  PollFriends();
  panels->singlePlayer.Update();
  panels->online.Update();
  panels->battery.Update();
}

void MenuPage::PollFriends() {
  IBackendManager& backend = MM::BackendManager();
  // The timer is tested first so that it also moves on while the player is logged out. With the
  // order reversed, && would skip it.
  if (_timerUpdateFriends.CheckTimeEvent(Time::Delta()) && backend.IsLogged()) {
    backend.GetFriends(WhileAlive(*this, [this] { PanelFriends().UpdatePanel(); }), {});
  }
  // waitedFriend holds the id of the request on display. Until it is emptied no further request is
  // shown, though the timer keeps running because it is tested first.
  if (!_timerCheckFriendsRequests.CheckTimeEvent(Time::Delta()) || !waitedFriend.empty()) return;
  const auto isAsking = [](const net::Friend& record) { return HasTag(record, net::addSenderTag); };
  // Takes the first friend whose record carries the tag. Any others wait for a later round.
  const auto request = std::ranges::find_if(backend.Friends(), isAsking);
  if (request == backend.Friends().end()) return;
  waitedFriend = request->accountId;
  PanelNewFriend().ShowPanel(*request);
}

void MenuPage::OnBackgroundTap() {
  panels->singlePlayer.Fold();
  panels->online.Fold();
  if (PanelFriends().GetActiveState()) PanelFriends().SetActiveState(false, true);
  if (PanelMessages().GetActiveState()) PanelMessages().ClosePanel();
}

void MenuPage::SetAdsState(bool state) { SetUsable("Button_RewardedAds", state); }

void MenuPage::SetNewMsgState(bool state) { Part(friendsButton)->Get("Panel_NewMessage")->SetActive(state); }

void MenuPage::ShowCheck() {
  // Stopping the old timer first means repeated calls leave one loop running instead of several.
  MM::TimerManager().StopTimer(*this, &MenuPage::CheckShow);
  MM::TimerManager().AddTimer(*this, &MenuPage::CheckShow, rewardsPeriod, {.loop = true});
}

void MenuPage::CheckShow() {
  // Runs once per period and ends its own loop as soon as the popup's CheckShow returns false.
  // ShowCheck starts it again.
  if (!GetUIClass<YouBoughtPopup>()->CheckShow()) MM::TimerManager().StopTimer(*this, &MenuPage::CheckShow);
}

// These four accessors follow the pointer without a test, so they may be called only after Init.
FriendsPanel& MenuPage::PanelFriends() { return panels->friends; }
FindFriendPanel& MenuPage::PanelFindFriend() { return panels->findFriend; }
NewFriendPanel& MenuPage::PanelNewFriend() { return panels->newFriend; }
MessagesPanel& MenuPage::PanelMessages() { return panels->messages; }

}  // namespace game
