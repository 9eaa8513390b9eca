/*
 * Logs the player in, recovers linked accounts and loads the account's data into the mirror that
 * the getters read. GetAllInfo runs the load as a chain in which each answer starts the next
 * request and a failure ends it. If the server does not know the stored account, its id is put
 * aside and a flag is raised, which Update turns into a message as soon as a popup is there to
 * show it.
 */
#include "game/services/backend_manager.h"

#include "engine/platform/preferences.h"
#include "game/core/i_data_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/menu_info_popup.h"
#include "game/match/i_player_manager.h"
#include "game/services/backend_request.h"
#include "game/services/i_achievement_manager.h"

namespace game {

using namespace request;

namespace {

constexpr int triesForUserData = 3;

const std::string& StoredId() { return MM::DataManager().GetString(StorageDataField::CUSTOM_ID); }

auto TellRecovered(IBackendManager::Recovered onSuccess) {
  return [onSuccess](const net::Login& login) { Call(onSuccess, login.customId, login.displayName); };
}

}  // namespace

// The flag falls only once a popup was found, so until then each update looks again, and one loss
// is told once.
void BackendManager::Update() {
  if (!_accountWasLost) return;
  if (auto* popup = GetUIClass<MenuInfoPopup>()) {
    _accountWasLost = false;
    popup->SetData(
        "Account not found",
        "The server does not know the account stored on this device. Begin anew, or recover a linked account.", "OK");
  }
}

bool BackendManager::IsLogged() const { return Backend().IsLoggedIn(); }

void BackendManager::RegisterWithCustomID(Answer<std::string> onSuccess, Failure onFail) {
  Backend().Register(
      Reply({"Register"}, onFail, [onSuccess](const net::Login& login) { Call(onSuccess, login.customId); }));
}

void BackendManager::SetUserName(const std::string& name, Success onSuccess, Failure onFail) {
  Backend().SetDisplayName(name, Reply({"SetUserName"}, onFail, Then(onSuccess)));
}

void BackendManager::LoginWithCustomID(const std::string& id, Success onSuccess, Failure onFail) {
  const net::Reply<net::Login> reply = Reply({"Login"}, onFail, Then(onSuccess));
  // The id is captured by value because the caller may pass a reference to the stored string,
  // which setting the account aside empties. An unknown id matters here only if it is the stored
  // one; other errors and other ids leave the stored account alone. The reply runs last, so the
  // failure callback already finds the stored id cleared.
  Backend().LoginWithCustomId(id, WhileAlive(*this, [this, id, reply](const net::Result<net::Login>& result) {
                                const bool isUnknown = !result && result.error->code == net::ErrorCode::UnknownCustomId;
                                if (isUnknown && !id.empty() && id == StoredId()) SetStoredAccountAside();
                                reply(result);
                              }));
}

// The id is kept: it opens the account again should the server's data come back from a backup.
void BackendManager::SetStoredAccountAside() {
  engine::Preferences& preferences = engine::Preferences::Current();
  const std::optional<std::string> earlier = preferences.Get<std::string>(unknownCustomIdsKey);
  // This must precede the clearing below, which empties what StoredId returns. Ids are joined by
  // spaces: with "a" put aside earlier and "b" stored now, the preference becomes "a b".
  preferences.Set(unknownCustomIdsKey, earlier ? *earlier + " " + StoredId() : StoredId());

  IDataManager& data = MM::DataManager();
  data.Set(StorageDataField::CUSTOM_ID, std::string());
  data.Set(StorageDataField::NAME, std::string());
  data.SavePlayerData();
  _accountWasLost = true;
}

void BackendManager::LinkMailAndPass(const std::string& mail, const std::string& pass, Success onSuccess,
                                     Failure onFail) {
  Backend().LinkEmail(mail, pass, Reply({"LinkMailAndPass"}, onFail, [this, mail, onSuccess](net::Done) {
                        if (_playerInfo) _playerInfo->email = mail;
                        Call(onSuccess);
                      }));
}

void BackendManager::LoginWithEmail(const std::string& mail, const std::string& pass, Recovered onSuccess,
                                    Failure onFail) {
  Backend().LoginWithEmail(mail, pass, Reply({"Login"}, onFail, TellRecovered(onSuccess)));
}

void BackendManager::LinkSocialAcc(Success onSuccess, Failure onFail) {
  Backend().LinkSocialToken(MM::Net().Social().Token(), Reply({"LinkSocialAcc"}, onFail, Then(onSuccess)));
}

void BackendManager::LoginWithSocialID(Recovered onSuccess, Failure onFail) {
  Backend().LoginWithSocialToken(MM::Net().Social().Token(), Reply({"Login Social"}, onFail, TellRecovered(onSuccess)));
}

// Logs in if needed, then asks for player info, friends, the own leaderboard entry, the
// leaderboard and the catalogue. The steps hold copies of each other and of both callbacks,
// because answers may arrive after this method has returned.
void BackendManager::GetAllInfo(Success onSuccess, Failure onFail) {
  // Answers come in the order asked, so the date is there before the load is.
  MM::AchievementManager().FetchDate();

  // The chain, from its last step to its first.
  const Success catalog = [=, this] { GetItemsCatalog(onSuccess, onFail); };
  const Success top = [=, this] { GetLeaderboard(Then(catalog), onFail); };
  const Success ownEntry = [=, this] { GetLeaderboardAroundPlayer(top, onFail); };
  const Success friends = [=, this] { GetFriends(ownEntry, onFail); };
  const Success playerInfo = [=, this] { LoadPlayerInfo(triesForUserData, friends, onFail); };
  if (IsLogged()) return playerInfo();
  LoginWithCustomID(StoredId(), playerInfo, [onFail](const std::string& error) {
    MM::DebugManager().LogError("No Internet connection");
    Call(onFail, error);
  });
}

// An answer without user data counts as not ready and is asked for again at once. Starting from 3,
// the third empty answer ends in failure. A request that fails is not repeated.
void BackendManager::LoadPlayerInfo(int triesLeft, Success onSuccess, Failure onFail) {
  Backend().GetPlayerInfo(Reply({"GetAllInfo"}, onFail, [=, this](const net::PlayerInfo& info) {
    _playerInfo = info;
    if (!info.userData.empty()) return Call(onSuccess);
    if (triesLeft > 1) return LoadPlayerInfo(triesLeft - 1, onSuccess, onFail);
    Fail(onFail, "The account's data is not ready yet");
  }));
}

void BackendManager::GetItemsCatalog(Success onSuccess, Failure onFail) {
  Backend().GetCatalog(
      Reply({"GetItemsCatalog"}, onFail, [this, onSuccess](const std::vector<net::CatalogItem>& items) {
        // Reads the player info unchecked, so this step must come after LoadPlayerInfo has
        // succeeded.
        MM::PlayerManager().UpdateShop(items, _playerInfo->inventory);
        Call(onSuccess);
      }));
}

}  // namespace game
