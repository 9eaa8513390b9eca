/*
 * Shows one unit and lets the player sell it. SetData fills the whole panel and has to come before
 * the panel is shown, because the refresh, the tooltips and the sale all work on the unit it
 * stores. After that Update renews just the health and the cooldown. A sale checks its conditions
 * again, then passes through the gold, the shop, the match, the page's captions and, online, the
 * room.
 */
#include "game/screens/match/character_data_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/i_skill.h"
#include "game/battle/synergy.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/economy.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/shop_popup.h"
#include "game/screens/match/tooltip_forms.h"

namespace game {
namespace {

constexpr int highestCost = 5;
constexpr int pricePerStar = 2;

using IconPaths = std::array<std::string_view, 2>;
constexpr std::string_view skillIcon = "HorizontalLayoutGroup_Icons/Image_AbilityIcon";
constexpr IconPaths raceIcons{"HorizontalLayoutGroup_Icons/Image_RaceIcons",
                              "HorizontalLayoutGroup_Icons/Image_RaceIcons (1)"};
constexpr IconPaths classIcons{"HorizontalLayoutGroup_Icons/Image_ClassIcons",
                               "HorizontalLayoutGroup_Icons/Image_ClassIcons (1)"};

// Cost 1, and a cost outside the table, gets white.
Color NameColor(int cost) {
  switch (cost) {
    case 2: return {0, 1, 0};
    case 3: return {0, 0, 1};
    case 4: return {0, 1, 1};
    case 5: return {1, 0.92f, 0.016f};
    default: return {1, 1, 1};
  }
}

/// An empty name hides the icon.
void ShowIcon(const ObjectRef& icon, const SpriteName& sprite) {
  icon->SetActive(!sprite.empty());
  if (!sprite.empty()) icon->Get<ui::Image>()->SetSprite(ui::Sprite::Named(sprite));
}

// Kinds fill the icons in order. A unit with one kind hides the second icon, and a third kind
// would not be shown.
template <class Kind>
void ShowIconPair(const Panel& panel, const IconPaths& paths, const std::vector<Kind>& kinds) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    ShowIcon(panel.Part(paths[i]), i < kinds.size() ? CharacterDataHolder::SpriteOf(kinds[i]) : "");
  }
}

GamePhase Phase() { return MM::GameManager().GetCurrentPhase(); }

}  // namespace

CharacterDataPanel::CharacterDataPanel(ObjectRef panel) : Panel(std::move(panel)) {
  OnClick("Image_Back", [this] { SetActive(false); });
  OnPress("Back", [this] { SetActive(false); });
  OnClick("Buttom_Sell", &CharacterDataPanel::OnClickSellButtonEventHandler);
  OnPress(skillIcon, [this] { SetSkillData(); });
  for (std::size_t i = 0; i < raceIcons.size(); ++i) {
    OnPress(raceIcons[i], [this, i] { SetRaceData(i); });
    OnPress(classIcons[i], [this, i] { SetClassData(i); });
  }
  // Hidden until a unit is picked. Update returns early while the panel is inactive, so it does
  // not reach for `data` before SetData has run.
  SetActive(false);
}

// Levels count from 0, so a hero of cost 3 at level 1 sells for 3 + 2 * 1 = 5. A cost or level out
// of range makes the price 0.
int CharacterDataPanel::CalculateCost(const CharacterData& data) {
  if (data.cost < 1 || data.cost > highestCost || data.level < 0 || data.level > maxStar) return 0;
  return data.cost + pricePerStar * data.level;
}

void CharacterDataPanel::SetData(UnitPtr unit) {
  data = std::move(unit);
  // A unit that has a controller is left as it is, so opening the panel during a fight does not
  // reset it.
  if (!data->characterController) data->ResetData();

  SetText("Text_Name", data->characterName);
  SetNameColor();
  Part<ui::Image>("Panel_Character/Image_Character")->SetSprite(ui::Sprite::Named(data->CharacterImage()));
  SetText("Text_Level", fmt::format("Level: {}", data->level + 1));
  SetText("Image_PlayerDamageBack/Text_Value", std::to_string(CalculateDamage(*data)));
  SetText("Buttom_Sell/Text_Value", fmt::format("SELL: {}", CalculateCost(*data)));
  Part("Buttom_Sell")->SetActive(ShowsSellButton());
  ShowStats(*this, *data);
  ShowIcons();
  SetCurrentHealth(false);
  UpdateSkill();
}

void CharacterDataPanel::Update() {
  if (!IsActive()) return;
  UpdateSkill();
  SetCurrentHealth();
}

void CharacterDataPanel::SetNameColor() { Part<ui::Text>("Text_Name")->SetColor(NameColor(data->cost)); }

void CharacterDataPanel::SetSkillData() const {
  if (data->skill) ShowTooltip(TooltipOf(*data->skill));
}

// The index is that of the icon, which was filled from `racesTypes`, so `races` must keep the same
// order. An index beyond the list throws.
void CharacterDataPanel::SetRaceData(std::size_t raceNum) const { ShowTooltip(TooltipOf(*data->races.at(raceNum))); }

void CharacterDataPanel::SetClassData(std::size_t classNum) const {
  ShowTooltip(TooltipOf(*data->classes.at(classNum)));
}

void CharacterDataPanel::ShowIcons() {
  const bool isCreature = data->isCreep || data->isSummoned;
  ShowIcon(Part(skillIcon), isCreature ? "" : CharacterDataHolder::SpriteOf(data->skillType));
  ShowIconPair(*this, raceIcons, data->racesTypes);
  ShowIconPair(*this, classIcons, data->classesTypes);
}

void CharacterDataPanel::SetCurrentHealth(bool wholeNumbers) {
  const float health = data->CurrentHealth();
  const auto number = [wholeNumbers](float value) {
    return wholeNumbers ? std::to_string(static_cast<int>(value)) : NumberText(value);
  };
  SetText("Text_Hp", fmt::format("{}/{}", number(health), number(data->maxHealth)));
  // Without a maximum there is nothing to divide by, and the bar stays empty.
  Part<ui::Slider>("Slider_Hp")->SetValue(data->maxHealth > 0 ? health / data->maxHealth : 0);
}

// The cooldown is drawn just for a living unit with a skill during a battle. In other cases the
// fill and the number are cleared, which also removes what an earlier unit left there.
void CharacterDataPanel::UpdateSkill() {
  const bool cooling = data->skill && Phase() == GamePhase::BATTLE && data->IsAlive();
  // Cutting the fraction means that 0.8 seconds gives 0: the number disappears while the fill
  // still shows the rest.
  const int seconds = cooling ? static_cast<int>(data->skill->GetCooldownTime()) : 0;
  const ObjectRef icon = Part(skillIcon);
  icon->Get<ui::Image>("Fill")->SetFillAmount(cooling ? data->skill->GetCooldownPercent() : 0);
  icon->Get<ui::Text>("Value")->SetText(seconds > 0 ? std::to_string(seconds) : "");
}

// A unit on the field cannot be sold while it fights, but a hero without a controller, such as one
// in the hand, still can. The answer is taken once, in SetData.
bool CharacterDataPanel::ShowsSellButton() const {
  const bool fighting = Phase() == GamePhase::BATTLE && data->characterController;
  return !data->isEnemy && !fighting && IsWatchingOwnBoard();
}

void CharacterDataPanel::OnClickSellButtonEventHandler() {
  IGameManager& match = MM::GameManager();
  // The phase may have changed since the button was shown, so it is tested again here.
  if (Phase() == GamePhase::NONE || match.IsTutorial()) return;
  // For a unit with a controller this is stricter than the button's own test: just the shop phase
  // will do.
  if (data->characterController && Phase() != GamePhase::SHOP) return;

  // Closes before the ownership test, so a panel whose hero is gone closes too.
  SetActive(false);
  // Online, a received record may have replaced the hero since the panel opened.
  const UnitPtr hero = data;
  if (std::ranges::count(OwnRecord().OwnedHeroes(), hero) == 0) return;

  PlayButtonSound();
  Player& player = MM::PlayerManager().Player();
  // The price is worked out before the shop and the match are handed the hero.
  player.SetGold(player.Gold() + CalculateCost(*hero));
  GetUIClass<ShopPopup>()->SellCard(*hero);
  match.SellCharacter(hero);
  GetUIClass<GamePage>()->SetAllData({.gold = true, .heroesCount = true});
  if (IsOnlineMatch()) {
    MM::OnlineManager().UpdatePlayerData(RoomProperties::PLAYER_SELL, OwnSeat(), {hero->id, hero->level});
  }
}

}  // namespace game
