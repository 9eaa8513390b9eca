/*
 * Keeps the solo match and the cosmetics in step with the local data store. Saving writes the
 * numbers, board, hand and cosmetics as separate entries. Loading unpacks the lists, builds a
 * candidate record and takes it only if the whole can be played; otherwise a fresh record replaces
 * it. The two tables below drive both directions, so a key cannot be written under one name and
 * read under another. The backend's catalogue and inventory are merged into the shop separately,
 * over what was loaded.
 */
#include "game/match/player_manager.h"

#include <algorithm>

#include "engine/data/parse.h"
#include "game/battle/mini_character_data.h"
#include "game/core/i_data_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/record_checks.h"
#include "game/screens/match/shop_popup.h"
#include "net/backend_types.h"

namespace game {
namespace {

using enum StorageDataField;

// Numbers that are saved and loaded as they are. A field added here takes part in both, but it is
// checked on loading only if HasSoundNumbers or IsPlayable looks at it.
constexpr std::pair<StorageDataField, int MatchRecord::*> savedNumbers[]{
    {PLAYER_LEVEL, &MatchRecord::playerLvl},
    {CURRENT_ROUND, &MatchRecord::currentLvl},
    {PLAYER_HEALTH, &MatchRecord::playerHealth},
    {GOLD, &MatchRecord::gold},
    {EXP, &MatchRecord::exp},
    {WIN_STREAK, &MatchRecord::winStreak},
    {LOSE_STREAK, &MatchRecord::loseStreak},
};

struct CosmeticFields {
  ShopItems kind;
  StorageDataField selected;
  StorageDataField owned;
};
constexpr CosmeticFields savedCosmetics[]{
    {ShopItems::ICONS, ICONS_INDEX, ICONS_LIST},
    {ShopItems::FIELDS, FIELD_INDEX, FIELD_LIST},
    {ShopItems::DAMAGE_EFFECT, DAMAGE_EFFECT_INDEX, DAMAGE_EFFECT_LIST},
    {ShopItems::VICTORY_EFFECT, VICTORY_EFFECT_INDEX, VICTORY_EFFECT_LIST},
    {ShopItems::WEATHER, WEATHER_EFFECT_INDEX, WEATHER_EFFECT_LIST},
};

// The ids 0, 3 and 5 become "0|3|5". The separator goes before each id but the first, so an empty
// list gives an empty text.
std::string ListToString(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += (text.empty() ? "" : "|") + std::to_string(id);
  return text;
}

/// Leaves out whatever is no cosmetic of the kind.
std::vector<int> StringToList(ShopItems kind, const std::string& text) {
  std::vector<int> ids;
  for (const std::string_view piece : engine::Split(text, "|")) {
    int id = 0;
    // A piece that is no number is dropped, as is an id that KnownCosmetic answers with another
    // one. So "0|x|3" gives 0 and 3, if both are known.
    if (engine::Parse(piece, id) && KnownCosmetic(kind, id) == id) ids.push_back(id);
  }
  return ids;
}

// Online matches run in another state and the tutorial is ruled out, so neither can overwrite the
// stored solo game.
bool IsMatchToSave() {
  return MM::StateManager().AppState() == ApplicationState::STATE_GAME && !MM::GameManager().IsTutorial();
}

// The numbers are checked first because the round is then used to work out the hand size, and the
// hand's length before an iterator is moved into it.
bool IsPlayable(const MatchRecord& game, const ShopGrid& offer) {
  const UnitList& hand = game.playerHandCharacters;
  if (!HasSoundNumbers(game) || game.playerHealth < 1 || game.currentLvl >= soloRoundCount) return false;
  if (std::ssize(hand) != playersHandMaxCount || std::ssize(game.playerBoardCharacters) > game.BoardLimit())
    return false;
  // Places past the hand size of this round must be empty. With a size of 8 in a hand of 10, a
  // hero at index 8 or 9 would be out of reach, and the save is refused.
  const bool hidesHeroes = std::any_of(hand.begin() + HandSize(game.currentLvl), hand.end(),
                                       [](const UnitPtr& place) { return place != nullptr; });
  // The offer is either empty in every row or filled in every row. A mix of the two is refused.
  const bool isOfferWhole = offer == emptyShopGrid || std::ranges::count(offer, emptyShopGrid.front()) == 0;
  return !hidesHeroes && isOfferWhole && IsSoundOffer(offer);
}

/// `game` with the stored values put in, unless they make no game that can be played.
std::optional<MatchRecord> WithStoredGame(MatchRecord game, IDataManager& data) {
  // Both lists are unpacked before the record is touched. A broken one ends the load here, while
  // an empty text is a valid empty list.
  const auto hand = UnpackHand(data.GetString(PLAYER_HAND_CHARACTER));
  const auto board = UnpackBoard(data.GetString(PLAYER_BOARD_CHARACTER));
  if (!hand || !board) return std::nullopt;
  // The counts of wins and losses are not stored. They stand, unless they are the tutorial's, which stays in round 0.
  if (game.currentLvl == 0) game = MatchRecord();
  for (const auto& [field, number] : savedNumbers) game.*number = data.GetInt(field);
  // HasSoundNumbers lets gold go up to twice the cap, for online rounds, so the cap has to be
  // applied here. A negative amount passes this line and is refused by IsPlayable.
  game.gold = std::min(game.gold, maxGold);
  game.playerHandCharacters = *hand;
  game.playerBoardCharacters = *board;
  game.ClearPendingIncome();
  if (!IsPlayable(game, data.charactersToBuy())) return std::nullopt;
  return game;
}

}  // namespace

// The hand is emptied after the load, since loading would fill it again.
void PlayerManager::Init() {
  LoadPlayerData();
  _player.ClearPlayersHand();
}

bool PlayerManager::SaveGame() {
  if (!IsMatchToSave()) return false;
  // A round that is already decided is settled first, so that the save holds its result. Whether
  // the game is still running is asked only afterwards, because settling may change the answer.
  MM::GameManager().FinishDecidedRound();
  if (!MM::GameManager().IsGameStarted()) return false;
  // Set before SavePlayerData, which writes this flag along with the rest.
  _player.isLocalSave = true;
  // Without a shop popup the offer already held by the data stays as it is.
  if (auto* shop = GetUIClass<ShopPopup>()) MM::DataManager().charactersToBuy() = shop->GetShopSlotsValues();
  SavePlayerData();
  return true;
}

void PlayerManager::SavePlayerData() {
  if (!IsMatchToSave()) return;
  IDataManager& data = MM::DataManager();
  for (const auto& [field, number] : savedNumbers) data.Set(field, _player.solo.*number);
  data.Set(LOCAL_SAVE, _player.isLocalSave);
  data.Set(PLAYER_BOARD_CHARACTER, MiniCharacterData::Parse(_player.solo.playerBoardCharacters));
  data.Set(PLAYER_HAND_CHARACTER, MiniCharacterData::Parse(_player.solo.playerHandCharacters));
  SaveShopData();
  // Comes last, so that it covers every value set above, the cosmetics included.
  data.SavePlayerData();
}

void PlayerManager::LoadPlayerData() {
  IDataManager& data = MM::DataManager();
  // Works on a copy of the current record, which supplies the values that are not stored.
  const std::optional<MatchRecord> game = WithStoredGame(_player.solo, data);
  if (!game) {
    data.Set(LOCAL_SAVE, false);
    data.ResetCharacterToBuy();
  }
  _player.solo = game.value_or(MatchRecord());
  // Read back from the data, so a game refused above also clears the flag in the player.
  _player.isLocalSave = data.GetBool(LOCAL_SAVE);
  LoadShopData();
}

// Entries are matched by class and network id, and those the shop does not know are skipped. An
// item listed without a price in crowns keeps its old price but is no longer for sale.
void PlayerManager::UpdateShop(const std::vector<net::CatalogItem>& catalog,
                               const std::vector<net::InventoryItem>& inventory) {
  for (const ShopItems kind : cosmeticKinds) {
    const auto isOfKind = [kind](const auto& entry) { return entry.itemClass == CosmeticClass(kind); };
    for (const net::CatalogItem& entry : catalog) {
      ShopItem* item = isOfKind(entry) ? _shop.Find(kind, entry.itemId) : nullptr;
      if (!item) continue;
      item->name = entry.displayName;
      item->forSale = entry.prices.contains(net::crownsCode);
      if (item->forSale) item->price = entry.prices.at(net::crownsCode);
    }
    // The account's list replaces the local one, but only for kinds it mentions. An inventory with
    // no icons leaves the stored icons alone.
    if (std::ranges::any_of(inventory, isOfKind)) _player.bought[kind].clear();
    for (const net::InventoryItem& entry : inventory) {
      const ShopItem* item = isOfKind(entry) ? _shop.Find(kind, entry.itemId) : nullptr;
      if (item) _shop.BuyItem(kind, item->localId);
    }
  }
}

void PlayerManager::SaveShopData() {
  for (const auto& [kind, selected, owned] : savedCosmetics) {
    MM::DataManager().Set(selected, _player.Selected(kind));
    MM::DataManager().Set(owned, ListToString(_player.bought[kind]));
  }
}

void PlayerManager::LoadShopData() {
  for (const auto& [kind, selected, owned] : savedCosmetics) {
    _player.bought[kind] = StringToList(kind, MM::DataManager().GetString(owned));
    _player.Select(kind, MM::DataManager().GetInt(selected));
  }
}

}  // namespace game
