/*
 * Fills a popup with one player's profile and statistics, on two pages of which one is visible.
 * The own player's data is at hand and is filled in at once. For others the leaderboard entry
 * gives the name and figures, but the avatar needs a request for user data, during which a loading
 * panel is up. Both ways end in Fill, which takes that panel down.
 */
#include "game/screens/social/player_leaderboard_info_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/mm.h"
#include "game/services/i_backend_manager.h"
#include "game/services/ranked_standing.h"

namespace game {
namespace {

using enum UserStatisticType;

const RegisterScreen<PlayerLeaderboardInfoPopup> registration;

/// One column of the statistics. Its name ends the names of its texts.
struct Column {
  const char* name;
  UserStatisticType games, wins, top3, averagePlace;
};

constexpr Column columns[] = {
    {"Ranked", SOLO_RANKED_GAMES_COUNT, SOLO_RANKED_WINS_COUNT, SOLO_RANKED_TOP3_COUNT, SOLO_RANKED_AVERAGE_PLACE},
    {"Unranked", SOLO_UNRANKED_GAMES_COUNT, SOLO_UNRANKED_WINS_COUNT, SOLO_UNRANKED_TOP3_COUNT,
     SOLO_UNRANKED_AVERAGE_PLACE},
};

/// 7 wins of 20 games read "7(35%)".
std::string WinRate(int wins, int games) {
  // Without games the rate is 0, as a division by zero would give no number to round. Otherwise it
  // is rounded to the nearest whole, halves away from zero: 2 of 3 gives 67, and 1 of 8, at 12.5,
  // gives 13.
  const float percent = games == 0 ? 0 : static_cast<float>(wins) * 100 / static_cast<float>(games);
  return fmt::format("{}({}%)", wins, std::lround(percent));
}

}  // namespace

void PlayerLeaderboardInfoPopup::Init() {
  OnButton("Button_Back", &PlayerLeaderboardInfoPopup::Close);
  OnButton("Image_Fade", &PlayerLeaderboardInfoPopup::Close);
  OnButton("Button_Profile", [this] { ShowStats(false); });
  OnButton("Button_Stats", [this] { ShowStats(true); });
}

void PlayerLeaderboardInfoPopup::Show() {
  UIElement::Show();
  // Each showing starts on the profile page, whichever page was open last.
  ShowStats(false);
}

void PlayerLeaderboardInfoPopup::ShowStats(bool stats) {
  Part("Panel_Profile")->SetActive(!stats);
  Part("Panel_Stats")->SetActive(stats);
  // The button of the open page is disabled, so only the other page can be chosen.
  Part<ui::Button>("Button_Profile")->SetInteractable(stats);
  Part<ui::Button>("Button_Stats")->SetInteractable(!stats);
}

void PlayerLeaderboardInfoPopup::SetData(const net::LeaderboardEntry* player) {
  // Done before the null check, so that an answer still due for another player cannot overwrite
  // the own profile either.
  awaitedAnswer.Reset();
  if (!player) return Fill(OwnLeaderboardEntry(), MM::BackendManager().CurrentIconIndex());

  Part("Panel_Load")->SetActive(true);
  // The entry is captured by value, as the caller's pointer need not stay valid until the answer
  // comes.
  const auto onSuccess = [this, entry = *player](const net::UserData& data) {
    Fill(entry, KnownCosmetic(ShopItems::ICONS, NumberOf(data, UserDataType::CURRENT_ICON_INDEX)));
  };
  // Without the user data the popup closes rather than stay behind its loading panel.
  const auto onFail = [this](const std::string&) { Close(); };
  MM::BackendManager().GetUserData(player->accountId, WhileAlive(awaitedAnswer, onSuccess),
                                   WhileAlive(awaitedAnswer, onFail));
}

void PlayerLeaderboardInfoPopup::Fill(const net::LeaderboardEntry& player, int avatar) {
  const RankedStanding standing = RankedStanding::Of(player);
  Part<ui::Text>("Panel_Profile/Text_Name")->SetLiteral(player.displayName);
  SetText("Panel_Profile/Text_Rank", standing.rank);
  SetText("Panel_Profile/Text_Rating", standing.rating);
  Part<ui::Image>("Panel_Profile/Image_PlayerAvatar")->SetSprite(ui::Sprite::Named(AvatarSprite(avatar)));

  const auto valueOf = [&](UserStatisticType type) { return StatisticOf(player.statistics, type); };
  for (const Column& column : columns) {
    // Generic in its value, since the win rate is a text and the other figures are numbers.
    const auto set = [&](const char* figure, const auto& value) {
      // The figure and the column make up the name: "WinRate" and "Ranked" lead to
      // "Panel_Stats/Text_WinRateRanked".
      SetText(fmt::format("Panel_Stats/Text_{}{}", figure, column.name), fmt::to_string(value));
    };
    set("GamesPlayed", valueOf(column.games));
    set("WinRate", WinRate(valueOf(column.wins), valueOf(column.games)));
    set("Top3Rate", valueOf(column.top3));
    set("AveragePlace", valueOf(column.averagePlace));
  }
  // Needed for the own player too: the panel may still be up from a request that SetData has just
  // dropped.
  Part("Panel_Load")->SetActive(false);
}

}  // namespace game
