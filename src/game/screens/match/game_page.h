// The view of a match: everything that lies over the board. It lives for one visit of the match scene.
// It holds no match state. The match, the battle and the records push each change through the operations below,
// and it reads the numbers from the player's own record.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/battle/unit_types.h"
#include "game/core/ui/ui_element.h"
#include "game/screens/match/seat_notice.h"

namespace game {

class BaffBar;
class PlayerHandPanel;
class Slot;

/// Which displays SetAllData refreshes.
struct PageDisplays {
  bool health = false;
  bool exp = false;
  bool level = false;
  bool gold = false;
  bool round = false;
  bool mobType = false;
  bool heroesCount = false;
};

class GamePage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_GAME;

  GamePage();
  ~GamePage() override;

  void Init() override;
  void Show() override;
  void Update() override;

  // The numbers and captions.

  void SetAllData();
  void SetAllData(PageDisplays displays);
  void SetHealth();
  void SetExp();
  void SetLevel();
  void SetGold();
  void SetRound();
  /// Names this round's enemy; leaves the caption while that is not known.
  void SetMobType();
  void SetMobType(std::string names);
  void ChangeFieldHeroesCount();
  void SetCardsCount();
  void SetPhase(GamePhase phase);
  void SetPhase(std::string textToDisplay);
  void SetActiveCountOfHeros(bool value);
  /// 0: the gold, 1: the level, 2: the experience bar, 3: the health bar.
  void ShowTutorGlow(int n, bool value);

  // Effects and messages.

  /// Sends one shot from a surviving enemy to the health bar.
  void AddDamagePrefab(Vec3 position);
  /// What the shots of this round cost, shown when they land.
  void SetDamageForPlayer(int damage);
  void AnimateLvlUp();
  void GoldUpAnim();
  void ShowGoldReceiveAnimation(int baseIncomeGold, int interestIncomeGold, int streakIncomeGold);
  void ShowBoardMessage();
  void ShowRoundResultMessage(bool isWin, std::string_view playerName);
  void ShowIncomePanel(bool value);
  void SetIncome(int baseIncome, int interestIncome, int victoyIncome, int streak, int bounty);

  // The fight button and the side panels.

  /// Also runs the combine rule.
  void SetActiveFightButton(bool state);
  bool IsFightButtonActive() const;
  void ShowSynergy();
  void ShowBattleMeter();
  BaffBar& BaffsBar();
  void ShowBuffsAnims();
  void CleraBuffsAnimations();
  void OpenCharacterInfoHandler(const UnitPtr& hero);
  void ClearCharacterDataPanel();

  // The online players list. Seat -1 means all of them.

  void AddNotifyText(SeatNotice notice, int playerIndex);
  void SelectOnlinePanel(int index);
  void HideAttackDefenceColors();
  void SetInFightOnlinePanel(bool value, int index);
  void UpdateOnlineHeroesPanel(int playerIndex);

  // The hand.

  PlayerHandPanel& Hand();
  /// A bought hero.
  void SetCardToHand(int id);
  /// A hero taken off the board. A point outside the hand's strip, or (0, 0), means the first free place.
  void SetCardToHand(const UnitPtr& data, Vec2 mousePosition, int swapIndex);
  /// False, with the hand as it was, when the placement is refused.
  bool SetCardToField(const ObjectRef& slot, Cell pos);
  void SellFromHand(const UnitPtr& data);
  void UpdatePlayerHand(int level);
  /// 0 when no shown place is free; otherwise the hidden places count too.
  int GetCountOfFreeSlots() const;
  /// The shown card near the point, empty or not; null when there is none.
  Slot* CheckIsBusySlotByMosePosition(Vec2 mousePosition);
  int GetIdByData(const UnitPtr& data) const;
  /// Empties the cards, not the hand list.
  void ClearAllSlots();
  void ClearAllData() { ClearAllSlots(); }
  void LoadAllCardsToSlots();
  void LoadAllNetHandCardsToSlots(const UnitList& hand);
  /// Shows a combine. The copy that stays comes first, then those used up; null stands for a copy on the board.
  void AddCombineAnimation(UnitList compareList);

 private:
  struct Panels;

  void BindControls();
  void OnStartBattleButtonClickedEvent();
  void OnMenuButtonClickHandler();
  void OnOnGetInfoButtonClickHandler();
  void OnClickOpenShopButtonHandler();
  void OnClickCheatGoldHandler();
  void OnClickCheatExpHandler();
  void OnClickCheatLevelHandler();
  void SetCharacterInfoEventHandler(const UnitPtr& data);
  void PlayerIndexChangedEventHandler(int index);

  std::unique_ptr<Panels> panels;
  std::string levelNameCache;  ///< The enemy's caption, for the round's result.
};

}  // namespace game
