// The writes to the own account. Each changes the mirror, and the screens that show it, once the backend has agreed.
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/screens/menu/lobby_wait_popup.h"
#include "game/screens/menu/menu_page.h"
#include "game/services/backend_manager.h"
#include "game/services/backend_request.h"

namespace game {

using namespace request;

namespace {

constexpr char notLoaded[] = "The account has not been loaded";

LogLines ChangeOf(std::string_view name) { return {"Change " + std::string(name)}; }

// Only the solo rating leads to a refresh here. A screen that does not exist at the moment is
// skipped.
void OnStatisticStored(UserStatisticType type) {
  if (type != UserStatisticType::SOLO_RANKED_RATING) return;
  if (auto* menu = GetUIClass<MenuPage>()) menu->UpdateRating();
  if (auto* lobby = GetUIClass<LobbyWaitPopup>()) lobby->SetRating();
}

// Asks the service for the count, so the mirror must hold the new text before this runs.
void OnUserDataStored(const std::string& key) {
  MM::DebugManager().Log(ChangeOf(key).success);
  if (key != NameOf(UserDataType::MAX_DAILY_CROWNS_EARNED_COUNT)) return;
  if (auto* menu = GetUIClass<MenuPage>()) menu->UpdateMaxCrownsCount(MM::BackendManager().MaxDailyCrownsEarnedCount());
}

// Being a real callback, it makes Fail log the error too: a refused addition leaves "AddCurrency
// Fail!!!", then "ERROR!!! " with the text, then "Can't add, " with the text.
IBackendManager::Failure LogAfter(std::string words) {
  return [words](const std::string& error) { MM::DebugManager().LogError(words + error); };
}

}  // namespace

// The backend is sent changes, not totals, so the target is compared with the mirrored balance:
// from 100, a target of 130 adds 30 and one of 80 subtracts 20. Either way the balance in the
// answer is what gets mirrored. An equal target sends nothing and just refreshes the menu. A
// negative target is ignored, and so is a call before the account is loaded.
void BackendManager::SetCrowns(int crowns) {
  if (!_playerInfo || crowns < 0) return;
  const auto mirror = [this](int balance) { MirrorCrowns(balance); };
  const int difference = crowns - Crowns();
  if (difference > 0) {
    Backend().AddCrowns(difference, Reply({"AddCurrency"}, LogAfter("Can't add, "), mirror));
  } else if (difference < 0) {
    Backend().SubtractCrowns(-difference, Reply({"SubstractCurrency"}, LogAfter("Can't substract, "), mirror));
  } else {
    mirror(crowns);
  }
}

void BackendManager::MirrorCrowns(int balance) {
  _playerInfo->balances[net::crownsCode] = balance;
  if (auto* menu = GetUIClass<MenuPage>()) menu->UpdateCrownsCount(balance);
}

void BackendManager::SetStatistic(UserStatisticType type, int value) {
  if (!_playerInfo) return;
  const std::string name(NameOf(type));
  // The name is looked up first because a statistic that is not held yet has to be sent even if
  // Statistic returns the same number for it.
  if (UserStatistics().contains(name) && Statistic(type) == value) return OnStatisticStored(type);

  const LogLines change = ChangeOf(name);
  const auto onFail = [change](const std::string&) { MM::DebugManager().LogError(change.failure); };
  Backend().SetStatistics({{name, value}}, Reply({"UpdateUserStatistic"}, onFail, [=, this](net::Done) {
                            _playerInfo->statistics[name] = value;
                            MM::DebugManager().Log(change.success);
                            OnStatisticStored(type);
                          }));
}

void BackendManager::UpdateUserStatistic(const std::map<UserStatisticType, int>& valuesToUpdate, Success onSuccess,
                                         Failure onFail) {
  if (!_playerInfo) return Fail(onFail, notLoaded);
  net::Statistics values;
  for (const auto& [type, value] : valuesToUpdate) values.emplace(NameOf(type), value);
  // The log has a line for each statistic stored. The reply writes the first.
  const LogLines stored("UpdateUserStatistic", "SUCCESS");
  Backend().SetStatistics(values, Reply(stored, onFail, [this, values, onSuccess, stored](net::Done) {
                            for (const auto& [name, value] : values) _playerInfo->statistics[name] = value;
                            for (std::size_t line = 1; line < values.size(); ++line)
                              MM::DebugManager().Log(stored.success);
                            Call(onSuccess);
                          }));
}

void BackendManager::UpdateUserData(net::UserData values) {
  if (!_playerInfo) return;
  // Texts are compared without regard to case, so "True" and "true" are the same, while a key not
  // held yet counts as a change. One change is enough to send every entry.
  const bool changesNothing = std::ranges::all_of(values, [this](const auto& entry) {
    const auto held = UserData().find(entry.first);
    return held != UserData().end() && engine::ToLower(held->second) == engine::ToLower(entry.second);
  });
  // No request is needed, yet the mirror still takes the new spelling and the crowns count in the
  // menu is refreshed if its key is among them.
  if (changesNothing) return MirrorUserData(values);

  for (const auto& [key, text] : values) engine::console::Log("SetData: " + key);
  const auto onFail = [values](const std::string&) {
    for (const auto& [key, text] : values) MM::DebugManager().LogError(ChangeOf(key).failure);
  };
  Backend().SetUserData(
      values, Reply({"UpdateUserData", "SUCCESS"}, onFail, [this, values](net::Done) { MirrorUserData(values); }));
}

void BackendManager::MirrorUserData(const net::UserData& values) {
  for (const auto& [key, text] : values) {
    _playerInfo->userData[key] = text;
    OnUserDataStored(key);
  }
}

// Marks and crowns go out in one request, so there is no separate write of the marks that could
// fail by itself. Both are mirrored before the success callback, and the balance comes from the
// answer instead of being added up here.
void BackendManager::ClaimReward(const net::UserData& marks, int crowns, Success onSuccess, Failure onFail) {
  if (!_playerInfo) return Fail(onFail, notLoaded);
  Backend().ClaimReward(marks, crowns,
                        Reply({"ClaimReward"}, onFail, [this, marks, onSuccess](const net::Claim& claim) {
                          MirrorUserData(marks);
                          MirrorCrowns(claim.balance);
                          Call(onSuccess);
                        }));
}

void BackendManager::PurchaseItem(const std::string& backendItemID, int price, VirtualCurrenciesType, Success onSuccess,
                                  Failure onFail) {
  if (!_playerInfo) return Fail(onFail, notLoaded);
  // A price equal to the balance passes: 50 crowns are enough for a price of 50, while 49 fail
  // without a request.
  if (Crowns() < price) return Fail(onFail, std::string(notEnoughCrowns));
  Backend().Purchase(backendItemID, price, Reply({"PurchaseItem"}, onFail, [this, onSuccess](int balance) {
                       MirrorCrowns(balance);
                       Call(onSuccess);
                     }));
}

}  // namespace game
