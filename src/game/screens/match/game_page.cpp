// The page's life, its captions, and what it passes on to its panels.
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "game/battle/character_data.h"
#include "game/core/i_sound_manager.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/match/level_data.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page_panels.h"
#include "game/screens/match/replay.h"

namespace game {
namespace {

const RegisterScreen<GamePage> registration;

// The position is the number that ShowTutorGlow takes, 0 to 3; another number throws.
constexpr std::array<std::string_view, 4> glowInTutor{
    "SafeArea_Panel/Panel_TopCenter/Image_Glow0",
    "SafeArea_Panel/Panel_PlayerInfo/Image_Glow1",
    "SafeArea_Panel/Panel_PlayerInfo/Image_Glow2",
    "SafeArea_Panel/Panel_PlayerInfo/Image_Glow3",
};

/// The name of whom the own seat fights in this round; nothing while that is not known.
std::optional<std::string> EnemyName() {
  // A round that no level covers leaves the caption, whoever the opponent is.
  const LevelData* level = LevelOfRound(OwnRecord().currentLvl);
  if (!level) return std::nullopt;
  if (IsOnlineMatch()) {
    const int opponent = MM::OnlineManager().CurrentBattleData()->opponentIndex;
    if (opponent == NetPlayer::unpaired) return std::nullopt;
    // A creep opponent falls through to the name of the level, as in an offline match.
    if (opponent != NetPlayer::creepOpponent) return RecordOf(opponent).playerName;
  }
  return level->levelName;
}

}  // namespace

GamePage::GamePage() : UIElement("GamePage") {}

GamePage::~GamePage() = default;

void GamePage::Init() {
  // Comes first, since the last subscription below needs the hand, and the handlers reach into the
  // panels.
  panels.reset(new Panels{*this});
  BindControls();

  IGameManager& match = MM::GameManager();
  match.PlayerIndexChanged.Subscribe(*this, &GamePage::PlayerIndexChangedEventHandler);
  match.OnHitCharacterInfo.Subscribe(*this, &GamePage::SetCharacterInfoEventHandler);
  // Units are picked both through the match and through the cards, and both lead to the same
  // handler.
  Slot::All().OnHitCharacterInfo.Subscribe(*this, &GamePage::SetCharacterInfoEventHandler);
  Slot::All().SetCardToFieldEvent.Subscribe(*this, &GamePage::ChangeFieldHeroesCount);
  Slot::All().SetGoldNewValue.Subscribe(*this, &GamePage::SetGold);
  panels->hand.onCountChanged.Subscribe(*this, &GamePage::SetCardsCount);
}

void GamePage::Show() {
  UIElement::Show();
  IGameManager& match = MM::GameManager();
  // The match is set up before the captions are written below, because they read the player's
  // record.
  match.InitGame();
  if (!IsOnlineMatch()) match.InitGameSession();

  // The tutorial leaves the music as it is.
  if (!match.IsTutorial()) {
    MM::SoundManager().StopMusic(true);
    MM::SoundManager().PlayRandomMusic();
  }
  if (IsOnlineMatch()) {
    IOnlineManager& online = MM::OnlineManager();
    // A player who left and comes back resumes the match; others report that their scene is ready.
    online.IsLeaver() ? online.LeaverReturn() : online.SendSceneWasLoaded();
  }

  SetAllData();
  // The count of cards is not among the displays of SetAllData, so it is set on its own.
  SetCardsCount();
  Part("CheatPanel")->SetActive(match.IsSandboxMode());
}

// The page drives its panels from here, so a panel that has to follow time needs its own call in
// this list.
void GamePage::Update() {
  panels->meter.Update();
  panels->characterData.Update();
  panels->clock.Update();
  panels->battery.Update();
  panels->player.Update();
  for (ListTimer& combine : panels->combineTimers) combine.Update(panels->hand);
  // Finished timers are removed after the loop, since erasing inside it would invalidate its
  // iterators.
  std::erase_if(panels->combineTimers, [](const ListTimer& combine) { return combine.IsFinished(); });
  panels->buffRow.Update();
  panels->seats.UpdatePanelTimer();
}

// The values go by position, one for each display tested below, so a new display needs another
// entry here.
void GamePage::SetAllData() { SetAllData({true, true, true, true, true, true, true}); }

// Callers name just what has changed: a sale passes `gold` and `heroesCount`, and the other
// captions stay as they are.
void GamePage::SetAllData(PageDisplays displays) {
  if (displays.health) SetHealth();
  if (displays.exp) SetExp();
  if (displays.level) SetLevel();
  if (displays.gold) SetGold();
  if (displays.round) SetRound();
  if (displays.mobType) SetMobType();
  if (displays.heroesCount) ChangeFieldHeroesCount();
}

void GamePage::SetHealth() { panels->player.SetHealth(OwnRecord().playerHealth); }

void GamePage::SetExp() { panels->player.SetExp(OwnRecord().exp, OwnRecord().playerLvl); }

// The hero count is renewed too, because its caption includes the board limit. Levels count from 0
// and are shown from 1.
void GamePage::SetLevel() {
  panels->player.SetText("Text_Lv", std::to_string(OwnRecord().playerLvl + 1));
  ChangeFieldHeroesCount();
}

void GamePage::SetGold() { SetText("SafeArea_Panel/Panel_TopCenter/Text_GoldValue", std::to_string(OwnRecord().gold)); }

void GamePage::SetRound() {
  SetText("SafeArea_Panel/Panel_TopCenter/Text_RoundValue", fmt::format("ROUND {}", OwnRecord().currentLvl + 1));
}

// While the opponent is not known, the earlier caption stays.
void GamePage::SetMobType() {
  if (const std::optional<std::string> name = EnemyName()) SetMobType(engine::ToUpper(*name));
}

void GamePage::SetMobType(std::string names) {
  // Kept for ShowRoundResultMessage, which hands the same name to the round's result.
  levelNameCache = std::move(names);
  Part<ui::Text>("SafeArea_Panel/Panel_TopCenter/Text_TypesEnemies")->SetLiteral(levelNameCache);
}

// Summoned units do not count: five units, one of them summoned, with a limit of six read "4/6".
void GamePage::ChangeFieldHeroesCount() {
  const MatchRecord& record = OwnRecord();
  const auto heroes = std::ranges::count(record.playerBoardCharacters, false, &CharacterData::isSummoned);
  SetText("Panel_HeroCount/Text_HeroesValue", fmt::format("{}/{}", heroes, record.BoardLimit()));
}

// An empty place in the hand is a null entry. The list must therefore keep playersHandMaxCount
// entries; a shorter one would count the absent places as cards.
void GamePage::SetCardsCount() {
  const auto cards = playersHandMaxCount - std::ranges::count(OwnRecord().playerHandCharacters, nullptr);
  panels->player.SetText("Image_Back2/Text_CardsCount", fmt::format("CARDS IN HAND\n{} /8", cards));
}

// Both waiting phases share one caption. There is no default case, so a new phase has to be given
// its text here.
void GamePage::SetPhase(GamePhase phase) {
  switch (phase) {
    case GamePhase::NONE: return SetPhase("WAIT RESULTS");
    case GamePhase::SHOP: return SetPhase("SHOP");
    case GamePhase::BATTLE: return SetPhase("BATTLE");
    case GamePhase::WAIT_SHOP:
    case GamePhase::WAIT_BATTLE: return SetPhase("WAIT");
  }
}

void GamePage::SetPhase(std::string textToDisplay) {
  SetText("SafeArea_Panel/Panel_TopCenter/Text_Phase", std::move(textToDisplay));
}

void GamePage::SetActiveCountOfHeros(bool value) { Part("Panel_HeroCount")->SetActive(value); }
void GamePage::ShowTutorGlow(int n, bool value) { Part(glowInTutor.at(n))->SetActive(value); }

void GamePage::AddDamagePrefab(Vec3 position) { panels->player.AddDamagePrefab(position); }
// Just stores the figure with the player's panel; nothing is drawn by this call.
void GamePage::SetDamageForPlayer(int damage) { panels->player.damageForPlayer = damage; }
void GamePage::AnimateLvlUp() { Replay(panels->player.Part("Image_LvlUp")); }
void GamePage::GoldUpAnim() { Replay(Part("SafeArea_Panel/Panel_TopCenter/Text_GoldValue/Image_Coin/GoldAnim")); }

void GamePage::ShowGoldReceiveAnimation(int baseIncomeGold, int interestIncomeGold, int streakIncomeGold) {
  panels->goldReceived.Show(baseIncomeGold, interestIncomeGold, streakIncomeGold);
}

void GamePage::ShowBoardMessage() { panels->messages.ShowRefusal("Board is Full"); }

// The text is prepared in each kind of match, but just an offline one shows it here. The text has
// to be set before it is shown. The character panel closes either way.
void GamePage::ShowRoundResultMessage(bool isWin, std::string_view playerName) {
  panels->messages.SetRoundResult(isWin, playerName, levelNameCache);
  if (!IsOnlineMatch()) panels->messages.ShowRoundResult();
  ClearCharacterDataPanel();
}

void GamePage::ShowIncomePanel(bool value) { panels->income.SetActive(value); }

void GamePage::SetIncome(int baseIncome, int interestIncome, int victoyIncome, int streak, int bounty) {
  panels->income.UpdateData(baseIncome, interestIncome, victoyIncome, streak, bounty);
}

void GamePage::ShowSynergy() { panels->meter.ShowSynergy(); }
void GamePage::ShowBattleMeter() { panels->meter.ShowBattleMeter(); }
// The page's panels own the bar, so the reference must not be kept longer than they live.
BaffBar& GamePage::BaffsBar() { return panels->baffBar; }
// Starts the clock; the marks themselves appear through the row's Update, which the page calls.
void GamePage::ShowBuffsAnims() { panels->buffRow.StartReveal(); }
// Stops a reveal and hides the marks without removing them, so the next reveal can use them again.
void GamePage::CleraBuffsAnimations() { panels->buffRow.DisableElements(); }

void GamePage::OpenCharacterInfoHandler(const UnitPtr& hero) {
  // The unit is set before the panel is shown, so that it does not appear with the previous unit's
  // figures.
  panels->characterData.SetData(hero);
  panels->characterData.SetActive(true);
}

void GamePage::ClearCharacterDataPanel() { panels->characterData.SetActive(false); }

// A null unit means that nothing is picked, and closes the panel.
void GamePage::SetCharacterInfoEventHandler(const UnitPtr& data) {
  data ? OpenCharacterInfoHandler(data) : ClearCharacterDataPanel();
}

void GamePage::AddNotifyText(SeatNotice notice, int playerIndex) {
  panels->seats.AddNotifyToPanel(std::move(notice), playerIndex);
}

void GamePage::SelectOnlinePanel(int index) { panels->seats.SelectPlayer(index); }
void GamePage::HideAttackDefenceColors() { panels->seats.HideAttackDefenceColors(); }
void GamePage::SetInFightOnlinePanel(bool value, int index) { panels->seats.SetInFight(value, index); }
void GamePage::UpdateOnlineHeroesPanel(int playerIndex) { panels->seats.UpdatePanelsData(playerIndex); }

}  // namespace game
